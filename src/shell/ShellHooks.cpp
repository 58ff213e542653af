/*
 * Gives out the one shared ShellHooks through the platform Singleton.
 */
#include "shell/ShellHooks.h"

#include "platform/core/Singleton.h"

namespace game {

ShellHooks& ShellHooks::instance() { return platform::Singleton<ShellHooks>::getInstance(); }

}  // namespace game
