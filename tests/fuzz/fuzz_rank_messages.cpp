// The readers of the leaderboards' and the qualifying ladder's messages over arbitrary bodies: the eight board
// replies, the call-board update (474) and the qualifying messages 862 to 870, followed by the model reads the
// screens make. The first byte picks the reader.
#include <cstddef>
#include <cstdint>

#include "AtMessageBoundary.h"
#include "arena/ArenaWiring.h"
#include "arena/qualify/ProtocalQualifyInfo.h"
#include "arena/qualify/QualifyModel.h"
#include "arena/rankings/ProtocalRankInfo.h"
#include "arena/rankings/RankModel.h"
#include "battle/BattleWiring.h"
#include "campaign/CampaignWiring.h"
#include "cards/CardsWiring.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "session/models/ModenManager.h"
#include "session/net/Order.h"

// libFuzzer calls this once before the first input, so the wiring and the manual clock stay in
// place for the whole run.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::log::setLevel(platform::log::Level::Error);
  platform::App::instance().useManualClock();
  game::CardsWiring::install();
  game::BattleWiring::install();
  game::CampaignWiring::install();
  game::ArenaWiring::install();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Without a first byte there is nothing to pick a reader by, and size - 1 would wrap to a huge
  // length.
  if (size == 0) return 0;
  game::Order body(data + 1, size - 1);
  auto& rank = game::ProtocalRankInfo::getInstance();
  auto& qualify = game::ProtocalQualifyInfo::getInstance();
  // 0 to 7 are board replies, 8 and 9 the two special cases, 10 to 16 the qualifying readers. A
  // first byte of 27 gives 10, Qualitying_MyData.
  const int pick = data[0] % 17;
  fuzz::atMessageBoundary([&] {
    if (pick < 8) {
      // Picks 0 to 7 become board ids 461 to 468.
      rank.backBoard(461 + pick, body);
    } else if (pick == 8) {
      rank.backCallBoard(body);
    } else if (pick == 9) {
      game::ProtocalRankInfo::readBoard(470, body);
    } else {
      switch (pick) {
        case 10:
          qualify.Qualitying_MyData(body);
          break;
        case 11:
          qualify.Qualitying_PkRecord(body);
          break;
        case 12:
          qualify.Qualitying_TargetAll(body);
          break;
        case 13:
          qualify.Qualitying_TopRank(body);
          break;
        case 14:
          qualify.Qualitying_PkTarget(body);
          break;
        case 15:
          qualify.Qualitying_RawTarget(body);
          break;
        // Only 16 gets here.
        default:
          qualify.Qualitying_ReqBattleReport(body);
          break;
      }
    }
  });
  // Runs outside atMessageBoundary, so an exception from work that falls due here is not handled
  // there.
  if (pick >= 10) platform::App::instance().advance(500, 500);
  auto& model = game::QualifyModel::getInstance();
  model.handleList();
  model.getEvalData();
  model.getEvalDataActorId();
  model.getSelfRankData();
  // The model is shared by all inputs, so its records can pile up; 256 are kept, 257 are dropped,
  // after the reads above have seen them.
  if (model.recordList.size() > 256) model.recordList.clear();
  auto& ranks = game::ModenManager::getInstance().initRankModel();
  // The camp comes from the same byte as the reader: 27 gives 3. As 17 and 4 share no factor,
  // every reader can meet every value from 0 to 3.
  if (ranks.levelList) game::RankModel::filteCamp(*ranks.levelList, data[0] & 3);
  return 0;
}
