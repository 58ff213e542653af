// The activity list at a pinned server time and time zone: the timetable's time texts, the week gift's window
// with the merge block, the display order's two passes, the join routing with its level and leadership checks,
// and the screen's list, rebuilt on every state change and once a minute after opening.
#include <gtest/gtest.h>

#include "campwar/CampWarWiring.h"
#include "quests/QuestsFixture.h"
#include "quests/activi/ActiviModel.h"
#include "quests/activity/ActivityItemRender.h"
#include "quests/activity/ActivityModel.h"
#include "quests/activity/ActivityScreen.h"
#include "session/protocal/ProtocalCommonInfo.h"
#include "tables/csv/CsvManager.h"
#include "uikit/alert/Alert.h"

namespace queststest {
namespace {

using game::ActivityEntry;
using game::ActivityModel;

// 2027-01-01 was a Friday; times below are UTC, the zone the tests pin.
constexpr double kFriday = 1798761600;

// Stands in for the model's local time, so weekday and hour do not depend on the zone of the
// machine running the tests. gmtime_r fills the caller's own struct and not a shared static one.
std::tm utc(std::time_t t) {
  std::tm out{};
  gmtime_r(&t, &out);
  return out;
}

class Activities : public QuestsFixture {
 protected:
  // The base fixture is set up first, then the model's clock, zone and opening-day count are
  // replaced. The lambdas read now and days at each call, so a test can change either field midway
  // and the next refresh sees it.
  void SetUp() override {
    QuestsFixture::SetUp();
    auto& m = ActivityModel::getInstance();
    m.serverTime = [this] { return now; };
    m.localTime = utc;
    game::TownHooks::instance().serverOpenDays = [this] { return days; };
  }
  void TearDown() override {
    // The merge time lives in a singleton and would reach the next test; 0 stands for never
    // merged.
    game::ProtocalCommonInfo::getInstance().combineTime = 0;
    QuestsFixture::TearDown();
  }
  static ActivityModel& activities() { return ActivityModel::getInstance(); }
  // An unknown id fails the test but still returns a usable entry, so the caller's next access
  // does not crash. That spare entry is static and shared by such calls.
  ActivityEntry& entry(int32_t id) {
    for (auto& e : activities().activityData())
      if (e->id == id) return *e;
    ADD_FAILURE() << "no entry " << id;
    static ActivityEntry none;
    return none;
  }
  static std::string text(const std::vector<ActivityModel::Start>& starts, int32_t w, int32_t h, int32_t m) {
    return ActivityModel::timetableText(starts, w, h, m);
  }

  // Friday 10:30. With the server open for 3 days the week gift is closed, and its next window on
  // day 8 is 5 days off.
  double now = kFriday + 10 * 3600 + 30 * 60;
  int32_t days = 3;
};

TEST_F(Activities, TheTableLoadsEveryRowButTheCampWarWithTheShareRunning) {
  std::vector<int32_t> ids;
  for (const auto& e : activities().activityData()) ids.push_back(e->id);
  // Id 2, the camp war, is the gap in the list. The share, id 3, is already running here although
  // no state message has come.
  EXPECT_EQ(ids, (std::vector<int32_t>{1, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(entry(3).State, ActivityModel::START);
  EXPECT_EQ(entry(1).State, ActivityModel::OVER);
}

TEST_F(Activities, TimeTextsCountToTheNextStartOfTheWeek) {
  const auto& boss = *ActivityModel::timetable(ActivityModel::TYPE_WORLD_BOSS);
  const auto& burn = *ActivityModel::timetable(ActivityModel::TYPE_BURN_BOSS);
  struct Case {
    const std::vector<ActivityModel::Start>* starts;
    int32_t w, h, m;
    std::string text;
  };
  // Friday is 5 and Sunday 7. The boss starts at 20:00, so 19:40 gives 20 minutes, exactly one
  // hour still reads as 60 minutes, and 9.5 hours read as 10. Past the day's start the text counts
  // calendar days across the week's end: from Friday 20:30 to Monday is 1 + 7 - 5 = 3. Monday
  // 08:00 to Wednesday evening is 2 days, not 3.
  const std::vector<Case> cases = {
      {&boss, 5, 19, 40, "20分钟"}, {&boss, 5, 19, 0, "60分钟"}, {&boss, 5, 10, 30, "10小时"},
      {&boss, 5, 20, 30, "3天"},    {&boss, 1, 21, 0, "4天"},    {&boss, 6, 12, 0, "2天"},
      {&burn, 7, 21, 30, "3天"},    {&burn, 3, 20, 59, "1分钟"}, {&burn, 1, 8, 0, "2天"},
  };
  for (const auto& c : cases) EXPECT_EQ(text(*c.starts, c.w, c.h, c.m), c.text) << c.w << " " << c.h << ":" << c.m;
  EXPECT_EQ(ActivityModel::timetable(ActivityModel::TYPE_THEIR_FRIENDS), nullptr);
}

TEST_F(Activities, TheWeekGiftOpensOnTheEighthAndNinthDayOfEachWeekUnlessJustMerged) {
  struct Case {
    int32_t days;
    int32_t mergedDaysAgo;  // -1: never merged
    int32_t state;
    std::string text;
  };
  // Without a merge, days 15, 16 and 22 are open, and day 17 waits 22 - 17 = 5 days. A merge 7 or
  // 8 days ago blocks the window with a text of 7 days, one 14 days ago with 14. Day 15 appears
  // with both 14 and 10 days since the merge, and only the former is blocked.
  const std::vector<Case> cases = {
      {15, -1, 1, ""},  {16, -1, 1, ""},     {17, -1, 0, "5天"}, {3, -1, 0, "5天"}, {8, 8, 0, "7天"},
      {9, 7, 0, "7天"}, {15, 14, 0, "14天"}, {15, 10, 1, ""},    {22, -1, 1, ""},
  };
  for (const auto& c : cases) {
    // The merge time is counted back from now in whole days of 86400 seconds; the -1 of a case
    // becomes 0, the value for never merged.
    const int32_t merged = c.mergedDaysAgo < 0 ? 0 : static_cast<int32_t>(now) - c.mergedDaysAgo * 86400;
    const auto gift = ActivityModel::weekGift(c.days, merged, now);
    EXPECT_EQ(gift.state, c.state) << c.days << " " << c.mergedDaysAgo;
    EXPECT_EQ(gift.text, c.text) << c.days << " " << c.mergedDaysAgo;
  }
}

TEST_F(Activities, TheOrderPutsTheShareFirstThenTheRunningThenTheLongestTexts) {
  auto make = [](int32_t id, std::string text) {
    auto e = std::make_shared<ActivityEntry>();
    e->id = id;
    e->timeStr = std::move(text);
    return e;
  };
  // The length of the text decides, not the time it tells: "12小时" goes before the sooner "5小时",
  // and "3天" comes last as the shortest. Entry 5 has no text and counts as running. Entries 6 and
  // 4 are equally long and come out in the reverse of their input order.
  std::vector<game::ActivityEntryPtr> list = {make(1, "5小时"),  make(4, "45分钟"), make(5, ""),
                                              make(6, "12小时"), make(3, ""),       make(7, "3天")};
  ActivityModel::order(list);
  std::vector<int32_t> ids;
  for (const auto& e : list) ids.push_back(e->id);
  EXPECT_EQ(ids, (std::vector<int32_t>{3, 5, 6, 4, 1, 7}));
}

TEST_F(Activities, ARefreshReadsOneClockAndTheServersStates) {
  dispatch(118, Body().i32(1).i32(1).bytes());
  dispatch(118, Body().i32(7).i32(1).bytes());
  // The camp war has no entry in the list, so its state must pass without effect.
  dispatch(118, Body().i32(2).i32(1).bytes());
  const auto& shown = activities().updataActivityData();
  EXPECT_EQ(shown.front()->id, 3);
  // At Friday 10:30 this entry would read "10小时" if the server had not set it running.
  EXPECT_EQ(entry(1).timeStr, "") << "running";
  EXPECT_EQ(entry(7).State, 0) << "the week gift's window overrides the server";
  EXPECT_EQ(entry(7).timeStr, "5天");
  EXPECT_EQ(entry(5).timeStr, "1天") << "Friday to Saturday";
  EXPECT_EQ(entry(4).timeStr, "2天") << "Friday to Sunday";
  EXPECT_EQ(entry(6).timeStr, "1天") << "Friday to Saturday";
  EXPECT_EQ(entry(8).timeStr, "");
  days = 15;
  // Day 15 alone would open the gift; the merge 14 days ago closes it again.
  game::ProtocalCommonInfo::getInstance().combineTime = static_cast<int32_t>(now) - 14 * 86400;
  activities().updataActivityData();
  EXPECT_EQ(entry(7).timeStr, "14天");
}

TEST_F(Activities, JoiningChecksLevelAndLeadershipExceptForTheShare) {
  game::CampWarWiring::install();
  for (const char* name : {"WorldBossEntranceCtrl", "ShareCtrl", "BurnBossCtrl", "WeekGiftCtrl"}) record(name);
  auto& m = activities();
  // The recorded names are cleared before each join, so the returned copy holds what this one join
  // opened.
  auto join = [&](int32_t id) {
    opened.clear();
    m.dispatchEventWith(ActivityModel::JOIN_ACTIVITY, false, id);
    return opened;
  };
  player().Player_Level = 14;
  EXPECT_TRUE(join(1).empty());
  EXPECT_EQ(toasts().back(), "人物等级不足，等级需要达到15级才可进入。");
  EXPECT_EQ(join(3), std::vector<std::string>{"ShareCtrl"});
  player().Player_Level = 30;
  // The level now passes, so what stops the join is a card in the formation with no leadership to
  // carry it. Emptying the formation further down lifts that check while the leadership stays 0.
  player().Player_Leadership = 0;
  formation({{0, card(1101, 1)}});
  EXPECT_TRUE(join(5).empty());
  EXPECT_TRUE(game::Alert::isOpen());
  game::Alert::close();
  formation({});
  // Id 8 has to stay last: the toast read after the loop is the one its refusal leaves.
  const std::vector<std::pair<int32_t, std::vector<std::string>>> routes = {
      {1, {"WorldBossEntranceCtrl"}},
      {3, {"ShareCtrl"}},
      {5, {"BurnBossCtrl"}},
      {7, {"WeekGiftCtrl"}},
      {4, {}},
      {8, {}},
  };
  for (const auto& [id, target] : routes) EXPECT_EQ(join(id), target) << id;
  EXPECT_EQ(toasts().back(), "活动已经结束!") << "the ranking event refuses while it does not run";
  // This entry opens no recorded controller but sends 561, so the test waits for the server to
  // receive it.
  join(6);
  ASSERT_TRUE(got(561, 1));
  EXPECT_EQ(server.received(561)[0].body, Body().i8(1).bytes()) << "the cross-server camp war";
}

TEST_F(Activities, TheScreenListsShownEntriesAndRebuildsOnStatesAndOnceAMinuteLater) {
  auto& ranking = game::ActiviModel::getInstance();
  ranking.activiState = 0;
  game::CtrlRegistry::open("ActivityCtrl");
  ASSERT_TRUE(shows(game::ScreenManager::ACTIVITY_SCREEN));
  auto screen = screenAs<game::ActivityScreen>();
  ASSERT_TRUE(screen);
  auto ids = [&] {
    std::vector<int32_t> out;
    for (const auto& c : cells<game::ActivityItemRender>(screen->list())) out.push_back(c->entry()->id);
    return out;
  };
  auto listed = [&](int32_t id) {
    const auto all = ids();
    return std::count(all.begin(), all.end(), id);
  };
  EXPECT_EQ(ids().front(), 3);
  EXPECT_EQ(listed(8), 0) << "no ranking event while it does not run";
  EXPECT_EQ(listed(9), 0) << "hidden by the table";
  // Opening may build the list any number of times, so later builds are counted from here.
  const int built = screen->builds();
  // Setting the field rebuilds nothing by itself. The state message that follows does, and the
  // same rebuild brings in entry 8.
  ranking.activiState = 2;
  dispatch(118, Body().i32(1).i32(1).bytes());
  EXPECT_EQ(screen->builds(), built + 1);
  // The rows are fetched again because the rebuild may have replaced those read earlier.
  auto row = cells<game::ActivityItemRender>(screen->list());
  auto boss = std::find_if(row.begin(), row.end(), [](const auto& c) { return c->entry()->id == 1; });
  ASSERT_NE(boss, row.end());
  EXPECT_TRUE((*boss)->joinButton()->visible());
  auto gift = std::find_if(row.begin(), row.end(), [](const auto& c) { return c->entry()->id == 7; });
  ASSERT_NE(gift, row.end());
  EXPECT_TRUE((*gift)->closed()->visible());
  EXPECT_EQ((*gift)->left()->text(), "剩余时间：5天");
  EXPECT_EQ(listed(8), 1);
  // The first minute brings one more build; the second must bring none, so the timer does not
  // repeat.
  advance(60000);
  EXPECT_EQ(screen->builds(), built + 2);
  advance(60000);
  EXPECT_EQ(screen->builds(), built + 2) << "only once";
}

}  // namespace
}  // namespace queststest
