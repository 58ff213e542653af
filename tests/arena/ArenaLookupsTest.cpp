// The arena model as the program's lookup: rank names and icons per camp, room names and the level bands at
// their borders, honour per minute, ladder rewards and the challenge count.
#include <gtest/gtest.h>

#include "ArenaFixture.h"
#include "arena/ArenaCtrl.h"
#include "arena/DailyTaskModel.h"
#include "arena/rankings/RankCtrl.h"
#include "battle/BattleHooks.h"
#include "growth/GrowthHooks.h"
#include "shell/ShellHooks.h"
#include "town/TownHooks.h"

namespace arenatest {
namespace {

using game::ArenaModel;

// Adds only a suite name; the tables and the player come from ArenaFixture.
class ArenaLookups : public ArenaFixture {};

TEST_F(ArenaLookups, RankNamesAndIconsFollowTheCamp) {
  auto& m = model();
  EXPECT_EQ(m.rankHonourNameByLvCamp(5), "A5");
  EXPECT_EQ(m.rankHonourNameByLvCamp(5, 2), "B5");
  EXPECT_EQ(m.rankHonourNameByLvCamp(5, 0), "") << "camp 0 has no name although the rank exists";
  // The two lookups treat a missing rank differently: the name is empty, while the row falls back
  // to the last one, 27.
  EXPECT_EQ(m.rankHonourNameByLvCamp(40, 1), "");
  EXPECT_EQ(m.rankHonourByLevel(40)->getInt32("Csv_Id"), 27) << "no row: the last one";
  // Level, camp, URL and PNG name. The icon number is the level plus 1, so 25 gives a26. The camp
  // makes no difference at 25 and chooses between a and b at 26, where camp 0 has no URL but its
  // PNG falls back to a1.
  const std::vector<std::tuple<int32_t, int32_t, std::string, std::string>> icons = {
      {0, 0, "rankHonour_a1", "rankHonour_a1"},
      {25, 2, "rankHonour_a26", "rankHonour_a26"},
      {25, 0, "rankHonour_a26", "rankHonour_a26"},
      {26, 1, "rankHonour_a27", "rankHonour_a27"},
      {26, 2, "rankHonour_b27", "rankHonour_b27"},
      {26, 0, "", "rankHonour_a1"},
      {26, 3, "", ""},
  };
  for (const auto& [level, camp, url, png] : icons) {
    EXPECT_EQ(ArenaModel::rankHonourURLByLvCamp(level, camp), url) << level << "/" << camp;
    EXPECT_EQ(ArenaModel::rankHonourPngUrlByLvCamp(level, camp), png) << level << "/" << camp;
  }
  EXPECT_EQ(game::TownHooks::instance().rankHonourNameByLvCamp(15, 2), "B15");
  EXPECT_EQ(game::BattleHooks::instance().rankHonourURLByLvCamp(26, 2), "rankHonour_b27");
}

TEST_F(ArenaLookups, RoomNamesAndBandsAtTheirBorders) {
  auto& m = model();
  // Room and index into tabArr, at the borders of the tiers: 1, 2 to 4, 5 to 10, 11 to 30, and 31
  // up.
  const std::vector<std::pair<int32_t, size_t>> tiers = {{1, 0},  {2, 1},  {4, 1},  {5, 2}, {10, 2},
                                                         {11, 3}, {30, 3}, {31, 4}, {80, 4}};
  for (auto [room, tier] : tiers) EXPECT_EQ(m.getDomainRoom(room), m.tabArr[tier]) << room;
  EXPECT_EQ(m.getDomainRoom(0), "未占领");
  EXPECT_EQ(m.getDomainRoom(-1), "");
  // With 2 as the first argument the third picks the name, and 3 has none; with 0 the second goes
  // through the tiers above, so 31 gives the last.
  EXPECT_EQ(m.getOccupationRoomName(2, 8, 1), "痛苦角斗场");
  EXPECT_EQ(m.getOccupationRoomName(2, 8, 0), "鲜血角斗场");
  EXPECT_EQ(m.getOccupationRoomName(2, 8, 2), "杀戮角斗场");
  EXPECT_EQ(m.getOccupationRoomName(2, 8, 3), "");
  EXPECT_EQ(m.getOccupationRoomName(3, 0), "未占领");
  EXPECT_EQ(m.getOccupationRoomName(0, 31), m.tabArr[4]);
  EXPECT_EQ(m.tabArr.size(), 5u);

  // Level and room, tried on both sides of each border, so a band that starts one level off fails:
  // 29 still gives 6 and 30 gives 7.
  const std::vector<std::pair<int32_t, int32_t>> bands = {{0, 0},  {1, 6},  {29, 6}, {30, 7}, {49, 7},
                                                          {50, 8}, {64, 8}, {65, 9}, {74, 9}, {75, 10}};
  for (auto [level, room] : bands) {
    player().Player_Level = level;
    EXPECT_EQ(ArenaModel::getCurDuelRoomId(), room) << level;
  }
}

TEST_F(ArenaLookups, HonourPerMinuteByRoomAndNothingWithoutARoom) {
  auto& m = model();
  EXPECT_EQ(m.getArenaHonour(0, 3), 30);
  EXPECT_EQ(m.getArenaHonour(0, 9), 50) << "a room past the table: the last row";
  EXPECT_EQ(m.getArenaHonour(0, 0), 0) << "no domain room held earns nothing";
  player().Player_Level = 50;
  // Level 50 lies in the third band and 1 picks the General value, so this reads
  // ArenaHonQua_MixedGeneral3, 23. The next case also passes room 8 but at level 29 gets the first
  // band's 1.
  EXPECT_EQ(m.getArenaHonour(2, 8, 1), 23) << "the band follows the player's level";
  player().Player_Level = 29;
  EXPECT_EQ(m.getArenaHonour(2, 8, 0), 1);
  player().Player_Level = 75;
  EXPECT_EQ(m.getArenaHonour(2, 6, 2), 35);
  EXPECT_EQ(m.getArenaHonour(2, 6, 3), 0);
  player().Player_Level = 0;
  EXPECT_EQ(m.getArenaHonour(2, 6, 0), 0);
  EXPECT_EQ(m.getArenaHonour(1, 6, 0), 0);
}

TEST_F(ArenaLookups, LadderRewardsAndTheChallengeCount) {
  player().Player_Level = 10;
  // Row 3 has base 3000 and 10 a level: at level 10 that is 3000 + 10 x 10. A rank without a row,
  // 200, gives 0 and not the last row.
  EXPECT_EQ(ArenaModel::getGoldByRank(3), 3000 + 100);
  EXPECT_EQ(ArenaModel::getHorourByRank(3), 300 + 10);
  EXPECT_EQ(ArenaModel::getGoldByRank(200), 0);
  // Times, used, bought and what is left: 15 - times + bought - used, so 15 - 15 + 2 - 1 = 1. The
  // result is not held at 0: 16 challenges give -1.
  const std::vector<std::tuple<int32_t, int32_t, int32_t, int32_t>> counts = {
      {0, 0, 0, 15}, {15, 1, 2, 1}, {16, 0, 0, -1}, {15, 0, 0, 0}};
  for (const auto& [times, used, bought, left] : counts) {
    self().times = times;
    self().buyUseTimes = used;
    self().buyTimes = bought;
    EXPECT_EQ(ArenaModel::getArenaChallengCount(), left) << times;
  }
}

// Sums over the player's record (a level, a day's count, a rank) that the server sets: worked out wide, so a
// hostile value gives the end of the range, never an overflow.
TEST_F(ArenaLookups, SumsOverTheServersNumbersStayInRange) {
  // 3000 + 10 x 2147483647 is 21474839470, far past 32 bits, so the reward stops at INT32_MAX. The
  // icon number, level plus 1, is printed in full instead.
  player().Player_Level = INT32_MAX;
  EXPECT_EQ(ArenaModel::getGoldByRank(3), INT32_MAX);
  EXPECT_EQ(ArenaModel::getHorourByRank(3), INT32_MAX);
  EXPECT_EQ(game::ArenaCtrl::roomPrice(INT32_MAX), INT32_MAX);
  EXPECT_EQ(game::ArenaCtrl::roomPrice(INT32_MIN), game::ArenaCtrl::ROOM_BASE_PRICE);
  EXPECT_EQ(ArenaModel::rankHonourURLByLvCamp(INT32_MAX, 1), "rankHonour_a2147483648");
  EXPECT_EQ(game::RankCtrl::towerText(INT32_MAX).empty(), false);
}

TEST_F(ArenaLookups, TheModelAnswersTheHooksBelowIt) {
  model().type = 2;
  EXPECT_EQ(game::ShellHooks::instance().arenaType(), 2);
  EXPECT_EQ(game::BattleHooks::instance().arenaTypeName(), "") << "none until a fight sets it";
  ArenaModel::ArenaTypeName = "竞技场";
  EXPECT_EQ(game::BattleHooks::instance().arenaTypeName(), "竞技场");
  // The name is a static of the class, so it is cleared by hand to keep it out of later tests.
  ArenaModel::ArenaTypeName.reset();
  game::GrowthHooks::instance().setSelected(1);
  EXPECT_EQ(model().selected, 1);
  EXPECT_EQ(game::GrowthHooks::instance().selected(), 1);
  // Emptied first, so the call below can only work if install() sets the hook again.
  game::CampaignHooks::instance().updateDailyCount = nullptr;
  game::ArenaWiring::install();
  bool raised = false;
  game::DailyTaskModel::getInstance().addEventListener(game::DailyTaskModel::UPDATE_DAILYTASK_LIST,
                                                       [&](platform::Event&) { raised = true; });
  game::CampaignHooks::instance().updateDailyCount();
  EXPECT_TRUE(raised);
}

TEST_F(ArenaLookups, TheRankListsFillAtTheFirstRequestAfterTheTablesAndOnlyThen) {
  // SetUp has loaded the tables already; the reset gets back to a model that has seen none.
  platform::resetSingletonsForTests();
  game::ArenaWiring::install();
  EXPECT_FALSE(model().inited()) << "no tables yet";
  EXPECT_EQ(model().rankHonourNameByLvCamp(5), "");
  loadTables({{"rankHonour", rankTable()}});
  EXPECT_TRUE(model().inited());
  EXPECT_EQ(model().rankHonourNameByLvCamp(5), "A5");
  // The new table calls rank 5 X; the name staying A5 shows that later tables do not refill the
  // lists.
  loadTables({{"rankHonour", "Id,RankName1,RankName2\nkey,nstr,nstr\n5,X,Y\n"}});
  EXPECT_EQ(model().rankHonourNameByLvCamp(5), "A5") << "filled once for the run";
}

}  // namespace
}  // namespace arenatest
