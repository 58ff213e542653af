#include <gtest/gtest.h>

#include "../ShopFixture.h"
#include "platform/controls/TextInput.h"
#include "session/net/MsgKey.h"
#include "shell/resources/CacheMgr.h"
#include "shell/screens/CtrlRegistry.h"
#include "shop/gift/ColorfulCtrl.h"
#include "shop/gift/ColorfulModel.h"
#include "shop/gift/ColorfulTabs.h"
#include "shop/gift/ColorfulView.h"
#include "shop/gift/GiveCardCtrl.h"
#include "shop/gift/GiveCardView.h"
#include "shop/gift/LimitationCtrl.h"
#include "shop/gift/LimitationView.h"
#include "shop/gift/WeekGiftCtrl.h"
#include "shop/gift/WeekGiftModel.h"
#include "shop/gift/WeekGiftView.h"
#include "shop/giftshop/GiftShopItemPic.h"
#include "town/TownHooks.h"
#include "uikit/alert/Alert.h"
#include "uikit/notify/MessageBox.h"
#include "uikit/notify/MessageCtrl.h"
#include "uikit/widgets/MyLabel.h"

namespace shoptest {
namespace {

using game::AccumulatedGiftItem;
using game::ColorfulCtrl;
using game::ColorfulModel;
using game::GiveCardCtrl;
using game::LimitationCtrl;
using K = game::MsgKey;

class Gifts : public ShopFixture {
 protected:
  template <class V>
  std::shared_ptr<V> open(const char* ctrl, const char* screen, std::any data = {}) {
    game::CtrlRegistry::open(ctrl, std::move(data));
    for (int i = 0; i < 200 && active() != screen; ++i) advance(16);
    advance(600);
    return game::Global::navigator ? std::dynamic_pointer_cast<V>(game::Global::navigator->activeScreen()) : nullptr;
  }
  // The list cell that shows spend gift i now, if any.
  static std::shared_ptr<AccumulatedGiftItem> cellOf(const game::AccumulatedGiftView& tab, int i) {
    for (const auto& r : tab.list->activeRenderers())
      if (auto cell = std::dynamic_pointer_cast<AccumulatedGiftItem>(r))
        if (const auto* at = cell->data().as<int>(); at && *at == i) return cell;
    return nullptr;
  }
  static void tap(const std::shared_ptr<platform::Button>& b) {
    platform::Event e(platform::Button::TRIGGERED);
    b->dispatchEvent(e);
  }
  // A 643 with the spend gifts' states, the open gift's and the daily reward's, at server time now.
  void colourful(int degree, const std::vector<int>& spend, int open, int32_t now, int32_t created) {
    Body b;
    b.i8(degree);
    for (int i = 0; i < 18; ++i) b.i8(i < static_cast<int>(spend.size()) ? spend[static_cast<size_t>(i)] : 1);
    b.i8(open).i32(0).i8(5).i32(1234).i32(now).i32(created);
    dispatch(K::MsgId_ColorfulGift_AllGiftState, b.bytes());
  }
};

// The present-card state table: bought comes first, card 1 by level, the others by the recharge bits; the
// screen opens on the first card for sale, else card 1.
TEST_F(Gifts, PresentCardStatesAndTheInitialSelection) {
  struct Case {
    uint32_t flags;
    int32_t level;
    std::vector<bool> enabled;
    std::vector<const char*> labels;
    int selected;
  } cases[] = {
      {2 | 32, 30, {true, false, false, false}, {"购买", "已购买", "未激活", "未激活"}, 0},
      {0, 19, {false, false, false, false}, {"未激活", "未激活", "未激活", "未激活"}, 0},
      {0, 20, {true, false, false, false}, {"购买", "未激活", "未激活", "未激活"}, 0},
      {32, 10, {false, true, false, false}, {"未激活", "购买", "未激活", "未激活"}, 1},
      {1 | 2 | 4 | 8 | 32 | 64 | 128, 50, {false, false, false, false}, {"已购买", "已购买", "已购买", "已购买"}, 0},
      {64 | 128, 5, {false, false, true, true}, {"未激活", "未激活", "购买", "购买"}, 2},
  };
  auto& ctrl = GiveCardCtrl::getInstance();
  for (const auto& c : cases) {
    player().Player_PresentCardGetNum = c.flags;
    player().Player_Level = c.level;
    for (int i = 0; i < 4; ++i) {
      const auto s = ctrl.getBtnInfo(i);
      EXPECT_EQ(s.enabled, c.enabled[static_cast<size_t>(i)]) << c.flags << " card " << i;
      EXPECT_EQ(s.label, c.labels[static_cast<size_t>(i)]) << c.flags << " card " << i;
    }
    EXPECT_EQ(ctrl.initialSelection(), c.selected) << c.flags;
  }
}

// 742 starts the countdown in whole wall-clock seconds; 0 stops it; a late timer call takes one second only.
TEST_F(Gifts, PresentCardCountdownNeverRunsAheadOfTheWallClock) {
  dispatch(K::MsgId_PresentCard_LeftTime, Body().i32(90).bytes());
  auto& ctrl = GiveCardCtrl::getInstance();
  EXPECT_DOUBLE_EQ(ctrl.endTime(), 90000);
  advance(1000, 1000);
  EXPECT_DOUBLE_EQ(ctrl.endTime(), 89000);
  // The wall clock jumps 600 ms ahead between two calls: the next call still counts 1000 ms.
  clock->setWallMs(clock->wallMs() + 600);
  advance(1000, 1000);
  EXPECT_DOUBLE_EQ(ctrl.endTime(), 88000);
  advance(88000, 1000);
  EXPECT_DOUBLE_EQ(ctrl.endTime(), 0);
  EXPECT_FALSE(ctrl.counting());
  dispatch(K::MsgId_PresentCard_LeftTime, Body().i32(0).bytes());
  EXPECT_DOUBLE_EQ(ctrl.endTime(), 0);
  EXPECT_FALSE(ctrl.counting());
  dispatch(K::MsgId_PresentCard_MaxPay, Body().i32(300).bytes());
  EXPECT_EQ(ctrl.highDiamond(), 300);
  // A short body is dropped.
  dispatch(K::MsgId_PresentCard_MaxPay, Body().i8(1).bytes());
  EXPECT_EQ(ctrl.highDiamond(), 300);
}

// The screen through the registry: the first card for sale selected, greyed buttons for the others; diamonds
// equal to the price confirm and send 741, one less offers the recharge list.
TEST_F(Gifts, PresentCardScreenBuysWithEnoughDiamonds) {
  ASSERT_TRUE(openTown());
  player().Player_Level = 10;
  player().Player_PresentCardGetNum = 32;
  auto view = open<game::GiveCardView>("GiveCardCtrl", "GIVECARD_SCREEN");
  ASSERT_TRUE(view);
  EXPECT_EQ(view->selected(), 1);
  ASSERT_EQ(view->items().size(), 4u);
  EXPECT_TRUE(view->items()[1]->btn->touchable());
  EXPECT_FALSE(view->items()[0]->btn->touchable());
  EXPECT_NE(view->items()[0]->btn->filter(), nullptr);
  EXPECT_EQ(view->info()->values()[0]->text(), "烈焰先锋");
  const int32_t price = GiveCardCtrl::price(1);
  ASSERT_GT(price, 0);
  player().Player_Money = price - 1;
  view->items()[1]->onBuy();
  ASSERT_TRUE(game::Alert::isOpen());
  EXPECT_NE(game::Alert::message()->text().find(std::to_string(price)), std::string::npos);
  EXPECT_EQ(game::Alert::message()->text().find("烈焰先锋"), std::string::npos);
  game::Alert::close();
  player().Player_Money = price;
  view->items()[1]->onBuy();
  ASSERT_TRUE(game::Alert::isOpen());
  advance(500);
  tap(game::Alert::okButton());
  EXPECT_TRUE(got(K::MsgId_PresentCard_Get, 1));
  EXPECT_EQ(lastBody(K::MsgId_PresentCard_Get), Body().i32(1).bytes());
  // The bought flag arrives with the player update and greys the card.
  player().Player_PresentCardGetNum = 32 | 2;
  game::GameDispatcher::getInstance().dispatch(game::PlayerCtrl::UPDATE_PLAYERDATA);
  EXPECT_EQ(view->items()[1]->btn->label(), "已购买");
  EXPECT_FALSE(view->items()[1]->btn->touchable());
}

// Kind-3 flags per position, yuan texts and the kind-1 countdown texts at their boundaries.
TEST_F(Gifts, LimitedGiftDecodeYuanAndCountdownTexts) {
  const uint32_t flags = 65536 + 2 + 131072;
  EXPECT_EQ(LimitationCtrl::secondState(flags, 0), 2);
  EXPECT_EQ(LimitationCtrl::secondState(flags, 1), 3);
  EXPECT_EQ(LimitationCtrl::secondState(flags, 2), 1);
  EXPECT_EQ(LimitationCtrl::yuan(65), "6.5");
  EXPECT_EQ(LimitationCtrl::yuan(1234), "123.4");
  EXPECT_EQ(LimitationCtrl::yuan(1000), "100");
  EXPECT_EQ(LimitationCtrl::yuan(0), "0");
  struct Case {
    double ms;
    const char* text;
  } cases[] = {{(86400 + 3661) * 1000.0, "剩余1天"},
               {86400 * 1000.0, "剩余1天"},
               {86399 * 1000.0, "剩余：23:59:59"},
               {3661 * 1000.0, "剩余：01:01:01"},
               {1000, "剩余：00:00:01"},
               {0, ""},
               {-5000, ""}};
  for (const auto& c : cases) EXPECT_EQ(LimitationCtrl::countdown(c.ms), c.text) << c.ms;
}

// Cells appear only once the large picture has loaded; a 624 before that changes the model only. Kind 3 shows
// stock, stamps and hides the claim of a gift without stock; claims send 624 1-based and 628 0-based.
TEST_F(Gifts, LimitedGiftsDrawOnceThePictureLoadsAndClaim) {
  ASSERT_TRUE(openTown());
  const int32_t end = static_cast<int32_t>(clock->wallMs() / 1000) + 3661;
  game::CtrlRegistry::open("LimitationCtrl", int32_t(1));
  auto& ctrl = LimitationCtrl::getInstance();
  dispatch(K::MsgId_ServerStart_GiftLimitAccept, Body().i8(2).i8(1).i8(3).i32(end).bytes());
  if (auto early = ctrl.view()) {
    EXPECT_TRUE(early->items().empty() || early->girlLoaded());
  }
  EXPECT_EQ(game::LimitationModel::getInstance().giftLocalData[0].state, 2);
  for (int i = 0; i < 200 && active() != "LIMITATION_SCREEN"; ++i) advance(16);
  advance(600);
  auto view = ctrl.view();
  ASSERT_TRUE(view);
  ASSERT_TRUE(view->girlLoaded());
  ASSERT_EQ(view->items().size(), 4u);
  EXPECT_FALSE(view->items()[3]->visible());
  auto& first = *view->items()[0];
  EXPECT_EQ(first.titleText->text(), "累积10元即返");
  EXPECT_EQ(first.btn->label(), "可领取");
  EXPECT_EQ(view->items()[2]->btn->label(), "已领取");
  EXPECT_EQ(first.timesText->text().substr(0, std::string("剩余：").size()), "剩余：");
  EXPECT_TRUE(view->counting());
  tap(first.btn);
  EXPECT_TRUE(got(K::MsgId_ServerStart_GiftLimitAccept, 1));
  EXPECT_EQ(lastBody(K::MsgId_ServerStart_GiftLimitAccept), Body().i8(1).bytes());
  clock->setWallMs(clock->wallMs() + 3700 * 1000);
  advance(1000, 1000);
  EXPECT_EQ(first.timesText->text(), "活动结束");
  EXPECT_FALSE(view->counting());

  // Kind 3: position 0 claimable with stock, position 1 claimable without.
  player().Player_LimitGiftSecondStat = 65536 | 131072;
  dispatch(K::MsgId_SecondGift_Stat, Body().i32(10).i32(4).i32(10).i32(0).i32(10).i32(2).bytes());
  ctrl.init(3);
  advance(600);
  EXPECT_FALSE(view->counting());
  EXPECT_EQ(first.titleText->text(), "单笔50元即返");
  EXPECT_EQ(first.timesText->text(), "剩余4个");
  auto& empty = *view->items()[1];
  EXPECT_EQ(empty.timesText->text(), "剩余0个");
  EXPECT_TRUE(empty.over->visible());
  EXPECT_NE(empty.pic->filter(), nullptr);
  EXPECT_FALSE(empty.btn->visible());
  EXPECT_EQ(view->items()[2]->btn->label(), "未激活");
  EXPECT_TRUE(game::TownHooks::instance().numGiftCanGet());
  tap(first.btn);
  EXPECT_TRUE(got(K::MsgId_SecondGift_Get, 1));
  EXPECT_EQ(lastBody(K::MsgId_SecondGift_Get), Body().i8(0).bytes());
  // Only the stockless gift is claimable: no red dot.
  player().Player_LimitGiftSecondStat = 131072;
  EXPECT_FALSE(game::TownHooks::instance().numGiftCanGet());
}

// The red dot reads row 10000's prices before the screen ever opened; the stock does not count.
TEST_F(Gifts, WeekGiftRedDotAndExchange) {
  auto& town = game::TownHooks::instance();
  player().Player_WeekPoint = 99;
  EXPECT_FALSE(town.weekGiftCanGet());
  player().Player_WeekPoint = 100;
  EXPECT_TRUE(town.weekGiftCanGet());
  EXPECT_FALSE(town.weekShow());
  ASSERT_TRUE(openTown());
  dispatch(K::MsgId_WeekGift_Stat, Body().i32(5).i32(0).i32(5).i32(3).i32(5).i32(3).i32(5).i32(3).bytes());
  EXPECT_TRUE(town.weekShow());
  player().Player_WeekPoint = 200;
  auto view = open<game::WeekGiftView>("WeekGiftCtrl", "WEEK_GIFT_SCREEN");
  ASSERT_TRUE(view);
  ASSERT_EQ(view->items().size(), 4u);
  EXPECT_EQ(view->points()->text(), "积分：200");
  auto& sold = *view->items()[0];
  EXPECT_EQ(sold.stock->text(), "剩余0个");
  EXPECT_TRUE(sold.over->visible());
  EXPECT_NE(sold.pic->filter(), nullptr);
  tap(sold.btn);
  auto& equal = *view->items()[1];
  auto& dear = *view->items()[2];
  tap(dear.btn);
  ASSERT_TRUE(game::Alert::isOpen());
  game::Alert::close();
  tap(equal.btn);
  EXPECT_TRUE(got(K::MsgId_WeekGift_Get, 1));
  EXPECT_EQ(lastBody(K::MsgId_WeekGift_Get), Body().i8(1).bytes());
  // A player update while open refreshes the points.
  player().Player_WeekPoint = 50;
  game::GameDispatcher::getInstance().dispatch(game::PlayerCtrl::UPDATE_PLAYERDATA);
  EXPECT_EQ(view->points()->text(), "积分：50");
}

// The red dot around a spend gift's deadline; an ended gift in state 1 or 2 is drawn as expired.
TEST_F(Gifts, ColourfulRedDotAndSpendButtonsAroundTheDeadline) {
  const int32_t created = 1000;
  ColorfulModel::getInstance().loadLimits();
  const int32_t deadline = ColorfulModel::getInstance().accumulatedGiftData[0].time * 86400 + created;
  ASSERT_GT(deadline, created);
  colourful(1, {2}, 1, deadline - 1, created);
  EXPECT_TRUE(ColorfulCtrl::getColorfulCanGet());
  EXPECT_EQ(game::TownHooks::instance().colorfulCanGet(), ColorfulCtrl::getColorfulCanGet());
  advance(1000, 1000);
  EXPECT_FALSE(ColorfulCtrl::getColorfulCanGet());
  ColorfulModel::SpendGift g;
  g.time = 1;
  auto& m = ColorfulModel::getInstance();
  m.createOTime = 0;
  struct Case {
    int state;
    double now;
    const char* label;
    bool enabled;
    const char* time;
  } cases[] = {{1, 0, "未激活", true, "剩余时间：1天"},        {1, 86400, "已过期", false, "活动已结束"},
               {2, 86399, "可领取", true, "剩余时间：0时0分"}, {2, 86400, "已过期", false, "活动已结束"},
               {3, 0, "已领取", false, "剩余时间：1天"},       {5, 0, "待领取", false, "剩余时间：1天"}};
  for (const auto& c : cases) {
    g.state = c.state;
    const auto b = AccumulatedGiftItem::buttonOf(g, c.now);
    EXPECT_EQ(b.label, c.label) << c.state << "@" << c.now;
    EXPECT_EQ(b.enabled, c.enabled) << c.state << "@" << c.now;
    EXPECT_EQ(AccumulatedGiftItem::timeText(g, c.now), c.time) << c.state << "@" << c.now;
  }
  EXPECT_EQ(AccumulatedGiftItem::remaining(3 * 3600 + 25 * 60 + 10), "3时25分");
}

// The window opens on the open gift; claims, tabs, the refresh link's ten ticks and its restart, the spend
// list's order and the gift code's send.
TEST_F(Gifts, ColourfulWindowTabsClaimsAndCodes) {
  ASSERT_TRUE(openTown());
  const int32_t now = static_cast<int32_t>(clock->wallMs() / 1000);
  colourful(2, {1, 2, 3, 4, 5, 2}, 2, now, now - 3600);
  auto view = open<game::ColorfulView>("ColorfulCtrl", "COLORFUL_SCREEN");
  ASSERT_TRUE(view);
  auto& ctrl = ColorfulCtrl::getInstance();
  ASSERT_TRUE(ctrl.openView_());
  auto openGift = ctrl.openView_();
  EXPECT_EQ(openGift->claim->label(), "可领取");
  tap(openGift->claim);
  EXPECT_TRUE(got(K::MsgId_ColorfulGift_GainGift, 1));
  EXPECT_EQ(lastBody(K::MsgId_ColorfulGift_GainGift), Body().i8(2).i8(0).i8(0).bytes());
  colourful(2, {1, 2, 3, 4, 5, 2}, 3, now, now - 3600);
  EXPECT_EQ(openGift->claim->label(), "已领取");
  EXPECT_FALSE(openGift->claim->touchable());

  // The refresh link: 645 at each touch, red for ten seconds after the last one.
  auto link = openGift->link;
  link->press();
  EXPECT_TRUE(got(K::MsgId_ColorfulGift_UpdatePay, 1));
  EXPECT_NE(link->label()->text().find("已发送"), std::string::npos);
  advance(3000, 1000);
  link->press();
  EXPECT_TRUE(got(K::MsgId_ColorfulGift_UpdatePay, 2));
  advance(9000, 1000);
  EXPECT_TRUE(link->sent());
  advance(1000, 1000);
  EXPECT_FALSE(link->sent());
  EXPECT_NE(link->label()->text().find("请点此刷新"), std::string::npos);

  // Tab 1 then tab 3 then tab 0: each change builds a new view and drops the others.
  ctrl.changeViewTab(1);
  ASSERT_TRUE(ctrl.sevenView());
  EXPECT_FALSE(ctrl.openView_());
  EXPECT_EQ(ctrl.sevenView()->left->text(), "剩余领取次数：5次");
  tap(ctrl.sevenView()->claim);
  EXPECT_TRUE(got(K::MsgId_ColorfulGift_GainGift, 2));
  EXPECT_EQ(lastBody(K::MsgId_ColorfulGift_GainGift), Body().i8(0).i8(0).i8(0).bytes());

  ctrl.changeViewTab(2);
  auto spend = ctrl.accumulatedView();
  ASSERT_TRUE(spend);
  std::vector<int> order = game::AccumulatedGiftView::order(ColorfulModel::getInstance().accumulatedGiftData);
  // Claimable first (indexes 1 and 5), then not activated, then expired, claimed, waiting.
  EXPECT_EQ(order[0], 1);
  EXPECT_EQ(order[1], 5);
  EXPECT_EQ(order[15], 3);
  EXPECT_EQ(order[16], 2);
  EXPECT_EQ(order[17], 4);
  EXPECT_EQ(spend->spend->text(), "您当前消费的钻石为：1234");

  ctrl.changeViewTab(3);
  auto code = ctrl.exchangeView();
  ASSERT_TRUE(code);
  code->send();
  advance(100);
  EXPECT_EQ(server.count(K::MsgId_ActiveCode_Active), 0u);
  code->input->setText("DEV2026abc");
  code->send();
  EXPECT_TRUE(got(K::MsgId_ActiveCode_Active, 1));
  EXPECT_EQ(code->input->text(), "");
  game::Order expected;
  expected.writeLength("DEV2026abc");
  EXPECT_EQ(lastBody(K::MsgId_ActiveCode_Active), Bytes(expected.bytes().begin(), expected.bytes().end()));
  ctrl.changeViewTab(0);
  EXPECT_TRUE(ctrl.openView_());
  EXPECT_FALSE(ctrl.exchangeView());
}

// On the open spend-gift tab: a claimable gift whose deadline passes turns to ended at the next clock tick; a
// gift not yet activated shows the toast of the time left and sends nothing; a claim sends 644 kind 1 with the
// record's index and the list rebuilt by the next 643 keeps its scroll position.
TEST_F(Gifts, SpendGiftsOnTheOpenTab) {
  ASSERT_TRUE(openTown());
  ColorfulModel::getInstance().loadLimits();
  const int32_t days = ColorfulModel::getInstance().accumulatedGiftData[0].time;
  const int32_t now = static_cast<int32_t>(clock->wallMs() / 1000);
  const int32_t created = now - days * 86400 + 2;  // gift 0 ends in 2 s
  colourful(1, {2, 1, 2}, 1, now, created);
  auto view = open<game::ColorfulView>("ColorfulCtrl", "COLORFUL_SCREEN");
  ASSERT_TRUE(view);
  auto& ctrl = ColorfulCtrl::getInstance();
  ctrl.changeViewTab(2);
  auto tab = ctrl.accumulatedView();
  ASSERT_TRUE(tab);
  advance(100);
  auto ending = cellOf(*tab, 0), waiting = cellOf(*tab, 1);
  ASSERT_TRUE(ending && waiting);
  EXPECT_EQ(ending->btn->label(), "可领取");
  advance(3000, 1000);
  EXPECT_EQ(ending->time->text(), "活动已结束");
  EXPECT_EQ(ending->btn->label(), "已过期");
  EXPECT_FALSE(ending->btn->touchable());

  const size_t sent = server.count(K::MsgId_ColorfulGift_GainGift);
  waiting->press();
  advance(100);
  EXPECT_EQ(server.count(K::MsgId_ColorfulGift_GainGift), sent);
  const auto& box = game::MessageCtrl::getInstance().messageBox();
  ASSERT_TRUE(box);
  bool toast = false;
  for (const auto& m : box->shown()) toast = toast || m.find("内充值") != std::string::npos;
  for (const auto& m : box->queue()) toast = toast || m.find("内充值") != std::string::npos;
  EXPECT_TRUE(toast);

  tab->list->setVerticalScrollPosition(148);
  advance(50);
  auto claimable = cellOf(*tab, 2);
  ASSERT_TRUE(claimable);
  claimable->press();
  EXPECT_TRUE(got(K::MsgId_ColorfulGift_GainGift, sent + 1));
  EXPECT_EQ(lastBody(K::MsgId_ColorfulGift_GainGift), Body().i8(1).i8(2).i8(0).bytes());
  EXPECT_DOUBLE_EQ(ColorfulModel::getInstance().accType, 148);
  colourful(1, {2, 1, 3}, 1, now + 3, created);
  EXPECT_DOUBLE_EQ(tab->list->verticalScrollPosition(), 148);
}

}  // namespace
}  // namespace shoptest
