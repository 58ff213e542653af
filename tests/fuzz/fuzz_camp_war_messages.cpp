// The readers of the camp war's messages over arbitrary bodies: the rows running to the body's end of the
// hall (564), the best streaks (568), the byes (570) and the fury (571), and the single records of the fight
// report (567) and the own statistics (569). The first byte picks the reader; the second the war's type.
#include <cstddef>
#include <cstdint>

#include "AtMessageBoundary.h"
#include "battle/BattleWiring.h"
#include "campwar/CampWarWiring.h"
#include "campwar/campwar/CampWarModel.h"
#include "campwar/campwar/ProtocalCampBattle.h"
#include "cards/CardsWiring.h"
#include "platform/core/Log.h"
#include "session/net/Order.h"
#include "shell/timer/GameTimer.h"
#include "shell/timer/TimerManager.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The timer pool before the scheduler, so that it outlives the scheduler when statics go at exit.
  (void)game::GameTimer::poolSize();
  (void)game::TimerManager::getInstance();
  platform::log::setLevel(platform::log::Level::Error);
  game::CardsWiring::install();
  game::BattleWiring::install();
  game::CampWarWiring::install();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  game::Order body(data + 2, size - 2);
  auto& p = game::ProtocalCampBattle::getInstance();
  auto& model = game::CampWarModel::getInstance();
  model.campWarType = data[1] & 1;
  fuzz::atMessageBoundary([&] {
    switch (data[0] % 7) {
      case 0:
        p.AddPlayer(body);
        break;
      case 1:
        p.UpdateMaxCW(body);
        break;
      case 2:
        p.EmptyBattleReport(body);
        break;
      case 3:
        p.UpdateBlessData(body);
        break;
      case 4:
        p.BattleReport(body);
        break;
      case 5:
        p.UpdatePlayerData(body);
        break;
      default:
        p.UpdateRound(body);
        break;
    }
  });
  // The lists grow with every run; keep them bounded.
  if (model.campList.size() > 256 || model.reportList.size() > 256) model.clearData();
  return 0;
}
