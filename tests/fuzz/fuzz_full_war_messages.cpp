// The readers of the full war's counted messages over arbitrary bodies: the opponent lists (481), the warrior
// board (470) and the formation rows (309). The first byte picks the reader.
#include <cstddef>
#include <cstdint>

#include "AtMessageBoundary.h"
#include "battle/BattleWiring.h"
#include "campwar/CampWarWiring.h"
#include "campwar/fullwar/ProtocalFullWarInfo.h"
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
  auto& p = game::ProtocalFullWarInfo::getInstance();
  fuzz::atMessageBoundary([&] {
    switch (data[0] % 3) {
      case 0:
        p.backWarUpdate(body);
        break;
      case 1:
        p.backAttackWins(body);
        break;
      default:
        p.backFormation(body);
        break;
    }
  });
  return 0;
}
