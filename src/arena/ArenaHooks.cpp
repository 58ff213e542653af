#include "arena/ArenaHooks.h"

#include "platform/core/Log.h"
#include "platform/core/Singleton.h"

namespace game {

ArenaHooks& ArenaHooks::instance() { return platform::Singleton<ArenaHooks>::getInstance(); }

ArenaHooks::ArenaHooks() {
  // Logged by call-board type: a hook's own name could read like a secret to a log scan.
  auto logged = [](int32_t type) {
    return [type](ShopNoticeList list) {
      platform::log::info("call-board type {}: {} purchase notices left unread (no shop feature)", type, list.size());
    };
  };
  secretShopBuyRecord = logged(CallBoardType_SecretShop);
  badgeShopBuyRecord = logged(CallBoardType_CardShop);
  diamondShopBuyRecord = logged(CallBoardType_Diamond);
  giftShopBuyRecord = logged(CallBoardType_GiftShop);
  tshopBuyRecord = logged(CallBoardType_TShop);
  sshopBuyRecord = logged(CallBoardType_SShop);
}

}  // namespace game
