/*
 * Hands out the one shared StageManager, kept by the platform's Singleton.
 */
#include "shell/startup/StageManager.h"

#include "platform/core/Singleton.h"

namespace game {

StageManager& StageManager::getInstance() { return platform::Singleton<StageManager>::getInstance(); }

}  // namespace game
