// The readers of the shop and gift messages over arbitrary bodies: the gift states (624, 625, 627, 631, 634, 641,
// 643), the secret-shop list (244) and the count lists (521, 523). The first byte picks the reader.
#include <cstddef>
#include <cstdint>

#include "AtMessageBoundary.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "session/net/Order.h"
#include "shell/timer/GameTimer.h"
#include "shell/timer/TimerManager.h"
#include "shop/ShopWiring.h"
#include "shop/data/ProtocalShopInfo.h"
#include "shop/gift/ProtocalActiviData.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The timer pool before the scheduler, so that it outlives the scheduler when statics go at exit.
  (void)game::GameTimer::poolSize();
  (void)game::TimerManager::getInstance();
  platform::log::setLevel(platform::log::Level::Error);
  platform::App::instance().useManualClock();
  game::ShopWiring::installModels();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  game::Order body(data + 1, size - 1);
  auto& gifts = game::ProtocalActiviData::getInstance();
  auto& shop = game::ProtocalShopInfo::getInstance();
  fuzz::atMessageBoundary([&] {
    switch (data[0] % 10) {
      case 0:
        gifts.getGiftLimitAccept(body);
        break;
      case 1:
        gifts.getJoinGiftLimitInfo(body);
        break;
      case 2:
        gifts.getFinitudeGiftLimitInfo(body);
        break;
      case 3:
        gifts.getWeekGiftState(body);
        break;
      case 4:
        gifts.getWeekGift_Info(body);
        break;
      case 5:
        gifts.getFirstState(body);
        break;
      case 6:
        gifts.getSevenState(body);
        break;
      case 7:
        shop.backSecretShop(body);
        break;
      case 8:
        shop.backGiftUpdate(body);
        break;
      default:
        shop.backGiftSales(body);
        break;
    }
  });
  return 0;
}
