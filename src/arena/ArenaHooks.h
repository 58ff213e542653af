#pragma once
#include <functional>

#include "arena/rankings/CallBoardNotice.h"

namespace game {

// What arena and rankings call of the subsystems above it (the shops). Each default works on its own; the
// owning subsystem's wiring fills its entry.
struct ArenaHooks {
  static ArenaHooks& instance();
  ArenaHooks();

  template <class F, class... A>
  static void fire(const F& hook, A&&... args) {
    if (hook) hook(std::forward<A>(args)...);
  }

  // ShopPartManager's purchase records from the call-board (474 types 20 to 25); each default logs.
  std::function<void(ShopNoticeList)> secretShopBuyRecord;
  std::function<void(ShopNoticeList)> badgeShopBuyRecord;
  std::function<void(ShopNoticeList)> diamondShopBuyRecord;
  std::function<void(ShopNoticeList)> giftShopBuyRecord;
  std::function<void(ShopNoticeList)> tshopBuyRecord;
  std::function<void(ShopNoticeList)> sshopBuyRecord;
};

}  // namespace game
