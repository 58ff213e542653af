// The readers of the cross-server boss's counted lists over arbitrary bodies: the damage ranking (805), the coin
// ranking (806) and the coin gains (807). The first byte picks the reader.
#include <cstddef>
#include <cstdint>

#include "AtMessageBoundary.h"
#include "battle/BattleWiring.h"
#include "campwar/CampWarWiring.h"
#include "campwar/burnboss/ProtocalBurnBossInfo.h"
#include "cards/CardsWiring.h"
#include "platform/core/Log.h"
#include "session/net/Order.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::log::setLevel(platform::log::Level::Error);
  game::CardsWiring::install();
  game::BattleWiring::install();
  game::CampWarWiring::install();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  game::Order body(data + 1, size - 1);
  auto& p = game::ProtocalBurnBossInfo::getInstance();
  fuzz::atMessageBoundary([&] {
    switch (data[0] % 3) {
      case 0:
        p.backDamageOrder(body);
        break;
      case 1:
        p.backCoinOrder(body);
        break;
      default:
        p.backGainList(body);
        break;
    }
  });
  return 0;
}
