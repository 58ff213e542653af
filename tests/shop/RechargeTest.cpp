#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "login/LoginHooks.h"
#include "platform/display/TouchEvent.h"
#include "session/SessionHooks.h"
#include "session/net/MsgKey.h"
#include "shop/pay/PayBuyItemDialog.h"
#include "shop/pay/PayCtrl.h"
#include "shop/pay/PayListItem.h"
#include "shop/pay/PayView.h"
#include "social/SocialHooks.h"

namespace shoptest {
namespace {

using game::PayCtrl;
using game::PayView;
using K = game::MsgKey;

class Recharge : public ShopFixture {
 protected:
  void SetUp() override {
    ShopFixture::SetUp();
    sdk = useScriptedSDK();
    ASSERT_TRUE(openTown());
  }
  std::shared_ptr<PayView> openList() {
    game::SessionHooks::fire(game::SessionHooks::instance().payforweb);
    advance(16);
    return PayCtrl::getInstance().view();
  }
  static const game::PayProduct& option(int n) { return PayCtrl::PAY_OPTIONS[static_cast<size_t>(n - 1)]; }
  void touchBegin(const std::shared_ptr<platform::DisplayObject>& o) {
    auto b = o->getBounds(&stage());
    touch(7, platform::TouchPhase::Began, b.x + b.width / 2, b.y + b.height / 2);
    touch(7, platform::TouchPhase::Ended, b.x + b.width / 2, b.y + b.height / 2);
  }
  std::shared_ptr<ScriptedSDK> sdk;
};

TEST(RechargeOptions, TheNineOptionsAndTheTotalLine) {
  ASSERT_EQ(PayCtrl::PAY_OPTIONS.size(), 9u);
  EXPECT_EQ(PayCtrl::PAY_OPTIONS[0].productid, "com.karvex.quor.coin_6180");
  EXPECT_EQ(PayCtrl::PAY_OPTIONS[0].plus, 927);
  EXPECT_EQ(PayCtrl::PAY_OPTIONS[8].title, "60钻石");
  const std::pair<int64_t, const char*> totals[] = {{65, "您已累积充值：6.5 元"},
                                                    {60, "您已累积充值：6 元"},
                                                    {0, "您已累积充值：0 元"},
                                                    {61805, "您已累积充值：6180.5 元"}};
  for (const auto& [pay, text] : totals) EXPECT_EQ(PayView::totalText(pay), text);
  EXPECT_EQ(game::PayBuyItemDialog::lineText(PayCtrl::PAY_OPTIONS[8]),
            "充值<font color='#fff000'>6</font>,你将获得<font color='#fff000'>62</font>钻石<br/>        "
            "<font color='#fff000'>(60 + 1 X 2)</font>");
  EXPECT_EQ(game::PayListItem::plusText(PayCtrl::PAY_OPTIONS[0]), "另送 <font size='+2'>927</font> 钻石");
  EXPECT_EQ(game::PayListItem::plusText(game::PayProduct{}), "");
}

// The list opens over the town, shows the total last received and the nine options; the wiring hands the option
// table to the channel adapters and the chat's purchases to the list's hand-off.
TEST_F(Recharge, TheListShowsTheTotalAndTheNineOptions) {
  player().Player_Pay = 65;
  auto view = openList();
  ASSERT_TRUE(view);
  EXPECT_EQ(view->parent(), town().get());
  EXPECT_EQ(view->totalLine()->text(), "您已累积充值：6.5 元");
  EXPECT_EQ(view->list()->dataProvider()->length(), 9);
  EXPECT_FALSE(view->getBackBtn());
  EXPECT_TRUE(view->getCloseBtn());
  // Opening it again keeps the one view, on top.
  EXPECT_EQ(openList(), view);
  EXPECT_EQ(game::LoginHooks::instance().payOptions().size(), 9u);
  game::SocialHooks::instance().buyItem(option(5));
  EXPECT_EQ(sdk->paid, (std::vector<int32_t>{108}));
  // Its close button removes it; the next open builds a new one.
  platform::Event tap(platform::Button::TRIGGERED);
  view->getCloseBtn()->dispatchEvent(tap);
  EXPECT_FALSE(PayCtrl::getInstance().view());
  auto again = openList();
  EXPECT_NE(again, view);
}

// With nothing paid a row opens the dialog: one line and the blue button for the top option or one whose bonus
// is no smaller; the top option's red line above the chosen one otherwise. Each button pays its option once.
TEST_F(Recharge, TheFirstRechargeDialogOffersTheTopOption) {
  player().Player_Pay = 0;
  auto view = openList();
  ASSERT_TRUE(view);
  struct Case {
    int option;
    bool red;  // which button is pressed
    bool twoLines;
    std::vector<int32_t> paid;
  } cases[] = {{9, true, true, {618}}, {9, false, true, {6}}, {1, false, false, {618}}};
  for (const auto& c : cases) {
    sdk->paid.clear();
    PayCtrl::getInstance().showBuyItem(option(c.option));
    auto d = view->dialog();
    ASSERT_TRUE(d) << c.option;
    EXPECT_EQ(d->redButton()->visible(), c.twoLines);
    EXPECT_EQ(d->blueButton()->label(), "充" + std::to_string(option(c.option).money));
    EXPECT_DOUBLE_EQ(d->blueButton()->y(),
                     c.twoLines ? game::PayBuyItemDialog::LOWER_Y : game::PayBuyItemDialog::UPPER_Y);
    if (c.twoLines) {
      EXPECT_EQ(d->redButton()->label(), "充618");
    }
    EXPECT_TRUE(sdk->paid.empty());
    platform::Event tap(platform::Button::TRIGGERED);
    (c.red ? d->redButton() : d->blueButton())->dispatchEvent(tap);
    EXPECT_EQ(sdk->paid, c.paid);
    EXPECT_FALSE(view->dialog());
  }
  // The close button buys nothing.
  PayCtrl::getInstance().showBuyItem(option(3));
  platform::Event tap(platform::Button::TRIGGERED);
  sdk->paid.clear();
  view->dialog()->closeButton()->dispatchEvent(tap);
  EXPECT_TRUE(sdk->paid.empty());
  EXPECT_FALSE(view->dialog());
  // Once something is paid a row goes straight to the adapter.
  player().Player_Pay = 1;
  PayCtrl::getInstance().showBuyItem(option(9));
  EXPECT_FALSE(view->dialog());
  EXPECT_EQ(sdk->paid, (std::vector<int32_t>{6}));
}

// Each adapter event re-reads the total seven times 2 s apart, a new event restarting the series; nothing but the
// server's update changes the total.
TEST_F(Recharge, TheTotalIsReReadAfterTheAdapterReturns) {
  player().Player_Pay = 0;
  auto view = openList();
  ASSERT_TRUE(view);
  sdk->raise(game::LoginSDKEvent::PAY_RESULT_OK);
  EXPECT_EQ(view->totalLine()->text(), "您已累积充值：0 元");
  advance(2000);
  advance(2000);
  EXPECT_EQ(view->totalWrites(), 2);
  advance(1000);
  sdk->raise(game::LoginSDKEvent::PAYVIEW_CLOSED);
  for (int i = 0; i < 10; ++i) advance(2000);
  EXPECT_EQ(view->totalWrites(), 9);
  EXPECT_FALSE(view->rereading());
  EXPECT_EQ(view->totalLine()->text(), "您已累积充值：0 元");
  // The server's update arrives: the next series shows it.
  player().Player_Pay = 1200;
  sdk->raise(game::LoginSDKEvent::PAYVIEW_CLOSED);
  advance(2000);
  EXPECT_EQ(view->totalLine()->text(), "您已累积充值：120 元");
}

// The link stops a running series, asks for a re-read (645) and comes back after 5 s.
TEST_F(Recharge, TheRefreshLinkSends645AndResets) {
  auto view = openList();
  ASSERT_TRUE(view);
  sdk->raise(game::LoginSDKEvent::PAY_RESULT_OK);
  advance(2000);
  touchBegin(view->link());
  EXPECT_FALSE(view->rereading());
  EXPECT_TRUE(got(K::MsgId_ColorfulGift_UpdatePay, 1));
  EXPECT_EQ(view->link()->color(), PayView::RED);
  advance(4900);
  EXPECT_EQ(view->link()->color(), PayView::RED);
  advance(200);
  EXPECT_EQ(view->link()->color(), PayView::GREEN);
  EXPECT_EQ(view->totalWrites(), 1);
}

// The list goes with the screen under it: its timers and adapter listeners with it.
TEST_F(Recharge, LeavingTheScreenDisposesTheList) {
  auto view = openList();
  ASSERT_TRUE(view);
  sdk->raise(game::LoginSDKEvent::PAY_RESULT_OK);
  leaveTown();
  EXPECT_FALSE(PayCtrl::getInstance().view());
  EXPECT_FALSE(view->rereading());
  EXPECT_FALSE(sdk->hasEventListener(game::LoginSDKEvent::PAY_RESULT_OK));
}

}  // namespace
}  // namespace shoptest
