// The quest and seven-day screens, headless: the tab the quest screen opens on and jumps to, reward phrases and
// the icon rule, the clamps of progress and stars, the card-bag check of a claim; the seven-day page statuses,
// the placeholder tasks with the camp rule, grey rows and the claim buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "quests/QuestsFixture.h"
#include "quests/achieve/AchieveCtrl.h"
#include "quests/achieve/AchieveItem.h"
#include "quests/achieve/AchieveStarBar.h"
#include "quests/achieve/AchieveView.h"
#include "quests/sevenday/SevenDayGiftCtrl.h"
#include "quests/sevenday/SevenDayGiftItemView.h"
#include "quests/sevenday/SevenDayGiftView.h"
#include "uikit/alert/Alert.h"
#include "uikit/icons/GoodsItem.h"
#include "uikit/widgets/Gauge.h"

namespace queststest {
namespace {

using game::AchieveItem;
using game::AchieveView;
using game::SevenDayGiftCtrl;
using game::SevenDayGiftItemView;
using game::SevenDayGiftView;

// Both open helpers go through the registry, as the game does, and return null when the screen
// does not come up, so a test has to assert the pointer before using it.
class QuestScreens : public QuestsFixture {
 protected:
  std::shared_ptr<AchieveView> openQuests() {
    game::CtrlRegistry::open("AchieveCtrl");
    return shows(game::ScreenManager::ACHIEVE_SCREEN) ? screenAs<AchieveView>() : nullptr;
  }
  std::shared_ptr<SevenDayGiftView> openSevenDays() {
    game::CtrlRegistry::open("SevenDayGiftCtrl");
    return shows(game::ScreenManager::SEVENDAYGIF_SCREEN) ? screenAs<SevenDayGiftView>() : nullptr;
  }
  static game::CsvRowPtr quest(int32_t id) { return AchieveInfo::getRecord(id); }
  // The card bag holds as many cards as it can take.
  static void fullBag(bool full) {
    // The size is zeroed first so that the maximum read next is the base alone; otherwise a second
    // call would measure what the first one left behind.
    player().Player_BagSize = 0;
    const int32_t base = game::PlayerCtrl::getInstance().getCardMaxSize();
    // A size of minus the base brings the maximum down to 0, so even an empty bag counts as full
    // and no cards have to be made. With a base of 50, say, the size becomes -50.
    player().Player_BagSize = full ? -base : 10;
  }
};

TEST_F(QuestScreens, TheTabStaysWhileItHasAClaimAndElseMovesToTheFirstOtherThatHas) {
  struct Case {
    std::vector<Row> quests;
    int32_t current;
    int32_t chosen;
  };
  // The search starts at tab 0 and not at the tab after the current one: from tab 1, with claims
  // in 0 and 2, the choice is 0. With no claim anywhere the current tab stays, even for an empty
  // list.
  const std::vector<Case> cases = {
      {{{3001, 1}}, 0, 2},
      {{{2001, 1}, {3001, 1}}, 0, 1},
      {{{1001, 0, {0}}}, 0, 0},
      {{{1001, 1}, {2001, 1}}, 1, 1},
      {{{1001, 1}, {3001, 1}}, 1, 0},
      {{{2001, 1}}, 2, 1},
      {{}, 2, 2},
  };
  for (const auto& c : cases) {
    dispatch(262, questList(c.quests));
    // The tab flags have to be brought up to date with the new list before a tab is chosen.
    model().isAchieveFinish();
    EXPECT_EQ(AchieveView::chooseTab(model(), c.current), c.chosen) << "from tab " << c.current;
  }
}

TEST_F(QuestScreens, TheScreenOpensOnAClaimAndFollowsTheListWhenItsTabRunsDry) {
  dispatch(262, questList({{1001, 0, {0}}, {2001, 0, {1}}, {3001, 1}}));
  auto screen = openQuests();
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->currentTab(), 2);
  // The achievement is claimed away: a daily quest that turns claimable takes the screen to its tab.
  dispatch(264, change({3001, 2}));
  EXPECT_EQ(screen->currentTab(), 2) << "nothing anywhere: the tab stays";
  dispatch(264, change({2001, 1}));
  // Tab 2 has held no claim since 3001 was claimed, so the first claim elsewhere moves the screen.
  EXPECT_EQ(screen->currentTab(), 1);
  dispatch(264, change({1001, 1}));
  EXPECT_EQ(screen->currentTab(), 1) << "the daily tab still has its claim";
  auto rows = cells<AchieveItem>(screen->list());
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_TRUE(rows[0]->claimButton()->visible());
  EXPECT_EQ(rows[0]->claimButton()->label(), "领取奖励");
  // The day list changing rebuilds the tab's list in place.
  auto before = screen->list();
  dispatch(267, dayList(1, {{11001, 1}}));
  // The list object itself is compared: a rebuild puts a new list on the screen and does not
  // refill the old one. The tab must survive that.
  EXPECT_NE(screen->list(), before);
  EXPECT_EQ(screen->currentTab(), 1);
}

TEST_F(QuestScreens, RewardPhrasesFollowTheTableAndTheIconTakesTheLastRewardPresent) {
  struct Case {
    int32_t id;
    std::string phrases;
    std::pair<int32_t, int32_t> icon;
  };
  // Each reward adds a phrase with its own leading comma, and the icon is that of the last one.
  // Quest 1004 gives gold, experience and a card, so its icon is card 1109; 2001 ends with item
  // 20801. The icon's first number is 2 for the card and 1 in the other cases.
  const std::vector<Case> cases = {
      {1001, "，奖励<font color='#f1d142'><b>1000金币</b></font>，奖励<b>100</b>经验", {1, 10003}},
      {1004,
       "，奖励<font color='#f1d142'><b>4000金币</b></font>，奖励<b>400</b>经验，奖励卡牌【{card}1109{/card}】1张",
       {2, 1109}},
      {2001,
       "，奖励<font color='#f1d142'><b>2000金币</b></font>，奖励<font color='#e232d9'><b>10体力</b></font>"
       "，奖励材料【{item}20801{/item}】1个",
       {1, 20801}},
      {3002,
       "，奖励<font color='#3896f9'><b>40钻石</b></font>，奖励<font color='#dca040'><b>100荣誉</b></font>",
       {1, 10025}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AchieveItem::rewardText(quest(c.id)), c.phrases) << c.id;
    EXPECT_EQ(AchieveItem::rewardIcon(quest(c.id)), c.icon) << c.id;
  }
  EXPECT_EQ(AchieveItem::cardReward(quest(1001)), 0) << "a card list of \"0\" is none";
  // A missing table row gives an empty icon and must not crash.
  EXPECT_EQ(AchieveItem::rewardIcon(nullptr), (std::pair<int32_t, int32_t>{0, 0}));
}

TEST_F(QuestScreens, ProgressIsCutToTheTargetAndStarsToSeven) {
  AchieveInfo q(1005);  // a target of 5
  // Progress of 7 against a target of 5 shows as 5 of 5; without values it counts as 0, and the
  // target still comes from the table.
  q.setProgress({7});
  EXPECT_EQ(AchieveItem::progress(q), (std::pair<int32_t, int32_t>{5, 5}));
  q.setProgress({});
  EXPECT_EQ(AchieveItem::progress(q), (std::pair<int32_t, int32_t>{0, 5}));
  game::AchieveStarBar stars;
  for (auto [n, shown] : std::vector<std::pair<int, int>>{{9, 7}, {-1, 0}, {3, 3}}) {
    stars.setNum(n);
    EXPECT_EQ(stars.shown(), shown) << n;
  }
  dispatch(262, questList({{1005, 0, {7}}}));
  auto screen = openQuests();
  ASSERT_TRUE(screen);
  auto rows = cells<AchieveItem>(screen->list());
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->progressText()->text(), "5/5");
  EXPECT_DOUBLE_EQ(rows[0]->bar()->ratio(), 1.0);
  // A full bar does not make a quest claimable: the state sent is still 0, and the button follows
  // the state.
  EXPECT_FALSE(rows[0]->claimButton()->visible());
  EXPECT_EQ(rows[0]->icon()->id(), 10003);
}

TEST_F(QuestScreens, ACardRewardWaitsForRoomInTheBagAndOtherClaimsGoOut) {
  // 1004 rewards a card and 1001 does not, so only the former depends on the bag.
  dispatch(262, questList({{1004, 1}, {1001, 1}}));
  auto& ctrl = game::AchieveCtrl::getInstance();
  fullBag(true);
  ctrl.claim(*model().getAchieveItemByQuestId(1004));
  EXPECT_TRUE(game::Alert::isOpen());
  ctrl.claim(*model().getAchieveItemByQuestId(1001));
  ASSERT_TRUE(got(261, 1));
  // That the first 261 received is for 1001 also proves that the blocked claim of 1004 sent
  // nothing.
  EXPECT_EQ(server.received(261)[0].body, Body().i32(1001).bytes()) << "no card, no check";
  // The alert is closed here so that the last check speaks for the second claim of 1004 alone.
  game::Alert::close();
  fullBag(false);
  ctrl.claim(*model().getAchieveItemByQuestId(1004));
  ASSERT_TRUE(got(261, 2));
  EXPECT_EQ(server.received(261)[1].body, Body().i32(1004).bytes());
  EXPECT_FALSE(game::Alert::isOpen());
}

TEST_F(QuestScreens, PageStatusesFollowTheOpeningDay) {
  auto& ctrl = SevenDayGiftCtrl::getInstance();
  dispatch(267, dayList(3, {{11003, 0, {0}}}));
  ctrl.openView();
  // Pages count from 0, so on day 3 page 2 is today with status 1. Earlier pages have 0 and later
  // ones 2.
  const std::vector<std::pair<int32_t, int32_t>> pages = {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {6, 2}};
  for (auto [page, status] : pages) {
    ctrl.page = page;
    EXPECT_EQ(ctrl.getHappen(), status) << "page " << page;
  }
}

// No day list is sent, so there is no event day. The clock is moved on before the check to give a
// screen the time to appear.
TEST_F(QuestScreens, WithoutAnEventDayTheSevenDayEntryOnlyToasts) {
  game::CtrlRegistry::open("SevenDayGiftCtrl");
  advance(600);
  EXPECT_NE(active(), game::ScreenManager::SEVENDAYGIF_SCREEN);
  EXPECT_EQ(toasts().back(), "七天已过");
}

TEST_F(QuestScreens, TheSevenDayScreenOpensOnTodayAndDrawsEachRowByItsPage) {
  // The rows spread over days 1, 2, 3 and 5 of an event on day 3. Today's page gets 11003 and
  // 11010, with the claimed 11010 last although it needs no progress.
  dispatch(267, dayList(3, {{11001, 1}, {11002, 0, {1}}, {11005, 0, {2}}, {11003, 0, {4}}, {11010, 2}}));
  auto screen = openSevenDays();
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->tabs()->selectedIndex(), 2);
  auto today = cells<SevenDayGiftItemView>(screen->list());
  ASSERT_EQ(today.size(), 2u);
  EXPECT_EQ(today[0]->quest()->Achieve_QuestId, 11003);
  EXPECT_TRUE(today[0]->progressText()->visible());
  // The 4 that came is cut to the target of 1.
  EXPECT_EQ(today[0]->progressText()->text(), "1/1");
  EXPECT_FALSE(today[0]->greyed());
  EXPECT_EQ(today[1]->claimButton()->label(), "已领取");
  EXPECT_FALSE(today[1]->claimButton()->isEnabled());
  struct Case {
    int32_t tab;
    std::string status;
    bool grey;
  };
  // Tab 1 is day 2, already past, and tab 4 is day 5, still to come. Both hold one open task,
  // which is greyed.
  for (const auto& c : std::vector<Case>{{1, "已过期", true}, {4, "未激活", true}}) {
    screen->tabs()->setSelectedIndex(c.tab);
    auto rows = cells<SevenDayGiftItemView>(screen->list());
    ASSERT_EQ(rows.size(), 1u) << c.tab;
    EXPECT_EQ(rows[0]->status()->text(), c.status);
    EXPECT_EQ(rows[0]->greyed(), c.grey);
    EXPECT_FALSE(rows[0]->title()->filter()) << "the title never greys";
  }
  // A finished task of an expired day can still be claimed, whatever it rewards.
  screen->tabs()->setSelectedIndex(0);
  auto first = cells<SevenDayGiftItemView>(screen->list());
  ASSERT_EQ(first.size(), 1u);
  EXPECT_TRUE(first[0]->claimButton()->isEnabled());
  EXPECT_FALSE(first[0]->greyed());
  // The bag is filled before the press: a day task's claim goes out as 266 without the room check
  // that holds back a quest's card reward.
  fullBag(true);
  press(first[0]->claimButton());
  ASSERT_TRUE(got(266, 1));
  EXPECT_EQ(server.received(266)[0].body, Body().i32(11001).bytes());
}

TEST_F(QuestScreens, ADayWithoutRowsShowsItsEightTasksFromTheTable) {
  // A day's tasks lie seven ids apart, one id per day in each block: 11001, 11008, 11015 and so
  // on. The sixth place depends on the camp, 11036 for camp 0 and 11043 for camp 1, and the block
  // not chosen is skipped, so there are eight tasks either way.
  for (auto [camp, sixth] : std::vector<std::pair<int32_t, int32_t>>{{0, 11036}, {1, 11043}}) {
    std::vector<int32_t> got;
    for (const auto& q : SevenDayGiftView::placeholders(0, camp)) got.push_back(q->Achieve_QuestId);
    EXPECT_EQ(got, (std::vector<int32_t>{11001, 11008, 11015, 11022, 11029, sixth, 11050, 11057})) << camp;
  }
  dispatch(267, dayList(2, {{11002, 1}}));
  // The camp is set before the screen draws its placeholders, because it decides the sixth of
  // them.
  player().Player_Camp = 2;
  auto screen = openSevenDays();
  ASSERT_TRUE(screen);
  screen->tabs()->setSelectedIndex(6);
  auto rows = cells<SevenDayGiftItemView>(screen->list());
  ASSERT_EQ(rows.size(), 8u);
  // Tab 6 is day 7, so six is added to the start of the block: 11043 + 6 = 11049. Camp 2 therefore
  // takes the same block as camp 1.
  EXPECT_EQ(rows[5]->quest()->Achieve_QuestId, 11049);
  EXPECT_EQ(rows[0]->status()->text(), "未激活");
}

TEST_F(QuestScreens, TheFirstDaysPageWaitsForTheNextRebuildWhileOtherPagesFollowAtOnce) {
  dispatch(267, dayList(1, {{11001, 0, {0}}}));
  auto screen = openSevenDays();
  ASSERT_TRUE(screen);
  dispatch(268, rowB({11008, 1, {}}));
  // The added 11008 is already held by the model, but the page of day 1 still shows only 11001.
  EXPECT_EQ(cells<SevenDayGiftItemView>(screen->list()).size(), 1u);
  // The row follows its own record at once.
  dispatch(269, change({11001, 1}));
  EXPECT_TRUE(cells<SevenDayGiftItemView>(screen->list())[0]->claimButton()->visible());
  // The quest list is empty and has nothing to do with day tasks, yet its update rebuilds the page
  // and 11008 turns up.
  dispatch(262, questList({}));
  EXPECT_EQ(cells<SevenDayGiftItemView>(screen->list()).size(), 2u);
  screen->tabs()->setSelectedIndex(1);
  dispatch(268, rowB({11002, 0, {1}}));
  // Day 2 had no rows until now, and such a page is filled with eight placeholders. A single row
  // shows that the page was rebuilt at once from the held tasks.
  EXPECT_EQ(cells<SevenDayGiftItemView>(screen->list()).size(), 1u);
  EXPECT_EQ(cells<SevenDayGiftItemView>(screen->list())[0]->quest()->Achieve_QuestId, 11002);
}

// A flood of added quests (263, as the server writes them) while the quest screen shows: the tab is chosen and its
// list rebuilt at most once a frame, however many quests a frame brings.
TEST_F(QuestScreens, AFloodOfAddedQuestsRebuildsTheListAtMostOnceAFrame) {
  dispatch(262, questList({{3001, 0, {0}}}));
  auto screen = openQuests();
  ASSERT_TRUE(screen);
  std::map<uint64_t, int> rebuilds;  // by frame
  // The listener is added after opening, so the first build is not counted. ADDED also arrives for
  // objects deeper in the screen; the cast and the parent check keep just the lists placed
  // directly on it, one for each rebuild.
  screen->addEventListener(platform::DisplayEvents::ADDED, [&](platform::Event& e) {
    auto* list = dynamic_cast<platform::List*>(e.target());
    if (list && list->parent() == screen.get()) ++rebuilds[app().frameCount()];
  });
  constexpr int kAdds = 3000;
  std::vector<Bytes> frames;
  // The added quests share the id 3001 and are held as separate rows, so the list grows to 3001
  // entries. States alternate, which leaves the odd half, 1500, finished.
  for (int i = 0; i < kAdds; ++i) frames.push_back(peer::message(263, rowB({3001, i % 2, {i}})));
  // The messages go out as one block so that a single frame can bring many of them, which is the
  // case under test.
  server.send(peer::concat(frames));
  ASSERT_TRUE(peer::pumpUntil([&] { return model().achieveList().size() == 1 + kAdds; }, std::chrono::minutes(2)));
  // One more frame lets a rebuild still waiting after the last quest take place before the counts
  // are read.
  advance(16);
  int most = 0;
  for (const auto& [frame, n] : rebuilds) most = std::max(most, n);
  // Exactly 1 also rules out a test that passes because nothing was rebuilt, as most would then
  // stay 0.
  EXPECT_EQ(most, 1) << rebuilds.size() << " frames rebuilt the list";
  EXPECT_EQ(model().getAchieveFinsh(), kAdds / 2);
  EXPECT_EQ(screen->currentTab(), 2);
  EXPECT_EQ(screen->list()->dataProvider()->length(), 1 + kAdds);
}

}  // namespace
}  // namespace queststest
