// The readers of battle data over arbitrary bodies: the report of 145 and the loot of 149 (with and without
// the countdown). The first byte picks the reader.
#include <cstddef>
#include <cstdint>

#include "AtMessageBoundary.h"
#include "battle/BattleRewardPacker.h"
#include "battle/report/BattleReportInfo.h"
#include "cards/CardsWiring.h"
#include "platform/core/Log.h"
#include "session/net/Order.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::log::setLevel(platform::log::Level::Error);
  game::CardsWiring::install();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  game::Order body(data + 1, size - 1);
  fuzz::atMessageBoundary([&] {
    switch (data[0] % 3) {
      case 0: {
        game::BattleReportInfo report;
        if (report.readFromProtocal(body)) {
          game::BattleReportInfo copy;
          copy.clone(report);
        }
        break;
      }
      default: {
        game::BattleRewardPacker loot;
        loot.ReadData(body, data[0] % 3 == 1);
        loot.resetBox(data[0] % 5);
        break;
      }
    }
  });
  return 0;
}
