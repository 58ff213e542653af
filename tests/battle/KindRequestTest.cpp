#include <gtest/gtest.h>

#include "PlaybackFixture.h"
#include "tables/info/BattleBarrierInfo.h"

namespace battletest {
namespace {

using Kinds = PlaybackFixture;

// Every kind's request as it goes out (through the hooks' defaults where another feature sends it).
TEST_F(Kinds, EachKindSendsItsRequest) {
  struct Case {
    int kind;
    std::any param;
    int32_t id;
    std::vector<uint8_t> body;
  };
  const std::vector<Case> cases = {
      {0, game::BattleBarrierInfo::getRecord(10002), 141, {0x12, 0x27, 0, 0, 1, 0, 0, 0}},
      {1, 4, 543, {4, 0, 0, 0}},
      {2, {}, 161, {1, 0, 0, 0, 4, 0, 0, 0}},
      {3, {}, 583, {}},
      {5, 2, 808, {2, 0, 0, 0}},
      {6, 77, 551, {77, 0, 0, 0}},
      {7, 78, 489, {78, 0, 0, 0}},
      {8, 3, 482, {3, 0, 0, 0}},
      {9, 501, 597, {0xf5, 1, 0, 0}},
      {10, 9, 868, {9, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    sends.clear();
    model().removeRequestReportState();
    game::BattleSceneCtrl::getInstance().requestReport(c.param, c.kind);
    ASSERT_EQ(sends.size(), 1u);
    EXPECT_EQ(sends[0].id, c.id);
    EXPECT_EQ(sends[0].body, c.body);
    EXPECT_TRUE(sends[0].waits);
  }
  // The resource fight asks for nothing.
  sends.clear();
  game::BattleSceneCtrl::getInstance().requestReport({}, 4);
  EXPECT_TRUE(sends.empty());
}

// The campaign and the tower send one request until it is answered; a campaign request without a stage row,
// given or held, sends nothing.
TEST_F(Kinds, CampaignAndTowerSendOneRequestAtATime) {
  auto& router = game::BattleSceneCtrl::getInstance();
  router.requestReport(game::BattleBarrierInfo::getRecord(10001), 0);
  router.requestReport(game::BattleBarrierInfo::getRecord(10001), 0);
  router.requestReport({}, 2);
  EXPECT_EQ(sentIds(), (std::vector<int32_t>{141}));
  model().removeRequestReportState();
  router.requestReport({}, 2);
  router.requestReport({}, 2);
  EXPECT_EQ(sentIds(), (std::vector<int32_t>{141, 161}));
  model().removeRequestReportState();
  sends.clear();
  router.requestReport(game::CsvRowPtr{}, 0);
  router.requestReport({}, 0);  // no report held: no stage row
  EXPECT_TRUE(sends.empty());
  EXPECT_FALSE(model().getRequestReportState());
}

}  // namespace
}  // namespace battletest
