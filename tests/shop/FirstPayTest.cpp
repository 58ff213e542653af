#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "session/net/MsgKey.h"
#include "shell/resources/CacheMgr.h"
#include "shell/screens/CtrlRegistry.h"
#include "shop/firstpay/FirstPayCtrl.h"
#include "shop/firstpay/FirstPayView.h"
#include "shop/gift/FirstPayModel.h"
#include "shop/gift/LimitationModel.h"
#include "shop/gift/WeekGiftModel.h"
#include "shop/pay/PayCtrl.h"
#include "shop/pay/PayView.h"
#include "town/TownHooks.h"
#include "uikit/icons/Avatar.h"

namespace shoptest {
namespace {

using game::FirstPayCtrl;
using game::FirstPayView;
using K = game::MsgKey;

class FirstPay : public ShopFixture {
 protected:
  std::shared_ptr<FirstPayView> open() {
    game::CtrlRegistry::open("FirstPayCtrl");
    for (int i = 0; i < 200 && active() != "FIRST_PAY_SCREEN"; ++i) advance(16);
    advance(600);
    return game::Global::navigator ? std::dynamic_pointer_cast<FirstPayView>(game::Global::navigator->activeScreen())
                                   : nullptr;
  }
  void state(int s) { dispatch(K::MsgId_ColorfulGift_SynFirState, Body().i8(s).bytes()); }
};

// The claim button by state: claimable only in state 2; the town's two tests follow the same state.
TEST_F(FirstPay, TheClaimButtonAndTheTownTestsFollowTheState) {
  ASSERT_TRUE(openTown());
  auto view = open();
  ASSERT_TRUE(view);
  auto& town = game::TownHooks::instance();
  struct Case {
    int state;
    const char* label;
    bool touchable, canGet, isGet;
  } cases[] = {{3, "已领取", false, false, true},
               {1, "领取礼包", false, false, false},
               {2, "领取礼包", true, true, false},
               {4, "已领取", false, false, true}};
  for (const auto& c : cases) {
    state(c.state);
    EXPECT_EQ(view->claimButton()->label(), c.label) << c.state;
    EXPECT_EQ(view->claimButton()->touchable(), c.touchable) << c.state;
    EXPECT_EQ(view->claimButton()->filter() == nullptr, c.touchable) << c.state;
    EXPECT_EQ(town.firstPayCanGet(), c.canGet) << c.state;
    EXPECT_EQ(town.firstPayIsGet(), c.isGet) << c.state;
  }
  // Only a claimable gift is claimed.
  state(1);
  platform::Event tap(platform::Button::TRIGGERED);
  view->claimButton()->dispatchEvent(tap);
  state(2);
  view->claimButton()->dispatchEvent(tap);
  EXPECT_TRUE(got(K::MsgId_ColorfulGift_GainFir, 1));
}

// Gift 1048's rewards (currencies, then slots 2 to 5), card 30039, the goddess picture requested under one name
// and given back under it; the pay button opens the recharge list over the screen.
TEST_F(FirstPay, TheScreenShowsTheGiftAndLeadsToTheRechargeList) {
  ASSERT_TRUE(openTown());
  auto view = open();
  ASSERT_TRUE(view);
  std::vector<int32_t> ids;
  for (const auto& r : view->rewards()) ids.push_back(r->id);
  EXPECT_EQ(ids, (std::vector<int32_t>{10004, 10001, 10005, 20101, 20102}));
  EXPECT_EQ(view->goddessRequest(), "god_goddess_1_di");
  auto* node = game::CacheMgr::getInstance().node("god_goddess_1_di");
  ASSERT_TRUE(node);
  platform::Event tap(platform::Button::TRIGGERED);
  view->payButton()->dispatchEvent(tap);
  auto list = game::PayCtrl::getInstance().view();
  ASSERT_TRUE(list);
  EXPECT_EQ(list->parent(), view.get());
  // Leaving gives the picture back; the controller is new after its screen went.
  FirstPayCtrl* before = &FirstPayCtrl::getInstance();
  ASSERT_TRUE(openTown());
  EXPECT_FALSE(FirstPayCtrl::exists());
  auto* left = game::CacheMgr::getInstance().node("god_goddess_1_di");
  EXPECT_TRUE(!left || left->_ref() == 0);
  auto again = open();
  ASSERT_TRUE(again);
  state(2);
  EXPECT_TRUE(again->claimButton()->touchable());
  (void)before;
}

// The seven other gift queries the town asks.
TEST_F(FirstPay, TheTownsGiftQueries) {
  auto& town = game::TownHooks::instance();
  EXPECT_FALSE(town.weekShow());
  dispatch(K::MsgId_WeekGift_Stat, Body().i32(9).i32(1).i32(9).i32(0).i32(9).i32(0).i32(9).i32(0).bytes());
  EXPECT_TRUE(town.weekShow());
  player().Player_WeekPoint = 99;
  EXPECT_FALSE(town.weekGiftCanGet());
  player().Player_WeekPoint = 100;
  EXPECT_TRUE(town.weekGiftCanGet());
  dispatch(K::MsgId_SecondGift_Stat, Body().i32(10).i32(0).i32(10).i32(3).i32(10).i32(0).bytes());
  EXPECT_EQ(town.limitSurplus(), 3);
  // Gift 1 is activated (bit 17) and not claimed (bit 1 clear), with stock.
  player().Player_LimitGiftSecondStat = 65536u << 1;
  EXPECT_TRUE(town.numGiftCanGet());
  player().Player_LimitGiftSecondStat = (65536u << 1) | 2u;
  EXPECT_FALSE(town.numGiftCanGet());
  dispatch(K::MsgId_ServerStart_GiftLimitAccept, Body().i8(1).i8(2).i8(1).i32(1900000000).bytes());
  EXPECT_TRUE(town.timeGiftCanGet());
  EXPECT_DOUBLE_EQ(town.limitEndTime(), 1900000000);
  EXPECT_FALSE(town.colorfulCanGet());
  Body b;
  b.i8(1);
  for (int i = 0; i < 18; ++i) b.i8(i == 0 ? 2 : 1);
  b.i8(1).i32(0).i8(7).i32(0).i32(2000).i32(1000);
  dispatch(K::MsgId_ColorfulGift_AllGiftState, b.bytes());
  EXPECT_TRUE(town.colorfulCanGet());  // spend gift 0 before its deadline
}

}  // namespace
}  // namespace shoptest
