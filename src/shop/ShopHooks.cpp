/*
 * Keeps the hook table as a singleton whose constructor gives both entries a logging default, so a
 * message arriving before the wiring still finds a callable hook.
 */
#include "shop/ShopHooks.h"

#include "platform/core/Log.h"
#include "platform/core/Singleton.h"

namespace game {

ShopHooks& ShopHooks::instance() { return platform::Singleton<ShopHooks>::getInstance(); }

ShopHooks::ShopHooks() {
  getActiviTime = [](Order&) { platform::log::info("message 621 dropped: no ranking event feature"); };
  getActiviList = [](Order&) { platform::log::info("message 622 dropped: no ranking event feature"); };
}

}  // namespace game
