// The egg lottery, gold tree and capsule screens headless on the manual clock: hammer checks and the shortage
// dialog, the colour egg's level toast, the slides, prize places, hit again when short, the back rule; the
// tree's label, dialog, bar cycle, critical clip and toast and its lock; the capsule tabs, draws and highlight.
#include <gtest/gtest.h>

#include "quests/QuestsFixture.h"
#include "quests/capsule/TurnEggCtrl.h"
#include "quests/capsule/TurnEggModel.h"
#include "quests/capsule/TurnEggView.h"
#include "quests/lottery/GoldenEggCtrl.h"
#include "quests/lottery/GoldenEggItem.h"
#include "quests/lottery/GoldenEggLuckList.h"
#include "quests/lottery/GoldenEggModel.h"
#include "quests/lottery/GoldenEggPrizeView.h"
#include "quests/lottery/GoldenEggRewardView.h"
#include "quests/lottery/GoldenEggView.h"
#include "quests/tree/BlessTreesCtrl.h"
#include "quests/tree/BlessTreesScreen.h"
#include "session/models/ItemPartModen.h"
#include "session/models/ModenManager.h"
#include "session/net/MsgKey.h"
#include "session/records/Item.h"
#include "tables/utils/Utils.h"
#include "uikit/alert/Alert.h"
#include "uikit/icons/GoodsItem.h"
#include "uikit/settings/SystemCtrl.h"
#include "uikit/widgets/Gauge9.h"
#include "uikit/widgets/MyLabel.h"

namespace queststest {
namespace {

using game::GoldenEggView;
using game::MsgKey;

// Replaces the whole item list with one stack, so each call sets the stock anew and nothing is
// added to an earlier one. The tests use it in place of the server's stock updates.
void hammers(int32_t id, int32_t n) {
  game::ItemPartModen::ItemList list{std::make_shared<game::Item>(id, n)};
  game::ModenManager::getInstance().initItemPartModen().setItemList(std::move(list));
}

class LotteryScreens : public QuestsFixture {
 protected:
  // Recording comes after the base setup, which has installed the quests' wiring. Level 30 lies
  // below the colour egg's 40; tests that need another level overwrite it before they open their
  // screen.
  void SetUp() override {
    QuestsFixture::SetUp();
    for (const char* name : {"ShortcutBuyCtrl", "SkillSystemCtrl"}) record(name);
    player().Player_Level = 30;
  }
  // The data tells the screen where the player came from, and an empty value means no such origin.
  // The result is null when the screen does not become active.
  std::shared_ptr<GoldenEggView> openEgg(std::any data = {}) {
    game::GoldenEggCtrl::getInstance().openView(std::move(data));
    return shows(game::ScreenManager::GOLDENEGG_SCREEN) ? screenAs<GoldenEggView>() : nullptr;
  }
};

TEST_F(LotteryScreens, SmashesCheckTheStockAndAShortOneAsksToBuy) {
  hammers(game::ItemPartModen::ItemId_Hammer, 4);
  auto view = openEgg();
  ASSERT_TRUE(view);
  EXPECT_EQ(view->hammerText()->text(), "X4");
  // Four hammers are too few for the second option, so the dialog comes up, no prize panel opens
  // and nothing is sent. The single request counted further down belongs to the one-hammer smash.
  view->hit(0, 1);
  ASSERT_TRUE(game::Alert::isOpen());
  EXPECT_EQ(game::Alert::message()->text(), GoldenEggView::SHORT_TEXT);
  EXPECT_EQ(game::Alert::okButton()->label(), "是");
  EXPECT_EQ(game::Alert::cancelButton()->label(), "否");
  press(game::Alert::okButton());
  EXPECT_EQ(opened.back(), "ShortcutBuyCtrl:1");
  EXPECT_FALSE(view->prizeView());
  view->hit(0, 0);
  ASSERT_TRUE(view->prizeView());
  ASSERT_TRUE(got(MsgKey::MsgId_Lottery_UseHammer, 1));
  EXPECT_EQ(server.count(MsgKey::MsgId_Lottery_UseHammer), 1u);
  // The one-hammer prize rises from its start point into the middle of the egg's shell.
  dispatch(MsgKey::MsgId_Lottery_UseHammer, Body().i8(0).i8(0).i32(3).i32(1001).i32(1002).i32(1003).bytes());
  auto item = view->prizeView()->item();
  ASSERT_TRUE(item && item->single() && item->clip());
  EXPECT_TRUE(item->single()->visible());
  advance(600);
  // Both boxes are measured in the item's own coordinates, so their centres can be compared
  // wherever the item stands on the screen.
  const auto prize = item->single()->getBounds(item.get()), shell = item->clip()->getBounds(item.get());
  EXPECT_NEAR(prize.x + prize.width / 2, shell.x + shell.width / 2, 0.5) << "on the shell, not beside it";
  EXPECT_NEAR(prize.y + prize.height / 2, shell.y + shell.height / 2, 0.5);
  hammers(game::ItemPartModen::ItemId_Hammer, 7);
  auto panel = view->prizeView();
  EXPECT_EQ(panel->hammerText()->text(), "X7");
}

TEST_F(LotteryScreens, HitAgainWhenShortLeavesThePanelEmptyAndOkClosesIt) {
  hammers(game::ItemPartModen::ItemId_Hammer, 10);
  auto view = openEgg();
  ASSERT_TRUE(view);
  view->hit(0, 2);
  auto panel = view->prizeView();
  ASSERT_TRUE(panel && panel->item());
  EXPECT_EQ(panel->againBtn()->label(), "再砸10次");
  // The stock is lowered by hand, as no server takes off the ten hammers here. Seven are too few
  // for another ten, so the panel gives up its old item and the dialog opens while the panel
  // itself stays.
  hammers(game::ItemPartModen::ItemId_Hammer, 7);
  press(panel->againBtn());
  EXPECT_FALSE(panel->item());
  EXPECT_TRUE(game::Alert::isOpen());
  game::Alert::close();
  // A result for a panel without a smash item is dropped.
  dispatch(MsgKey::MsgId_Lottery_UseHammer, Body().i8(0).i8(2).i32(1).i32(1001).bytes());
  press(panel->okBtn());
  EXPECT_FALSE(view->prizeView());
}

TEST_F(LotteryScreens, ListResultsFlyToTwoRowsOfFive) {
  hammers(game::ItemPartModen::ItemId_Hammer, 10);
  auto view = openEgg();
  ASSERT_TRUE(view);
  view->hit(0, 2);
  Body b;
  b.i8(0).i8(2).i32(11);
  for (int32_t i = 0; i < 11; ++i) b.i32(1000 + i);
  dispatch(MsgKey::MsgId_Lottery_UseHammer, b.bytes());
  advance(600);
  const auto& icons = view->prizeView()->item()->icons();
  ASSERT_EQ(icons.size(), 11u);
  // Icons stand 110 apart, starting at -200, so the fifth is at 110 * 4 - 200 = 240. From the
  // sixth on they go to the second row at 250. An eleventh starts no third row but takes the sixth
  // place of the second, at 110 * 5 - 200 = 350.
  EXPECT_DOUBLE_EQ(icons[0]->x(), -200);
  EXPECT_DOUBLE_EQ(icons[0]->y(), 150);
  EXPECT_DOUBLE_EQ(icons[4]->x(), 240);
  EXPECT_DOUBLE_EQ(icons[5]->y(), 250);
  EXPECT_DOUBLE_EQ(icons[10]->x(), 110 * 5 - 200);
  // A missing row ends the list there.
  view->hit(0, 2);
  dispatch(MsgKey::MsgId_Lottery_UseHammer, Body().i8(0).i8(2).i32(3).i32(1001).i32(4000).i32(1002).bytes());
  EXPECT_EQ(view->prizeView()->item()->icons().size(), 2u);
}

TEST_F(LotteryScreens, TheColourEggWaitsForItsLevelAndTheColumnsSlide) {
  auto view = openEgg();
  ASSERT_TRUE(view);
  // Level 30 keeps the smash buttons shut, while pressing the egg itself still opens the showcase
  // of its prizes.
  press(view->column(1).find);
  EXPECT_EQ(toasts().back(), "开心扭蛋需要等级达到40级才可以使用");
  EXPECT_FALSE(view->column(1).btnPanel->visible());
  press(view->column(1).egg);
  ASSERT_TRUE(view->showcase());
  EXPECT_EQ(view->showcase()->index(), 1);
  view->showcase()->removeFromParent(true);
  EXPECT_TRUE(view->getFindGoldBtn().first);
  press(view->column(0).find);
  // The buttons are visible as soon as the slide starts, and the egg panel is hidden by the time
  // it is over. Each panel has to come to rest at y 0 when it is the one shown.
  EXPECT_TRUE(view->column(0).btnPanel->visible());
  advance(600);
  EXPECT_FALSE(view->column(0).eggPanel->visible());
  EXPECT_DOUBLE_EQ(view->column(0).btnPanel->y(), 0);
  EXPECT_TRUE(view->ifGoldBtnsShown());
  EXPECT_EQ(view->getClick1GoldBtn().first, view->column(0).hits[0].get());
  press(view->column(0).back);
  advance(600);
  EXPECT_TRUE(view->column(0).eggPanel->visible());
  EXPECT_FALSE(view->column(0).btnPanel->visible());
  EXPECT_DOUBLE_EQ(view->column(0).eggPanel->y(), 0);
}

TEST_F(LotteryScreens, FromTheSkillScreenBackReturnsThereUntilQuickBuyReopensWithoutData) {
  auto view = openEgg(std::string(game::GoldenEggCtrl::SKILL_FROM));
  ASSERT_TRUE(view);
  view->back();
  EXPECT_EQ(opened.back(), "SkillSystemCtrl");
  GoldenEggView::openQuickBuy();
  EXPECT_EQ(opened.back(), "ShortcutBuyCtrl:1");
  leaveTown();
  // An opening without data clears the origin kept from the first one; otherwise back would lead
  // to the skills again after the detour to the shop.
  view = openEgg();
  ASSERT_TRUE(view);
  record("MainUICtrl");
  view->back();
  EXPECT_EQ(opened.back(), "MainUICtrl");
}

TEST_F(LotteryScreens, TheLuckyListShowsWinnersAsText) {
  auto view = openEgg();
  ASSERT_TRUE(view);
  Body b;
  // Two winners with times 5 and 4, so already newest first, then an own count of 0. The first
  // name holds markup that must appear as typed. The second id yields an empty label, but its row
  // stays in the list.
  b.i8(0).i32(2).str("<b>x</b>").i32(1001).i32(5).str("无").i32(9999).i32(4).i32(0);
  dispatch(MsgKey::MsgId_Lottery_OpenHammer, b.bytes());
  auto rows = cells<game::GoldenEggLuckList>(view->luckList());
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_NE(rows[0]->label()->text().find("<b>x</b>"), std::string::npos);
  EXPECT_NE(rows[0]->label()->text().find("获得了"), std::string::npos);
  EXPECT_EQ(rows[1]->label()->text(), "");
}

class TreeScreen : public LotteryScreens {
 protected:
  std::shared_ptr<game::BlessTreesScreen> openTree() {
    game::CtrlRegistry::open("BlessTreesCtrl");
    return shows(game::ScreenManager::BLESSTREES_SCREEN) ? screenAs<game::BlessTreesScreen>() : nullptr;
  }
  void pray(int32_t kind, int32_t times) {
    // The player's counter is set before the dispatch, because the screen is brought up to date
    // within that call and the checks follow straight after it. The message carries the same
    // count.
    player().Player_GoldTreeTimes = times;
    dispatch(MsgKey::MsgId_GoldTree_Pray, Body().i8(kind).i32(100).i32(times).bytes());
  }
};

TEST_F(TreeScreen, FreePrayersGoAtOncePaidOnesAskAndOneIsInFlight) {
  player().Player_GoldTreeTimes = 0;
  auto s = openTree();
  ASSERT_TRUE(s);
  EXPECT_EQ(s->prayBtn()->label(), game::BlessTreesScreen::FREE_LABEL);
  EXPECT_EQ(s->priceText()->text(), "0");
  EXPECT_EQ(s->barText()->text(), "0/9");
  press(s->prayBtn());
  ASSERT_TRUE(got(MsgKey::MsgId_GoldTree_Pray, 1));
  EXPECT_FALSE(game::Alert::isOpen());
  EXPECT_FALSE(s->prayBtn()->isEnabled());
  // Calls the handler directly, past the disabled button, so the lock on the unanswered prayer
  // itself has to hold back a second request.
  s->blessClick();
  EXPECT_EQ(server.count(MsgKey::MsgId_GoldTree_Pray), 1u);
  pray(1, 2);
  EXPECT_TRUE(s->prayBtn()->isEnabled());
  EXPECT_EQ(s->prayBtn()->label(), game::BlessTreesScreen::PAID_LABEL);
  EXPECT_EQ(s->priceText()->text(), "10");
  EXPECT_FALSE(s->playing());
  press(s->prayBtn());
  ASSERT_TRUE(game::Alert::isOpen());
  EXPECT_NE(game::Alert::message()->text().find("10钻石"), std::string::npos);
  EXPECT_EQ(server.count(MsgKey::MsgId_GoldTree_Pray), 1u);
  press(game::Alert::okButton());
  EXPECT_TRUE(got(MsgKey::MsgId_GoldTree_Pray, 2));
}

TEST_F(TreeScreen, TheBarCyclesAndCriticalsPlayTheirClipAndToast) {
  player().Player_GoldTreeTimes = 9;
  auto s = openTree();
  ASSERT_TRUE(s);
  // The bar shows the prayer count modulo 10: 9 fills it, 10 puts it back to 0 and 13 leaves it at
  // 3.
  EXPECT_EQ(s->barText()->text(), "9/9");
  EXPECT_DOUBLE_EQ(s->bar()->ratio(), 1.0);
  pray(4, 10);
  EXPECT_EQ(s->barText()->text(), "0/9");
  ASSERT_TRUE(s->playing());
  EXPECT_EQ(toasts().back(), "神赐降临！获得10倍金币");
  advance(2000);
  EXPECT_FALSE(s->playing());
  pray(2, 13);
  EXPECT_EQ(toasts().back(), "神赐降临！获得2倍金币");
  EXPECT_EQ(s->barText()->text(), "3/9");
}

// Prayer counts and levels past any player's (the server's numbers): price and gold hold at the int range
// instead of wrapping to negative figures (2.5e9 diamonds and 3e9 gold were shown below zero).
TEST_F(TreeScreen, APriceOrGoldPastTheIntRangeHoldsAtItsEnd) {
  player().Player_Level = 30'000'000;
  auto s = openTree();
  ASSERT_TRUE(s);
  // At 5 diamonds for each prayer made, as 2 prayers gave 10 above, 500000000 would cost
  // 2500000000, past INT32_MAX at 2147483647. The expected text is built with the shared number
  // formatting, so the test fixes the value and not the way it is written.
  pray(1, 500'000'000);
  const std::string most = game::Utils::getValueFormat(INT32_MAX);
  EXPECT_EQ(s->priceText()->text(), most);
  EXPECT_EQ(s->goldText()->text(), most);
  EXPECT_EQ(s->prayBtn()->label(), game::BlessTreesScreen::PAID_LABEL);
}

class CapsuleScreen : public LotteryScreens {
 protected:
  std::shared_ptr<game::TurnEggView> openCapsules() {
    game::CtrlRegistry::open("TurnEggCtrl");
    return shows(game::ScreenManager::TURNEGG_SCREEN) ? screenAs<game::TurnEggView>() : nullptr;
  }
};

TEST_F(CapsuleScreen, TabsAboveTheLevelRevertAndDrawsAskThenLockUntilShown) {
  player().Player_Level = 25;
  hammers(20901, 5);
  auto v = openCapsules();
  ASSERT_TRUE(v);
  EXPECT_EQ(v->machine(), 1);
  EXPECT_TRUE(v->poolShown());
  EXPECT_TRUE(v->highlighted());
  // Tab indices start at 0 and machines at 1. At level 25 machine 3 is refused, and both the
  // machine and the selected tab have to go back, or the tab bar would point at a machine that is
  // not shown.
  v->tabs()->setSelectedIndex(2);  // machine 3 asks for level 30
  EXPECT_EQ(toasts().back(), "暂未开放");
  EXPECT_EQ(v->machine(), 1);
  EXPECT_EQ(v->tabs()->selectedIndex(), 0);
  v->tabs()->setSelectedIndex(1);
  EXPECT_EQ(v->machine(), 2);
  // Five hammers: the five-draw option asks, the ten-draw one toasts.
  v->turnEggHandel(2);
  EXPECT_EQ(toasts().back(), game::TurnEggView::SHORT_TEXT);
  EXPECT_FALSE(game::Alert::isOpen());
  v->turnEggHandel(1);
  ASSERT_TRUE(game::Alert::isOpen());
  EXPECT_EQ(game::Alert::message()->text(), game::TurnEggView::confirmText(1));
  press(game::Alert::okButton());
  ASSERT_TRUE(got(MsgKey::MsgId_Lottery_UseLuckyEgg, 1));
  EXPECT_EQ(server.received(MsgKey::MsgId_Lottery_UseLuckyEgg)[0].body, (Bytes{2, 1}));
  for (const auto& b : v->drawBtns()) EXPECT_FALSE(b->isEnabled());
  // No answer: the buttons come back after the wait.
  advance(game::TurnEggView::DRAW_WAIT_MS + 100);
  for (const auto& b : v->drawBtns()) EXPECT_TRUE(b->isEnabled());
  // An answer keeps them locked until its display ends.
  dispatch(MsgKey::MsgId_Lottery_UseLuckyEgg, Body().i8(2).i8(1).i32(0).bytes());
  advance(100);
  // Goes in steps of 50 ms and at most 5 s in all, so a display that did not end would fail the
  // check below instead of hanging the test.
  for (int i = 0; i < 100 && !game::TurnEggModel::getInstance().isEnd(); ++i) advance(50);
  EXPECT_TRUE(game::TurnEggModel::getInstance().isEnd());
  for (const auto& b : v->drawBtns()) EXPECT_TRUE(b->isEnabled());
}

TEST_F(CapsuleScreen, TheHighlightIsOnlyForTheFirstOpeningOfARun) {
  auto v = openCapsules();
  ASSERT_TRUE(v);
  EXPECT_TRUE(v->highlighted());
  v->toggle();
  EXPECT_FALSE(v->poolShown());
  // Closing the pool does not end the highlight; the next toggle does, so a single toggle is not
  // enough to test it.
  EXPECT_TRUE(v->highlighted());
  v->toggle();
  EXPECT_FALSE(v->highlighted());
  EXPECT_EQ(v->toggleBtn()->label(), game::TurnEggView::POOL_LABEL);
}

}  // namespace
}  // namespace queststest
