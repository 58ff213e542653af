#include "arena/ArenaHooks.h"

#include "platform/core/Log.h"
#include "platform/core/Singleton.h"

namespace game {

ArenaHooks& ArenaHooks::instance() { return platform::Singleton<ArenaHooks>::getInstance(); }

ArenaHooks::ArenaHooks() {
  auto logged = [](const char* name) {
    return [name](ShopNoticeList list) {
      platform::log::info("{}: {} purchase notices left unread (no shop feature)", name, list.size());
    };
  };
  secretShopBuyRecord = logged("secretShopBuyRecord");
  badgeShopBuyRecord = logged("badgeShopBuyRecord");
  diamondShopBuyRecord = logged("diamondShopBuyRecord");
  giftShopBuyRecord = logged("giftShopBuyRecord");
  tshopBuyRecord = logged("tshopBuyRecord");
  sshopBuyRecord = logged("sshopBuyRecord");
}

}  // namespace game
