// The server-opening ranking event: 621 by phase (the cut-off date, the countdown on the manual clock, the ask
// for 622), 622 read with the categories of the phase it was asked in, and the screen: the time text per phase,
// the season and category bars, the rank cells' value texts and the slide of the cells.
#include <gtest/gtest.h>

#include "quests/QuestsFixture.h"
#include "quests/activi/ActiviCtrl.h"
#include "quests/activi/ActiviModel.h"
#include "quests/activi/ActiviRankView.h"
#include "quests/activi/ActiviTabView.h"
#include "quests/activi/ActiviView.h"
#include "quests/activi/RankViewItem.h"
#include "shop/gift/GiftItemShowView.h"
#include "support/LogCapture.h"
#include "uikit/icons/Avatar.h"

namespace queststest {
namespace {

using game::ActiviCtrl;
using game::ActiviModel;
using game::ActiviView;
using game::RankViewItem;

constexpr uint32_t kOpened = 1790000000;  // after the cut-off
constexpr uint32_t kDay = 86400;

class RankingEvent : public QuestsFixture {
 protected:
  static ActiviModel& ranking() { return ActiviModel::getInstance(); }
  static ActiviCtrl& ctrl() { return ActiviCtrl::getInstance(); }
  // The body goes straight to the message dispatch, so model and countdown have changed when the
  // call returns, while a 622 request it causes still has to be pumped through to the scripted
  // server.
  void phase(int32_t p, uint32_t opened, uint32_t now) { dispatch(621, Body().i8(p).u32(opened).u32(now).bytes()); }
  void reply(const Bytes& body) { dispatch(622, body); }
  // A 622 body of n categories, each with its three ranks named after the category.
  static Body categories(int32_t n, uint32_t value = 120) {
    // The index k runs on through the seasons. Season 1 has six categories and seasons 2 and 3
    // have three each, so "玩家11-0" is the first rank of season 3's last category.
    Body b;
    for (int32_t k = 0; k < n; ++k) {
      b.u32(3);
      for (int32_t r = 0; r < 3; ++r)
        b.str("玩家" + std::to_string(k) + "-" + std::to_string(r)).u32(1109).u32(value).u32(1);
    }
    return b;
  }
  // Null when the screen does not come up, so callers assert on it first. The wait moves the clock
  // by at most 200 * 16 + 600 = 3800 ms, less than one countdown tick.
  std::shared_ptr<ActiviView> openEvent() {
    ctrl().openView();
    return shows(game::ScreenManager::GAME_TALENT_SCREEN) ? screenAs<ActiviView>() : nullptr;
  }
  // The controller is a singleton and outlives the test, so its countdown is stopped before the
  // base teardown; otherwise its ticks could run on into the next test.
  void TearDown() override {
    ctrl().removeOpenTimes();
    QuestsFixture::TearDown();
  }
};

TEST_F(RankingEvent, EachPhaseSetsItsSeasonCountdownAndAsksForTheRankingsFromPhaseTwo) {
  struct Case {
    int32_t phase;
    int32_t season;
    bool asks;
  };
  // Seven days go to each phase: with three days gone since the opening, phase 2 has 7 * 2 - 3 =
  // 11 days or 950400000 ms left. Phases 1 and 2 share season index 0; from phase 3 on the index
  // is the phase less 2.
  for (const auto& c : std::vector<Case>{{1, 0, false}, {2, 0, true}, {3, 1, true}, {4, 2, true}}) {
    const size_t asked = server.count(622);
    phase(c.phase, kOpened, kOpened + 3 * kDay);
    EXPECT_EQ(ranking().activiState, c.phase);
    EXPECT_EQ(ranking().tallyIndex, c.season) << c.phase;
    EXPECT_EQ(ranking().endTime, static_cast<int32_t>((7 * c.phase - 3) * int64_t{kDay} * 1000)) << c.phase;
    EXPECT_TRUE(ctrl().counting()) << c.phase;
    if (c.asks) {
      ASSERT_TRUE(got(622, asked + 1)) << c.phase;
    }
    EXPECT_EQ(server.count(622), asked + (c.asks ? 1 : 0)) << c.phase;
  }
  // The request names no phase, so the client itself has to remember which phase it asked in to
  // read the reply.
  EXPECT_TRUE(server.received(622).back().body.empty());
  phase(0, kOpened, kOpened + 30 * kDay);
  EXPECT_FALSE(ctrl().counting());
  ctrl().openView();
  advance(600);
  EXPECT_NE(active(), game::ScreenManager::GAME_TALENT_SCREEN);
  EXPECT_EQ(toasts().back(), "活动已经结束!");
}

TEST_F(RankingEvent, AServerOpenedBeforeTheCutOffHasNoLaterSeasons) {
  phase(1, 1386287999, 1386287999 + kDay);
  ASSERT_TRUE(ctrl().counting());
  // Day 15 lies in the third phase. The phase is still stored, but unlike an opening after the
  // cut-off it starts neither the countdown nor a request.
  phase(3, 1386287999, 1386287999 + 15 * kDay);
  EXPECT_EQ(ranking().activiState, 3);
  EXPECT_FALSE(ctrl().counting());
  advance(100);
  EXPECT_EQ(server.count(622), 0u);
  // The screen shows season 2's categories with placeholders and no time left.
  ranking().endTime = 0;
  auto screen = openEvent();
  ASSERT_TRUE(screen);
  EXPECT_EQ(ranking().tabList.front(), "紫卡达人");
  EXPECT_EQ(screen->timeText()->text(), "活动已结束！");
  EXPECT_EQ(screen->ranks()->cells()[0]->name()->text(), "未确定");
}

TEST_F(RankingEvent, TheCountdownTakesAMinuteATickAndStopsAtZero) {
  // Phase 2 ends 14 days after the opening, so 150 s before that the model holds 150000 ms, and
  // the text drops the odd half minute.
  phase(2, kOpened, kOpened + 14 * kDay - 150);  // 150 s left
  auto screen = openEvent();
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->timeText()->text(), "第一季活动结束（第二季统计）时间：0天0时2分");
  advance(60000);
  EXPECT_EQ(ranking().endTime, 90000);
  EXPECT_EQ(screen->timeText()->text(), "第一季活动结束（第二季统计）时间：0天0时1分");
  advance(60000);
  EXPECT_EQ(ranking().endTime, 30000);
  // The last tick takes a whole minute although 30000 ms remain, so the time ends at -30000 and
  // not at zero.
  advance(60000);
  EXPECT_EQ(ranking().endTime, -30000);
  EXPECT_FALSE(ctrl().counting());
  EXPECT_EQ(ranking().activiState, 2) << "the phase waits for the server";
  // Per phase, the text's days, hours and whole minutes.
  const int32_t left = ((2 * 24 + 3) * 60 + 4) * 60000 + 30000;
  const std::vector<std::pair<int32_t, std::string>> texts = {
      {1, "第一季统计结束时间：2天3时4分"},
      {3, "第二季活动结束（第三季统计）时间：2天3时4分"},
      {4, "全季活动结束时间：2天3时4分"},
  };
  for (const auto& [p, text] : texts) {
    ranking().activiState = p;
    ranking().endTime = left;
    screen->setTime();
    EXPECT_EQ(screen->timeText()->text(), text);
  }
}

TEST_F(RankingEvent, ARankingsReplyIsReadWithTheCategoriesOfThePhaseItWasAskedIn) {
  phase(2, kOpened, kOpened + 8 * kDay);
  ASSERT_TRUE(got(622, 1));
  phase(4, kOpened, kOpened + 22 * kDay);  // asked again before the first answer came
  ASSERT_TRUE(got(622, 2));
  // Six categories answer the phase 2 request although the model is already in phase 4. The phases
  // asked in are used up in the order of the requests, so the second reply is the one read with
  // twelve.
  reply(categories(6));
  EXPECT_EQ(ranking().rankDataOne[5][2].name, "玩家5-2");
  EXPECT_EQ(ranking().rankDataTwo[0][0].name, "未确定") << "season 2 was not in that reply";
  reply(categories(12));
  EXPECT_EQ(ranking().rankDataThree[2][0].name, "玩家11-0");
  EXPECT_EQ(ranking().rankDataThree[2][0].cardid, 1109);
  EXPECT_EQ(ranking().rankDataThree[2][0].giftid, 1274) << "gifts stay";
}

TEST_F(RankingEvent, AShortReplyKeepsWhatItCarriedAndALongCategoryDropsItsExtraRanks) {
  phase(2, kOpened, kOpened + 8 * kDay);
  Body b = categories(1);
  b.u32(5);
  // All five ranks have to be read off although three are kept, or the next category would start
  // in the middle of this one.
  for (int r = 0; r < 5; ++r) b.str("多" + std::to_string(r)).u32(1204).u32(7).u32(0);
  // The third category promises two ranks, but the body ends after the first one's name. That
  // half-read rank is not stored, while the two categories before it stay.
  b.u32(2).str("半");  // cut inside the third category
  testsupport::LogCapture log;
  reply(b.bytes());
  EXPECT_EQ(ranking().rankDataOne[0][0].name, "玩家0-0");
  EXPECT_EQ(ranking().rankDataOne[1][2].name, "多2");
  EXPECT_EQ(ranking().rankDataOne[2][0].name, "未确定");
  EXPECT_TRUE(log.contains("622"));
}

TEST_F(RankingEvent, ValueTextsFollowTheirCategory) {
  game::TownHooks::instance().rankHonourNameByLvCamp = [](int32_t level, int32_t camp) {
    return "军衔" + std::to_string(level) + "-" + std::to_string(camp);
  };
  auto value = [](const char* prefix, uint32_t data, uint32_t data1 = 0) {
    ActiviModel::RankEntry e;
    e.cardid = 1109;
    e.data = data;
    e.data1 = data1;
    return RankViewItem::valueText({"", prefix}, e);
  };
  // The prefix picks the form. A floor has 50 stages counted from 1: 120 is two full floors and 20
  // more, so floor 3, stage 20, while 100 just fills the second floor and stays at its stage 50.
  EXPECT_EQ(value("层数：", 120), "层数：3层20关");
  EXPECT_EQ(value("层数：", 100), "层数：2层50关");
  EXPECT_EQ(value("消费：", 3000), "消费：3000钻石");
  EXPECT_EQ(value("军衔：", 12, 2), "军衔12-2");
  EXPECT_EQ(value("等级：", 45), "等级：45");
}

TEST_F(RankingEvent, RanksShowOnceRankedAndSeasonsOfPlaceholdersStayUnknown) {
  phase(1, kOpened, kOpened + kDay);
  auto screen = openEvent();
  ASSERT_TRUE(screen);
  auto& cells = screen->ranks()->cells();
  ASSERT_EQ(cells.size(), 3u);
  for (size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(cells[k]->caption()->text(), "冲级榜第" + std::to_string(k + 1) + "名");
    EXPECT_EQ(cells[k]->name()->text(), "未确定");
    EXPECT_EQ(cells[k]->value()->text(), "???");
    EXPECT_TRUE(cells[k]->unknown()->visible());
    EXPECT_EQ(cells[k]->giftId(), 1241 + static_cast<int32_t>(k));
  }
  // The gift's contents lie over the screen until the next touch.
  cells[0]->showGift();
  EXPECT_EQ(screen->getChildAt(screen->numChildren() - 1)->name(), "");
  EXPECT_TRUE(std::dynamic_pointer_cast<game::GiftItemShowView>(screen->getChildAt(screen->numChildren() - 1)));
  phase(2, kOpened, kOpened + 8 * kDay);
  reply(categories(6, 100).bytes());
  screen->categories()->choose(2);
  EXPECT_EQ(cells[0]->name()->text(), "玩家2-0");
  EXPECT_EQ(cells[0]->value()->text(), "层数：2层50关");
  EXPECT_TRUE(cells[0]->head());
  EXPECT_FALSE(cells[0]->unknown()->visible());
  screen->seasons()->choose(1);
  // A new season goes back to its first category. The phase 2 reply held season 1 alone, so the
  // cell returns to the placeholder and has to lose the head it showed.
  EXPECT_EQ(ranking().tallyIndex, 1);
  EXPECT_EQ(ranking().InitId, 0);
  EXPECT_EQ(cells[0]->caption()->text(), "紫卡收集第1名");
  EXPECT_EQ(cells[0]->name()->text(), "未确定");
  EXPECT_FALSE(cells[0]->head());
}

TEST_F(RankingEvent, TheCellsSlideInFromTheSideTheChoiceMovedTowards) {
  phase(1, kOpened, kOpened + kDay);
  auto screen = openEvent();
  ASSERT_TRUE(screen);
  auto ranks = screen->ranks();
  struct Case {
    int32_t tab;
    double startX;
  };
  // The side depends on the new tab against the current one: 3 lies after 0, so the cells start
  // 140 to the right; 1 lies before 3, so they start 130 to the left. Choosing the same tab again
  // also starts from the left.
  for (const auto& c : std::vector<Case>{{3, ActiviView::RANK_X + 140},
                                         {1, ActiviView::RANK_X - 130},
                                         {1, ActiviView::RANK_X - 130},
                                         {4, ActiviView::RANK_X + 140}}) {
    ctrl().changeViewTab(c.tab);
    EXPECT_DOUBLE_EQ(ranks->x(), c.startX) << c.tab;
    EXPECT_DOUBLE_EQ(ranks->alpha(), 0) << c.tab;
    EXPECT_TRUE(screen->fading());
    advance(120);
    EXPECT_GT(ranks->alpha(), 0);
    advance(600);
    EXPECT_DOUBLE_EQ(ranks->x(), ActiviView::RANK_X);
    EXPECT_DOUBLE_EQ(ranks->alpha(), 1);
    EXPECT_FALSE(screen->fading());
  }
  screen->seasons()->choose(2);
  EXPECT_DOUBLE_EQ(ranks->x(), ActiviView::RANK_X - 130) << "a new season starts from the left";
}

}  // namespace
}  // namespace queststest
