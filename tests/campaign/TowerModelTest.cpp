// The tower model: both towers' floor arithmetic, the result heading, perfect flags, reset detection and the
// refused sweep's code.
#include <gtest/gtest.h>

#include "CampaignFixture.h"
#include "battle/BattleSceneModel.h"
#include "battle/report/BattleReportInfo.h"
#include "battle/report/BattleReportWriter.h"
#include "tables/info/RewardInfo.h"
#include "tables/text/KeyWord.h"

namespace campaigntest {
namespace {

using game::TowerModel;

class TowerModelTest : public CampaignFixture {
 protected:
  // A progress array: the total, then the floors of layers 1 to 8, resets, revives.
  static std::vector<int32_t> progress(int32_t total, std::map<int, int32_t> layers = {}, int32_t resets = 0) {
    // Index 10, the revives, stays 0. The total and the layers are set independently, so a case
    // may give a total of 120 with no floors in any layer.
    std::vector<int32_t> p(11, 0);
    p[0] = total;
    for (auto [l, n] : layers) p[static_cast<size_t>(l)] = n;
    p[9] = resets;
    return p;
  }
  static void show(int32_t type) {
    tower().towerType = type;
    // Type and number are set together so that they name the same tower; Tower_Dif is the
    // purgatory tower, type 1 in the cases below.
    tower().number = type == TowerModel::Tower_Dif ? TowerModel::NUMBER_1 : TowerModel::NUMBER;
  }
  // The fight just played, won or lost.
  static void fought(bool won) {
    auto report = std::make_shared<game::BattleReportInfo>();
    // The report goes through the writer and the protocol reader, as a received one would. Its
    // barrierId is 5 whatever floor was fought, so the heading's floor cannot come from it.
    game::Order body(
        game::BattleReportWriter::fromText("header ver=7 result=" + std::string(won ? "1" : "0") + " barrierId=5\n"));
    ASSERT_TRUE(report->readFromProtocal(body));
    game::ModenManager::getInstance().initBattleSceneModel().setBattleReport(report);
  }
};

TEST_F(TowerModelTest, FloorArithmeticOfBothTowers) {
  struct Case {
    int32_t type, total;
    std::map<int, int32_t> layers;
    int32_t chosen;
    int32_t reached, now, cleared, next, open;
  };
  // Trial layers have 50 floors and purgatory layers 10. A total of 112 reaches layer 112 / 50 + 1
  // = 3, and with 12 floors cleared there the next is 100 + 12 + 1 = 113. Purgatory 46 reaches
  // layer 5, and its next floor is 1000 + 40 + 6 + 1 = 1047. A chosen layer of 0 means the one
  // reached. At a total of 120, choosing layer 2 opens its full 50 floors, while layer 3 opens 20.
  const Case cases[] = {
      {0, 0, {}, 0, 1, 1, 0, 1, 0},          {0, 49, {{1, 49}}, 0, 1, 1, 49, 50, 49},
      {0, 50, {{1, 50}}, 0, 2, 2, 0, 51, 0}, {0, 400, {{8, 50}}, 0, 8, 8, 50, 401, 50},  // the last layer caps at 8
      {0, 100, {}, 0, 3, 3, 0, 101, 0},      {0, 112, {{3, 12}}, 0, 3, 3, 12, 113, 12},
      {0, 120, {}, 2, 3, 2, 0, 51, 50},      {0, 120, {}, 3, 3, 3, 0, 101, 20},
      {1, 30, {}, 0, 4, 4, 0, 1031, 0},      {1, 46, {{5, 6}}, 0, 5, 5, 6, 1047, 6},
  };
  for (const auto& c : cases) {
    show(c.type);
    auto p = progress(c.total, c.layers);
    // Both towers get the same array, so the expected values also show that the arithmetic follows
    // the tower being shown.
    tower().setMessageTower(p);
    tower().setMessageTower_1(p);
    if (c.type == 0)
      tower().setSelectLevel(c.chosen);
    else
      tower().setSelectLevel_1(c.chosen);
    const std::string at = "tower " + std::to_string(c.type) + " total " + std::to_string(c.total);
    EXPECT_EQ(tower().getLevel(), c.reached) << at;
    EXPECT_EQ(tower().getNowLevel(), c.now) << at;
    EXPECT_EQ(tower().getCurrenBarrier(), c.cleared) << at;
    EXPECT_EQ(tower().getnextLevel(), c.next) << at;
    EXPECT_EQ(tower().getcurrenOpenBarrier(), c.open) << at;
  }
  // Before any progress report every element reads 0.
  relaunch();
  // The relaunch also brings back the trial tower: the next floor is 1, although the last case
  // above showed purgatory.
  EXPECT_EQ(tower().getLevel(), 1);
  EXPECT_EQ(tower().getnextLevel(), 1);
  EXPECT_EQ(tower().getTowerCount(), 0);
}

TEST_F(TowerModelTest, TheResultHeadingNamesTheFloorFought) {
  struct Case {
    int32_t type, total;
    std::map<int, int32_t> layers;
    bool won;
    std::string layer;
    int32_t floor;
  };
  // A won floor is already counted in the total, a lost one is not. A win at 100 is therefore
  // floor 50 of layer 2, although layer 3 is reached by then, while a loss at 112 is the floor
  // after it, 13 of layer 3. A win at 113 names that same floor.
  const Case cases[] = {
      {0, 100, {{2, 50}}, true, game::lan(1631) + game::lan(1633, 2), 50},  // the last floor of layer 2
      {0, 112, {{3, 12}}, false, game::lan(1631) + game::lan(1633, 3), 13},
      {0, 113, {{3, 13}}, true, game::lan(1631) + game::lan(1633, 3), 13},
      {1, 40, {{4, 10}}, true, "炼狱之塔" + game::lan(1633, 4), 10},
  };
  for (const auto& c : cases) {
    show(c.type);
    tower().setMessageTower(progress(c.total, c.layers));
    tower().setMessageTower_1(progress(c.total, c.layers));
    fought(c.won);
    const auto des = tower().getTowerInfoDes();
    EXPECT_EQ(des.layer, c.layer) << c.total;
    EXPECT_EQ(des.level, game::lan(1474, c.floor)) << c.total;
  }
}

TEST_F(TowerModelTest, PerfectFlagsOfTheCurrentLayerSetTheSharedBoxFlag) {
  tower().setMessageTower(progress(52, {{1, 50}, {2, 2}}));
  tower().setPerfectList({"1", "1", "0"});
  // The floor passed to getPerfectList counts within the chosen layer, so with layer 1 floor 3
  // reads the third flag.
  tower().setSelectLevel(1);
  EXPECT_TRUE(tower().getPerfectList(1));
  EXPECT_TRUE(game::RewardInfo::isPerfect);
  EXPECT_FALSE(tower().getPerfectList(3));
  EXPECT_FALSE(tower().getPerfectList(4)) << "beyond the flag text";
  // A negative answer has to clear the shared flag too, or the true left by an earlier floor would
  // stay.
  EXPECT_FALSE(game::RewardInfo::isPerfect);
  // Sets the flag to true again, so that the next call shows floor 0 clearing it.
  EXPECT_TRUE(tower().getPerfectList(2));
  EXPECT_FALSE(tower().getPerfectList(0)) << "floor 0 has no row";
  EXPECT_FALSE(game::RewardInfo::isPerfect);
  tower().setSelectLevel(2);
  EXPECT_FALSE(tower().getPerfectList(1)) << "floor 51 has no flag";
  // The purgatory tower counts its flags from layer 4, floor 1.
  show(1);
  // Floor 1 of layer 4 is row 1031 and reads flag 0; floor 2 is 1032 and reads flag 1.
  tower().setMessageTower_1(progress(31, {{4, 1}}));
  tower().setPerfectList_1({"1", "0"});
  EXPECT_TRUE(tower().getPerfectList(1));
  EXPECT_FALSE(tower().getPerfectList(2));
  tower().setSelectLevel_1(5);
  EXPECT_FALSE(tower().getPerfectList(1)) << "floor 1041 has no row";
}

TEST_F(TowerModelTest, ResetsAreTheRiseOfTheCounterWithinTheRun) {
  auto& updates = listenOn(tower(), TowerModel::UPDATE_TOWER_MESSAGE);
  struct Step {
    int32_t resets;
    bool reset;
  };
  // The first count, 2, is taken as the starting point and is no reset, although it is above 0.
  // After that a rise counts, an equal count does not, and a fall to 0 does not but becomes the
  // new base, so the following 1 is a rise again.
  for (const auto& s : {Step{2, false}, Step{3, true}, Step{3, false}, Step{0, false}, Step{1, true}}) {
    const size_t before = updates.size();
    tower().setMessageTower(progress(0, {}, s.resets));
    EXPECT_EQ(updates.size(), before) << "the trial array alone raises nothing";
    // The purgatory array completes the pair and raises the event, so the trial array has to be
    // set first for listeners to find both up to date.
    tower().setMessageTower_1(progress(0, {}, s.resets));
    EXPECT_EQ(tower().isReset(), s.reset) << s.resets;
    EXPECT_EQ(tower().isReset_1(), s.reset) << s.resets;
    EXPECT_EQ(tower().getTowerCount(), s.resets);
  }
  EXPECT_EQ(updates.size(), 5u);
}

TEST_F(TowerModelTest, ARefusedSweepsCodeIsStoredAndAnsweredByItsKind) {
  auto& refused = listenOn(tower(), TowerModel::Back_faillReason);
  struct Case {
    int32_t code;
    bool announced, toast;
  };
  size_t raised = 0;
  // The positive codes are stored in silence, -2 raises the event, and -4 raises it and shows the
  // stamina toast. -4 has to stay last: toasted looks through shown and waiting toasts, so a case
  // after it would still find its text.
  for (const auto& c : {Case{1, false, false}, Case{3, false, false}, Case{-2, true, false}, Case{-4, true, true}}) {
    tower().setFaillReason(c.code);
    EXPECT_EQ(tower().faillReason(), c.code);
    // The flag adds 1 when the code is announced and 0 otherwise, which keeps a running count to
    // compare with the events so far.
    raised += c.announced;
    EXPECT_EQ(refused.size(), raised) << c.code;
    EXPECT_EQ(toasted(TowerModel::STAMINA_TOAST), c.toast) << c.code;
  }
  // The other stores and their events.
  auto& layers = listenOn(tower(), TowerModel::Tower_Layer_change);
  auto& totals = listenOn(tower(), TowerModel::TotalReward_change);
  auto& notices = listenOn(tower(), TowerModel::UPDATA_NOTICE);
  tower().setSelectLevel_1(4);
  tower().setTotalReward({{"金币", 100, -1, 1}, {"经验", 20, -2, 2}});
  tower().setNoticeData({{10001, "甲", 5, 26}});
  EXPECT_EQ(layers.size(), 1u);
  EXPECT_EQ(totals.size(), 1u);
  ASSERT_EQ(notices.size(), 1u);
  // The event carries the whole list of notices, and the cast needs exactly that vector type.
  EXPECT_EQ(std::any_cast<std::vector<game::TowerNotice>>(notices[0])[0].mActorName, "甲");
}

}  // namespace
}  // namespace campaigntest
