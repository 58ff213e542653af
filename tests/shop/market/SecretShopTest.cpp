#include <gtest/gtest.h>

#include "../ShopFixture.h"
#include "cards/CardsHooks.h"
#include "cards/ShopOpenData.h"
#include "session/models/ItemPartModen.h"
#include "session/models/ModenManager.h"
#include "session/net/MsgKey.h"
#include "session/records/Item.h"
#include "session/records/PlayerCtrl.h"
#include "shell/screens/CtrlRegistry.h"
#include "shell/screens/ScreenManager.h"
#include "shop/data/ShopPartManager.h"
#include "shop/market/PendingMailPrompt.h"
#include "shop/market/SecretShopCtrl.h"
#include "shop/market/SecretShopItem.h"
#include "shop/market/SecretShopView.h"
#include "shop/market/ShopClass.h"
#include "shop/market/ShopMainScreen.h"
#include "social/mail/MailModel.h"
#include "social/mail/MailWiring.h"
#include "town/DidaModel.h"
#include "uikit/alert/Alert.h"
#include "uikit/settings/SystemCtrl.h"

namespace shoptest {
namespace {

using game::Alert;
using game::SecretShopCtrl;
using game::SecretShopView;
using K = game::MsgKey;

// The secret-shop list: ms left, list kind, nine row ids and their bought flags.
Bytes secretList(int32_t ms, int kind, std::vector<int32_t> ids, std::vector<int> bought = {}) {
  Body b;
  b.i32(ms).i8(kind);
  for (int32_t id : ids) b.i32(id);
  for (size_t i = 0; i < ids.size(); ++i) b.i8(i < bought.size() ? bought[i] : 0);
  return b.bytes();
}

const std::vector<int32_t> kRows = {1, 2, 3, 4, 5, 6, 7, 8, 9};

TEST(SecretShopTexts, CountdownShortageTabsAndTheMailPrompt) {
  EXPECT_EQ(SecretShopView::countdownText(0), "刷新时间：00:00:00");
  EXPECT_EQ(SecretShopView::countdownText(3723999), "刷新时间：01:02:03");
  EXPECT_EQ(SecretShopView::countdownText(-5), "刷新时间：00:00:00");
  EXPECT_EQ(SecretShopView::shortageText(2), "{item}20801{/item}数量不足，缺少2个，是否购买？");
  // The stamina warning only above 60000.
  EXPECT_EQ(game::PendingMailPrompt::text(60000), "您已购买成功，是否立即提取？");
  EXPECT_NE(game::PendingMailPrompt::text(60001).find("体力若超6万"), std::string::npos);
  game::ShopOpenData zero, badge;
  zero.shopindex = 0;
  badge.shopindex = 2;
  const std::pair<std::any, int32_t> tabs[] = {
      {std::any(), 0},           {std::any(int32_t(0)), 0}, {std::any(int32_t(1)), 1}, {std::any(int32_t(2)), 2},
      {std::any(int32_t(3)), 0}, {std::any(zero), 0},       {std::any(badge), 2},      {std::any(std::string("1")), 0}};
  for (const auto& [data, tab] : tabs) EXPECT_EQ(SecretShopCtrl::tabOf(data), tab);
}

class SecretShop : public ShopFixture {
 protected:
  void SetUp() override {
    ShopFixture::SetUp();
    game::MailWiring::install();
    record("ShortcutBuyCtrl");
    record("TeamSelectCtrl");
    game::MailModel::getInstance().mailNeedOpen.clear();
    SecretShopCtrl::logV = 0;
    ASSERT_TRUE(openTown());
  }
  std::shared_ptr<game::ShopMainScreen> screen() const {
    return game::Global::navigator
               ? std::dynamic_pointer_cast<game::ShopMainScreen>(game::Global::navigator->activeScreen())
               : nullptr;
  }
  std::shared_ptr<SecretShopView> openShop(std::any data = int32_t(0)) {
    game::CtrlRegistry::open("SecretShopCtrl", std::move(data));
    for (int i = 0; i < 200 && !screen(); ++i) advance(16);
    advance(600);
    return screen() ? screen()->shopView() : nullptr;
  }
  std::shared_ptr<game::SecretShopItem> cell(const std::shared_ptr<SecretShopView>& v, int i) {
    return std::dynamic_pointer_cast<game::SecretShopItem>(v->grid()->itemRendererAt(i));
  }
  void pressOk() {
    ASSERT_TRUE(Alert::isOpen());
    press(Alert::okButton());
    advance(400);
  }
};

// Every open asks for the list and the sales counts; the list fills the grid and the countdown; before any list
// the grid is empty, the countdown reads zero and the refresh buttons do nothing.
TEST_F(SecretShop, EveryOpenAsksForTheListAndTheListFillsTheGrid) {
  auto view = openShop();
  ASSERT_TRUE(view);
  EXPECT_EQ(active(), game::ScreenManager::SHOP_SCREEN);
  EXPECT_TRUE(got(K::MsgId_Shop_RequestSecretShop, 1));
  EXPECT_TRUE(got(K::MsgId_Gift_Sales, 1));
  EXPECT_FALSE(screen()->getCloseBtn());
  EXPECT_EQ(view->grid()->dataProvider()->length(), 0);
  EXPECT_EQ(view->countdown()->text(), "刷新时间：00:00:00");
  view->refresh(0);
  EXPECT_FALSE(Alert::isOpen());
  EXPECT_EQ(view->tabBar()->numTabs(), 1);
  EXPECT_FALSE(screen()->getBadgeTabBtn()->first) << "one tab: no badge tab to point at";

  dispatch(K::MsgId_Shop_UpdateSecretShop, secretList(3723000, 0, kRows, {0, 1}));
  advance(16);
  EXPECT_EQ(view->grid()->dataProvider()->length(), 9);
  EXPECT_EQ(view->countdown()->text(), "刷新时间：01:02:03");
  auto bought = cell(view, 1);
  ASSERT_TRUE(bought);
  EXPECT_FALSE(bought->touchable());
  EXPECT_FALSE(bought->blinking());
  auto open = cell(view, 0);
  EXPECT_TRUE(open->touchable());
  EXPECT_TRUE(open->blinking());
  EXPECT_EQ(open->typeLabel()->text(), "类型：物品");
  EXPECT_EQ(open->priceLabel()->text(), "5000");
  EXPECT_EQ(cell(view, 2)->typeLabel()->text(), "类型：卡牌");

  // Opening again while shown still asks.
  game::CtrlRegistry::open("SecretShopCtrl", int32_t(0));
  advance(16);
  EXPECT_TRUE(got(K::MsgId_Shop_RequestSecretShop, 2));
  EXPECT_TRUE(got(K::MsgId_Gift_Sales, 2));
}

// A diamond price the player opted out of confirming is bought at once; gold always asks; 242 carries the list
// kind; a senior list shows its own counts and prices.
TEST_F(SecretShop, SlotsBuyWithAndWithoutConfirmation) {
  auto view = openShop();
  ASSERT_TRUE(view);
  game::SystemCtrl::getInstance().setPromptOne(true);  // no dialog up to 100 diamonds
  dispatch(K::MsgId_Shop_UpdateSecretShop, secretList(60000, 0, kRows));
  advance(16);
  cell(view, 1)->buy();  // row 2: 70 diamonds
  EXPECT_FALSE(Alert::isOpen());
  ASSERT_TRUE(got(K::MsgId_Shop_BuyBySecretShop, 1));
  EXPECT_EQ(lastBody(K::MsgId_Shop_BuyBySecretShop), Body().i32(2).i32(1).i8(0).bytes());

  cell(view, 0)->buy();  // row 1: gold
  EXPECT_TRUE(Alert::isOpen());
  EXPECT_EQ(game::SecretShopItem::confirmText(*cell(view, 0)->slot(), 0),
            "购买【{item}20102{/item}】将消耗<font color='#1de835'>5000金币</font>，是否确认？");
  pressOk();
  ASSERT_TRUE(got(K::MsgId_Shop_BuyBySecretShop, 2));
  EXPECT_EQ(lastBody(K::MsgId_Shop_BuyBySecretShop), Body().i32(1).i32(0).i8(0).bytes());

  dispatch(K::MsgId_Shop_UpdateSecretShop, secretList(60000, 1, kRows));
  advance(16);
  EXPECT_EQ(cell(view, 1)->priceLabel()->text(), "60");
  cell(view, 2)->buy();  // row 3: a card for 12000 gold in the senior list
  EXPECT_EQ(game::SecretShopItem::confirmText(*cell(view, 2)->slot(), 1),
            "购买【{card}1109{/card}】将消耗<font color='#1de835'>12000金币</font>，是否确认？");
  pressOk();
  ASSERT_TRUE(got(K::MsgId_Shop_BuyBySecretShop, 3));
  EXPECT_EQ(lastBody(K::MsgId_Shop_BuyBySecretShop), Body().i32(3).i32(2).i8(1).bytes());
}

// The refresh asks first; with stones short the second dialog names the missing count and detours to quick-buy
// kind 15; with stones enough 243 goes out. The senior button opens at 5000 recharged.
TEST_F(SecretShop, RefreshChecksStonesAndTheSeniorThreshold) {
  auto view = openShop();
  ASSERT_TRUE(view);
  dispatch(K::MsgId_Shop_UpdateSecretShop, secretList(60000, 0, kRows));
  advance(16);
  player().Player_Pay = 4999;
  game::GameDispatcher::getInstance().dispatchEventWith(game::PlayerCtrl::UPDATE_PLAYERDATA);
  EXPECT_FALSE(view->seniorButton()->isEnabled());
  player().Player_Pay = 5000;
  game::GameDispatcher::getInstance().dispatchEventWith(game::PlayerCtrl::UPDATE_PLAYERDATA);
  EXPECT_TRUE(view->seniorButton()->isEnabled());

  view->refresh(0);  // costs 1 stone, none held
  pressOk();
  ASSERT_TRUE(Alert::isOpen()) << "the shortage question";
  pressOk();
  ASSERT_FALSE(opened.empty());
  EXPECT_EQ(opened.back(), "ShortcutBuyCtrl:15");
  EXPECT_EQ(server.count(K::MsgId_Shop_ResetSecretShop), 0u);

  // Five stones held: the senior refresh (3 stones) goes out.
  game::ModenManager::getInstance().initItemPartModen().setItemList({std::make_shared<game::Item>(20801, 5)});
  advance(16);
  EXPECT_EQ(view->stoneCounter()->text(), "5");
  view->refresh(1);
  pressOk();
  ASSERT_TRUE(got(K::MsgId_Shop_ResetSecretShop, 1));
  EXPECT_EQ(lastBody(K::MsgId_Shop_ResetSecretShop), Body().i32(1).i8(1).bytes());
}

// Under a second left an open shop posts the notice and asks again at once.
TEST_F(SecretShop, TheRenewalAtZeroAsksAgainAndPostsANotice) {
  auto view = openShop();
  ASSERT_TRUE(view);
  ASSERT_TRUE(got(K::MsgId_Shop_RequestSecretShop, 1));
  const size_t notices = game::DidaModel::getInstance().notices().size();
  dispatch(K::MsgId_Shop_UpdateSecretShop, secretList(500, 0, kRows));
  advance(16);
  EXPECT_TRUE(got(K::MsgId_Shop_RequestSecretShop, 2));
  ASSERT_EQ(game::DidaModel::getInstance().notices().size(), notices + 1);
  EXPECT_EQ(game::DidaModel::getInstance().notices().front().didaObject, SecretShopView::NOTICE_TEXT);
}

// Back: the caller's callback first, then the remembered controller, else the town; leaving with mails waiting
// offers to claim them.
TEST_F(SecretShop, BackReturnsToEachCallerAndLeavingOffersTheMails) {
  std::vector<std::any> seen;
  game::ShopOpenData data;
  data.callback = [&seen](const std::vector<std::any>& params) { seen = params; };
  data.callbackparams = {std::any(int32_t(7))};
  game::CardsHooks::instance().shopPreScreen("TeamSelectCtrl", std::any(int32_t(3)));
  ASSERT_TRUE(openShop(data));
  screen()->onBack();
  ASSERT_EQ(seen.size(), 1u) << "the callback wins over a remembered controller";
  EXPECT_EQ(std::any_cast<int32_t>(seen[0]), 7);

  openShop(int32_t(0));
  game::MailModel::getInstance().mailNeedOpen = {11, 12};
  SecretShopCtrl::getInstance().preScreen("TeamSelectCtrl", std::any(int32_t(3)));
  screen()->onBack();
  ASSERT_FALSE(opened.empty());
  EXPECT_EQ(opened.back(), "TeamSelectCtrl:3");
  EXPECT_FALSE(Alert::isOpen()) << "asked only when the frame goes";
  // The recorded controller opens nothing here; leave for the town.
  game::ScreenManager::getInstance().gotoMainScene();
  for (int i = 0; i < 100 && screen(); ++i) advance(16);
  advance(600);
  ASSERT_TRUE(Alert::isOpen()) << "the shop was left with mails waiting";
  pressOk();
  EXPECT_TRUE(got(K::MsgId_Mail_GetPrize, 2));
  EXPECT_TRUE(game::MailModel::getInstance().mailNeedOpen.empty());
}

TEST_F(SecretShop, WithoutACallerBackGoesToTheTown) {
  ASSERT_TRUE(openShop(int32_t(0)));
  screen()->onBack();
  for (int i = 0; i < 100 && !town(); ++i) advance(16);
  EXPECT_TRUE(town());
  EXPECT_FALSE(Alert::isOpen()) << "no mails waiting, no question";
}

}  // namespace
}  // namespace shoptest
