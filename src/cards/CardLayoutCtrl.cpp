#include "cards/CardLayoutCtrl.h"

#include "platform/core/Singleton.h"

namespace game {

CardLayoutCtrl& CardLayoutCtrl::getInstance() { return platform::Singleton<CardLayoutCtrl>::getInstance(); }

}  // namespace game
