// The campaign model over the fixture's stage table: reachable dungeons and open stages, the choices and their
// events, the campaign-info lists, and the battle cooldown in the settings store.
#include <gtest/gtest.h>

#include "CampaignFixture.h"
#include "cards/CardsHooks.h"
#include "tables/text/KeyWord.h"
#include "town/TownHooks.h"

namespace campaigntest {
namespace {

using game::BarrierModel;

class BarrierModelTest : public CampaignFixture {};

TEST_F(BarrierModelTest, DungeonListsFollowTheProgressOfTheirDifficulty) {
  struct Case {
    int32_t progress;
    std::vector<int64_t> entries;  // the dungeons' entry stages
    std::vector<int64_t> passed;   // their Fuben_IsPass
    bool firstDone, secondDone;    // checkBarrierIsFinish of 1000 and 1001
  };
  std::vector<int64_t> all;
  for (int i = 0; i < 15; ++i) all.push_back(i == 0 ? 10001 : i == 1 ? 10004 : 10005 + i);
  const Case cases[] = {
      {0, {10001}, {0}, false, true},                      // the first stage: the first dungeon alone
      {5, {10001, 10004}, {1, 1}, true, false},            // the third stage of the second dungeon is open
      {19, all, std::vector<int64_t>(15, 1), true, true},  // past the last stage: every dungeon
  };
  for (const auto& c : cases) {
    player().Player_Barrier = c.progress;
    auto list = barrier().getFubenListByDifficultyType(BarrierModel::Fuben_Type_Common);
    EXPECT_EQ(ids(list), c.entries) << c.progress;
    std::vector<int64_t> passed;
    for (const auto& r : list) passed.push_back(r->getInt(BarrierModel::FUBEN_IS_PASS));
    EXPECT_EQ(passed, c.passed) << c.progress;
    EXPECT_EQ(barrier().getFubenCount(1), static_cast<int32_t>(c.entries.size()));
    EXPECT_EQ(barrier().checkBarrierIsFinish(1000, 1), c.firstDone) << c.progress;
    EXPECT_EQ(barrier().checkBarrierIsFinish(1001, 1), c.secondDone) << c.progress;
  }
  for (int32_t id = 1002; id <= 1014; ++id) EXPECT_TRUE(barrier().checkBarrierIsFinish(id, 1)) << id;

  // A difficulty without rows: nothing, and a count of 0.
  EXPECT_FALSE(barrier().getFubenCount(4));
  EXPECT_TRUE(barrier().getFubenListByDifficultyType(4).empty());
  EXPECT_EQ(barrier().getFubenCount(4), 0);
  // Elite and hell read their own progress.
  player().Player_EliteBarrier = 2;
  EXPECT_EQ(ids(barrier().getFubenListByDifficultyType(2)), (std::vector<int64_t>{10101, 10103}));
  player().Player_HellBarrier = 0;
  EXPECT_EQ(ids(barrier().getFubenListByDifficultyType(5)), (std::vector<int64_t>{10201}));
}

TEST_F(BarrierModelTest, StageListsHoldTheOpenStagesOfTheTabWithTheirPassFlags) {
  player().Player_Barrier = 4;
  auto list = barrier().getBarrierListByFubenId(1001);
  EXPECT_EQ(ids(list), (std::vector<int64_t>{10004, 10005}));
  EXPECT_EQ(list[0]->getInt(BarrierModel::BARRIER_IS_PASS), 1);
  EXPECT_EQ(list[1]->getInt(BarrierModel::BARRIER_IS_PASS), 0);
  // Another tab's stages are not listed under it.
  barrier().curFubenType = 2;
  EXPECT_TRUE(barrier().getBarrierListByFubenId(1001).empty());
  EXPECT_EQ(ids(barrier().getBarrierListByFubenId(1100)), (std::vector<int64_t>{10101}));

  // The pass and open rules, and what the tutorial and the leaderboards ask.
  EXPECT_EQ(barrier().isPassBarrier(1, 3), BarrierModel::HAS_PASS);
  EXPECT_EQ(barrier().isPassFuben(1, 4), BarrierModel::NO_PASS);
  EXPECT_TRUE(barrier().canOpenBarrier(1, 4));
  EXPECT_FALSE(barrier().canOpenBarrier(1, 5));
  EXPECT_FALSE(barrier().canOpenBarrier(3, 0)) << "world stages never open";
  EXPECT_TRUE(game::TownHooks::instance().isPassBarrier(1, 3));
  EXPECT_FALSE(game::TownHooks::instance().isPassFuben(1, 4));
  EXPECT_EQ(barrier().getFubenNameByBarrierId(2, 2), "副本1101");
  EXPECT_EQ(barrier().getFubenNameByBarrierId(7, 2), "");
}

TEST_F(BarrierModelTest, ChoicesAreKeptAndAnnounced) {
  auto& stages = listenOn(barrier(), BarrierModel::Select_Barrier_Change);
  auto& dungeons = listenOn(barrier(), BarrierModel::Select_Fuben_Change);
  auto& bus = listen(BarrierModel::Funben_Item_select);

  barrier().setSelectBarrier(stage(10301));  // a world stage: kept, not announced
  EXPECT_EQ(barrier().getSelectBarrier(), stage(10301));
  barrier().setSelectBarrier(nullptr);
  EXPECT_FALSE(barrier().getSelectBarrier());
  EXPECT_TRUE(stages.empty());
  barrier().setSelectBarrier(stage(10102));
  ASSERT_EQ(stages.size(), 1u);
  EXPECT_EQ(std::any_cast<game::CsvRowPtr>(stages[0]), stage(10102));
  EXPECT_EQ(game::CardsHooks::instance().getSelectBarrier(), stage(10102));

  barrier().setSelectFuben(nullptr);
  barrier().setSelectFuben(stage(10101));
  EXPECT_EQ(dungeons.size(), 2u);
  ASSERT_EQ(bus.size(), 1u);
  EXPECT_EQ(std::any_cast<int32_t>(bus[0]), 10101);
  EXPECT_EQ(barrier().getSelectFuben(2), stage(10101));
  EXPECT_FALSE(barrier().getSelectFuben(1));
}

TEST_F(BarrierModelTest, CampaignInfoListsArriveByKindAndReadZeroOutsideThem) {
  auto& updates = listenOn(barrier(), BarrierModel::MISSION_INFO_UPDATE);
  EXPECT_FALSE(barrier().isWanShen(10001)) << "before any perfect-win list";
  dispatch(146, Body().i8(3).str("0120").bytes());
  dispatch(146, Body().i8(2).str("01x1").bytes());
  EXPECT_EQ(updates.size(), 2u);
  const int32_t boxes[] = {0, 1, 2, 0, 0};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(barrier().entryAt(3, 1000 + i - 1000), boxes[i]) << 1000 + i;
  EXPECT_EQ(barrier().entryAt(3, -1), 0);
  EXPECT_EQ(barrier().entryAt(0, 0), 0) << "a kind that never came";
  EXPECT_TRUE(barrier().isWanShen(10001));
  EXPECT_FALSE(barrier().isWanShen(10002)) << "a non-digit reads 0";
  EXPECT_TRUE(barrier().isWanShen(10003));
  EXPECT_FALSE(barrier().isWanShen(9999));
  // A list of its kind replaces the last one whole.
  dispatch(146, Body().i8(3).str("2").bytes());
  EXPECT_EQ(barrier().entryAt(3, 0), 2);
  EXPECT_EQ(barrier().entryAt(3, 1), 0);
  // The claimed box of 169 is announced on the model.
  auto& boxesClaimed = listenOn(barrier(), BarrierModel::Select_Box_Change);
  dispatch(169, Body().i8(1).bytes());
  EXPECT_EQ(boxesClaimed.size(), 1u);
}

class Cooldown : public BarrierModelTest {
 protected:
  static void store(int64_t end) {
    game::CookiesManager::getInstance().setObject(game::CookiesType::COOLING_DOWEN, end);
  }
  static int64_t stored() {
    return game::CookiesManager::getInstance().getObject(game::CookiesType::COOLING_DOWEN)->asInt();
  }
};

TEST_F(Cooldown, ASetCooldownRunsItsLengthAndShowsWhatIsLeft) {
  barrier().setCooldown(9999);
  EXPECT_EQ(barrier().cooldown(), 9);
  EXPECT_EQ(stored(), nowSeconds() + 9);

  barrier().setCooldown(125000);
  EXPECT_TRUE(barrier().checkCooling());
  EXPECT_EQ(dialog(), game::lan(1293, 2, 5));
  game::Alert::close();
  // A server cooldown longer than the guard runs its own length: checks do not push it back.
  barrier().setCooldown(300000);
  advance(100000);
  EXPECT_EQ(barrier().diffTime(), 200);
  EXPECT_TRUE(game::CardsHooks::instance().checkCooling());
  advance(200000);
  EXPECT_FALSE(barrier().checkCooling());
  EXPECT_EQ(barrier().diffTime(), 90) << "nothing left";
  // The battle refusal (153, code -3) sets the server's time plus 5 s.
  dispatch(153, Body().i32(-3).i32(20000).bytes());
  EXPECT_EQ(barrier().diffTime(), 25);
}

TEST_F(Cooldown, AnEndNoCooldownOfThisRunExplainsIsDropped) {
  // A fresh start with an end 200 s ahead (an earlier run's, or a clock set back): it ends now.
  store(nowSeconds() + 200);
  EXPECT_FALSE(barrier().checkCooling());
  EXPECT_FALSE(game::Alert::isOpen());
  EXPECT_EQ(stored(), nowSeconds());
  store(nowSeconds() + 200);
  EXPECT_EQ(barrier().diffTime(), 90);
  // Within the guard an end stands.
  store(nowSeconds() + 80);
  EXPECT_EQ(barrier().diffTime(), 80);
}

TEST_F(Cooldown, TheEndOutlivesTheLaunch) {
  barrier().setCooldown(60000);
  advance(10000);
  relaunch();
  EXPECT_EQ(barrier().cooldown(), 0);
  EXPECT_EQ(barrier().diffTime(), 50);
  EXPECT_TRUE(barrier().checkCooling());
  EXPECT_EQ(dialog(), game::lan(1293, 0, 50));
}

}  // namespace
}  // namespace campaigntest
