/*
 * Drives the diamond shop through a real town session: coefficient prices, the tabs, the purchase
 * flow and the gift packs. The first test calls the cell class's static rules on bare Player
 * objects, while the others open the shop as tab 1 of the secret-shop frame and read the cells
 * back from its lists. Data flows from the player record and the shop manager into cells when the
 * view rebuilds, so the tests change a field, raise a player update, then look the cell up again.
 * Static state (the gold-mode flag and the remembered scroll position) outlives a test and is
 * reset by the fixture.
 */
#include <gtest/gtest.h>

#include "../ShopFixture.h"
#include "platform/controls/ListCollection.h"
#include "session/net/MsgKey.h"
#include "session/records/PlayerCtrl.h"
#include "shell/config/GameConfig.h"
#include "shell/screens/CtrlRegistry.h"
#include "shop/data/ShopPartManager.h"
#include "shop/market/DiamondShopItem.h"
#include "shop/market/DiamondShopView.h"
#include "shop/market/GiftShopItem.h"
#include "shop/market/SecretShopCtrl.h"
#include "shop/market/SecretShopView.h"
#include "shop/market/ShopMainScreen.h"
#include "shop/market/TseriesItem.h"
#include "tables/info/GiftShopInfo.h"
#include "uikit/alert/Alert.h"
#include "uikit/settings/SystemCtrl.h"

namespace shoptest {
namespace {

using game::DiamondShopItem;
using game::DiamondShopView;
using game::GiftShopItem;
using K = game::MsgKey;
using Row = game::ShopPartManager::DiamondRow;

// Returns a copy, so the caller holds nothing inside the manager's list. An unknown id records a
// failure without stopping the test, which then goes on with an empty row; the message names the
// id to blame for the mismatches that follow.
Row rowOf(const std::string& id) {
  for (const auto& r : game::ShopPartManager::getInstance().diamondShopList().diamondInfo)
    if (r.id == id) return r;
  ADD_FAILURE() << "no diamond row " << id;
  return {};
}

// Fixture for a shop opened over the town. It clears gold mode on both sides of a test, because
// the flag decides which rows are listed and how packs are priced.
class DiamondShop : public ShopFixture {
 protected:
  void SetUp() override {
    ShopFixture::SetUp();
    game::GameConfig::ISNEEDCHANGE = false;
    // A scroll position left by an earlier purchase would be applied to this test's first rebuild,
    // so the list would not start at the top.
    game::SecretShopCtrl::logV = 0;
    ASSERT_TRUE(openTown());
  }
  void TearDown() override {
    // Runs even after a failed ASSERT has cut the test short, so gold mode cannot leak into the
    // next one.
    game::GameConfig::ISNEEDCHANGE = false;
    ShopFixture::TearDown();
  }
  std::shared_ptr<game::ShopMainScreen> screen() const {
    return game::Global::navigator
               ? std::dynamic_pointer_cast<game::ShopMainScreen>(game::Global::navigator->activeScreen())
               : nullptr;
  }
  // Opening is asynchronous: frames of 16 ms are run until the shop is the active screen, for at
  // most 200 frames (3.2 s), then another second lets it settle. Gives null when the screen never
  // came or hosts a different view, so callers assert on the result.
  std::shared_ptr<DiamondShopView> openDiamonds() {
    game::CtrlRegistry::open("SecretShopCtrl", int32_t(1));
    for (int i = 0; i < 200 && !screen(); ++i) advance(16);
    advance(1000);
    return screen() ? std::dynamic_pointer_cast<DiamondShopView>(screen()->shopView()->hosted()) : nullptr;
  }
  // The extra frame lets the view finish the switch before the test reads its lists.
  void selectTab(const std::shared_ptr<DiamondShopView>& v, int tab) {
    v->tabBar()->setSelectedIndex(tab);
    advance(16);
  }
  template <class Cell>
  std::shared_ptr<Cell> cell(const std::shared_ptr<platform::List>& list, int i) {
    return std::dynamic_pointer_cast<Cell>(list->itemRendererAt(i));
  }
  // Finds the id's index in the manager's rows and takes the cell at that same index, so it
  // depends on the view listing the rows in the manager's order. Null means the id is not among
  // the rows or has no cell there.
  std::shared_ptr<DiamondShopItem> purchase(const std::shared_ptr<DiamondShopView>& v, const std::string& id) {
    const auto& rows = game::ShopPartManager::getInstance().diamondShopList().diamondInfo;
    for (size_t i = 0; i < rows.size(); ++i)
      if (rows[i].id == id) return cell<DiamondShopItem>(v->purchaseList(), static_cast<int>(i));
    return nullptr;
  }
  // The cell of that pack, scrolled into view.
  std::shared_ptr<GiftShopItem> pack(const std::shared_ptr<DiamondShopView>& v, int64_t giftId) {
    // On the purchase tab there is no gift list; the loop is then skipped and the result is null.
    auto list = v->giftList();
    for (int i = 0; list && i < list->dataProvider()->length(); ++i)
      if (list->dataProvider()->getItemAt(i).object<game::CsvRow>()->getInt("Csv_Id") == giftId) {
        list->scrollToDisplayIndex(i);
        // Lays the list out at its new position, so that the renderer asked for next belongs to
        // the row just scrolled to.
        list->validate();
        return cell<GiftShopItem>(list, i);
      }
    return nullptr;
  }
  // Announces a change without making one: set the player's fields first, then call this. The view
  // rebuilds its list in response, so look cells up again afterwards.
  static void playerUpdated() {
    game::GameDispatcher::getInstance().dispatchEventWith(game::PlayerCtrl::UPDATE_PLAYERDATA);
  }
};

// Each row's price from the record and the dev pack's coefficients (stamina 20, leadership 10, gold tiers
// 10+5n, 50+10n, 100+20n giving 100 x level + 2000 ..., friends 20+2n, card places 30 and 100).
TEST_F(DiamondShop, PricesFollowTheRecordAndTheCoefficients) {
  struct Case {
    const char* row;
    std::function<void(game::Player&)> set;
    int32_t price;
  };
  // Three purchase counts in one integer, a byte apart: 1, 2 and 3 for the gold tiers. They give
  // 10+5x1=15, 50+10x2=70 and 100+20x3=160. The third count is not cut to a byte: with 1<<24 it
  // reads as 256, while the first tier still reads 0 and costs 10.
  const uint32_t packed = 1u | (2u << 8) | (3u << 16);
  // Stamina does not simply climb with the count: 50 at zero, 20 at one, 80 at three. The pool
  // costs half a diamond per point, rounded up and capped at 100 points: 37 gives 18.5 and so 19,
  // 99 gives 50, and 150 still gives 50.
  const Case cases[] = {
      {"Shop_BuyStamina", [](auto& p) { p.Player_StaminaTimes = 0; }, 50},
      {"Shop_BuyStamina", [](auto& p) { p.Player_StaminaTimes = 1; }, 20},
      {"Shop_BuyStamina", [](auto& p) { p.Player_StaminaTimes = 3; }, 80},
      {"Shop_BuyLeadershipAdd", [](auto& p) { p.Player_LeadershipAdd = 3; }, 28},
      {"Shop_BuyLeadershipAdd", [](auto& p) { p.Player_LeadershipAdd = 0; }, 10},
      {"Shop_BuyGold", [&](auto& p) { p.Player_BuyGoldTimes = packed; }, 15},
      {"Shop_BuyGold2", [&](auto& p) { p.Player_BuyGoldTimes = packed; }, 70},
      {"Shop_BuyGold3", [&](auto& p) { p.Player_BuyGoldTimes = packed; }, 160},
      {"Shop_BuyGold", [](auto& p) { p.Player_BuyGoldTimes = 1u << 24; }, 10},
      {"Shop_BuyGold3", [](auto& p) { p.Player_BuyGoldTimes = 1u << 24; }, 100 + 20 * 256},
      {"Shop_BuyStaminaPool", [](auto& p) { p.Player_PoolStamina = 0; }, 0},
      {"Shop_BuyStaminaPool", [](auto& p) { p.Player_PoolStamina = 37; }, 19},
      {"Shop_BuyStaminaPool", [](auto& p) { p.Player_PoolStamina = 99; }, 50},
      {"Shop_BuyStaminaPool", [](auto& p) { p.Player_PoolStamina = 150; }, 50},
      {"Shop_BuyFriendLimit1", [](auto& p) { p.Player_FriendLimit = 3; }, 26},
      {"Shop_BuyBagSize1", [](auto&) {}, 30},
      {"Shop_BuyBagSize2", [](auto&) {}, 100},
  };
  for (const auto& c : cases) {
    // A fresh player for each case, so a field set by one row cannot change the price of the next.
    game::Player p;
    c.set(p);
    EXPECT_EQ(DiamondShopItem::priceOf(rowOf(c.row), p), c.price) << c.row;
  }
  game::Player p;
  p.Player_Level = 10;
  // Level 10 gives 100x10+2000=3000. The dialog below names the same amount, at the first-purchase
  // price of 10.
  EXPECT_EQ(DiamondShopItem::goldPerBuy(rowOf("Shop_BuyGold"), p), 3000);
  EXPECT_EQ(DiamondShopItem::confirmText(rowOf("Shop_BuyGold"), p),
            "购买<font color='#21e6ed'>3000金币</font>将消耗<font color='#3896f9'> 10钻石</font>，确定购买？");
  EXPECT_EQ(DiamondShopItem::confirmText(rowOf("Shop_BuyBagSize1"), p),
            "<font color='#21e6ed'>购买5个背包</font>将消耗<font color='#3896f9'> 30钻石</font>，是否确定？");
  // The pool's dialog names the price its row shows and the stamina the request carries.
  p.Player_PoolStamina = 150;
  EXPECT_EQ(DiamondShopItem::confirmText(rowOf("Shop_BuyStaminaPool"), p), "确定花费50钻石购买100体力吗？");
  EXPECT_EQ(DiamondShopItem::sentValue(rowOf("Shop_BuyStaminaPool"), p), 100);
  p.Player_PoolStamina = 37;
  EXPECT_EQ(DiamondShopItem::confirmText(rowOf("Shop_BuyStaminaPool"), p), "确定花费19钻石购买37体力吗？");
  EXPECT_EQ(DiamondShopItem::sentValue(rowOf("Shop_BuyStaminaPool"), p), 37);
  // The third gold row sends 2, its tier counted from zero, and not an amount of gold.
  EXPECT_EQ(DiamondShopItem::sentValue(rowOf("Shop_BuyGold3"), p), 2);
}

// Tab 1 of the frame hosts the diamond shop: the purchase rows, the gift tabs by type, 523 on the daily and
// weekly tabs and on every player update there, the notice of an empty tab, and gold mode without the gold rows.
TEST_F(DiamondShop, TheTabsListTheirRowsAndRebuild) {
  // Set before opening, because the pool row takes its label and button state from the record when
  // it is built.
  player().Player_PoolStamina = 0;
  auto v = openDiamonds();
  ASSERT_TRUE(v);
  EXPECT_TRUE(got(K::MsgId_Shop_RequestSecretShop, 2)) << "the open and the diamond tab each ask";
  EXPECT_TRUE(got(K::MsgId_Gift_Sales, 1));
  EXPECT_EQ(v->tabBar()->numTabs(), 4);
  ASSERT_TRUE(v->purchaseList());
  EXPECT_EQ(v->purchaseList()->dataProvider()->length(), 9);
  // Just one of the two lists exists at a time; which one is null tells the tab being shown.
  EXPECT_FALSE(v->giftList());
  auto pool = purchase(v, "Shop_BuyStaminaPool");
  ASSERT_TRUE(pool);
  EXPECT_EQ(pool->poolLabel()->text(), "0/2000");
  // An empty pool disables its own button and leaves the stamina row's alone.
  EXPECT_FALSE(pool->buyButton()->isEnabled());
  EXPECT_TRUE(purchase(v, "Shop_BuyStamina")->buyButton()->isEnabled());
  EXPECT_FALSE(purchase(v, "Shop_BuyStamina")->poolLabel()->visible());

  selectTab(v, 1);
  ASSERT_TRUE(v->giftList());
  EXPECT_FALSE(v->purchaseList());
  EXPECT_EQ(v->shopList(), v->giftList());
  const auto& gifts = *v->giftList()->dataProvider();
  // More than one row is required, or the type check below could pass on an empty list.
  ASSERT_GT(gifts.length(), 1);
  for (int i = 0; i < gifts.length(); ++i) EXPECT_EQ(gifts.getItemAt(i).object<game::CsvRow>()->getInt("Csv_Type"), 1);
  EXPECT_FALSE(v->emptyText()->visible());
  EXPECT_EQ(server.count(K::MsgId_Gift_Sales), 1u) << "the normal tab does not ask";

  selectTab(v, 2);
  EXPECT_TRUE(got(K::MsgId_Gift_Sales, 2));
  playerUpdated();
  EXPECT_TRUE(got(K::MsgId_Gift_Sales, 3));

  // No weekly pack: the notice.
  std::vector<game::CsvRowPtr> weekly;
  // The rows are gathered before any is changed: once retyped they could no longer be found by
  // type 3 and put back.
  for (const auto& g : game::ShopPartManager::getInstance().giftRows())
    if (g->getInt("Csv_Type") == 3) weekly.push_back(g);
  // These are the manager's own shared rows, so the change reaches the view. It must be undone
  // before the test ends, and only EXPECTs stand between here and the restore, so a failed check
  // cannot skip it.
  for (auto& g : weekly) g->set("Csv_Type", int64_t(7));
  selectTab(v, 3);
  EXPECT_TRUE(v->emptyText()->visible());
  EXPECT_EQ(v->emptyText()->text(), DiamondShopView::EMPTY_TEXT);
  for (auto& g : weekly) g->set("Csv_Type", int64_t(3));

  // The flag alone redraws nothing; choosing tab 0 rebuilds the purchase list under it. The three
  // gold rows drop out, 9-3=6, and the notice of the empty tab has to go as well.
  game::GameConfig::ISNEEDCHANGE = true;
  selectTab(v, 0);
  EXPECT_FALSE(v->emptyText()->visible());
  EXPECT_EQ(v->purchaseList()->dataProvider()->length(), 6);
  EXPECT_FALSE(purchase(v, "Shop_BuyGold"));
}

// Buying a row: an empty pool toasts and sends nothing; a full one asks with the row's price, Cancel keeps it,
// OK sends 100; a cheap row under the no-prompt setting goes at once; the list comes back where it was, once.
TEST_F(DiamondShop, ARowAsksSendsAndTheListComesBackInPlace) {
  player().Player_PoolStamina = 0;
  auto v = openDiamonds();
  ASSERT_TRUE(v);
  auto pool = purchase(v, "Shop_BuyStaminaPool");
  // Calls the cell directly, past its disabled button, so the check inside buy() is what refuses.
  pool->buy();
  EXPECT_EQ(toasts().back(), DiamondShopItem::POOL_EMPTY_TOAST);
  EXPECT_FALSE(game::Alert::isOpen());

  player().Player_PoolStamina = 150;
  playerUpdated();
  advance(16);
  // The update rebuilt the list, so the cell held from before may no longer be the one shown.
  pool = purchase(v, "Shop_BuyStaminaPool");
  EXPECT_EQ(pool->poolLabel()->text(), "150/2000");
  EXPECT_EQ(pool->priceLabel()->text(), "50");
  pool->buy();
  ASSERT_TRUE(game::Alert::isOpen());
  press(game::Alert::cancelButton());
  // Gives the dialog time to close before the same cell opens it again.
  advance(100);
  EXPECT_EQ(server.count(K::MsgId_Shop_BuyPoolStamina), 0u);
  pool->buy();
  press(game::Alert::okButton());
  ASSERT_TRUE(got(K::MsgId_Shop_BuyPoolStamina, 1));
  // The player holds 150, but the request carries the capped 100 that the price of 50 was worked
  // out for.
  EXPECT_EQ(lastBody(K::MsgId_Shop_BuyPoolStamina), Body().i32(100).bytes());

  game::SystemCtrl::getInstance().setPromptOne(true);
  auto list = v->purchaseList();
  // A short list makes the rows overflow, so there is a position to come back to. The assert below
  // stops the test if nothing scrolled, since zero would prove nothing.
  list->setHeight(150);
  list->validate();
  list->scrollToDisplayIndex(6);
  list->validate();
  const double place = list->verticalScrollPosition();
  ASSERT_GT(place, 0);
  purchase(v, "Shop_BuyBagSize1")->buy();
  EXPECT_FALSE(game::Alert::isOpen());
  ASSERT_TRUE(got(K::MsgId_Shop_BuyBagSize, 1));
  EXPECT_EQ(lastBody(K::MsgId_Shop_BuyBagSize), Body().i32(5).bytes());
  // Buying stores the scroll position in the static. The next rebuild applies it and sets it back
  // to zero, which is why the second update below lands at the top.
  EXPECT_EQ(game::SecretShopCtrl::logV, place);
  playerUpdated();
  EXPECT_EQ(v->purchaseList()->verticalScrollPosition(), place) << "the rebuild after the purchase";
  EXPECT_EQ(game::SecretShopCtrl::logV, 0);
  playerUpdated();
  EXPECT_EQ(v->purchaseList()->verticalScrollPosition(), 0) << "any later rebuild starts at the top";
}

// A gift row's texts: every item entry (no scroll sets here), ten-thousands, the break before the fourth entry,
// discount rates, remaining purchases and the level warning; gold mode prices the gold packs in 万 and always asks.
TEST_F(DiamondShop, GiftPackCellsShowTheirRulesAndBuy) {
  auto base = game::GiftShopInfo::getRecord(1401);
  ASSERT_TRUE(base);
  // Six entries, one break: gold, stamina and experience fill the first line, the items and the
  // card follow. Amounts from ten thousand up are written in 万.
  EXPECT_EQ(GiftShopItem::contentsText(*base),
            "<font color='#f1d142'>金币</font>x1万<font color='#e232d9'>体力</font>x60<font "
            "color='#f1d142'>经验</font>x2万<br>{item}20801{/item}x2 {card}1104{/card}x1 ");
  auto sets = std::make_shared<game::CsvRow>(*game::GiftShopInfo::getRecord(1306));
  EXPECT_EQ(GiftShopItem::contentsText(*sets),
            "{item}10016{/item}x2 {item}10017{/item}x2 {item}10018{/item}x2 <br>{item}10019{/item}x2 "
            "{item}10020{/item}x2 ");
  // The rate is ten times price over old price, to one decimal and without a trailing zero: 68/100
  // gives 6.8, 1/3 gives 3.3, 50/100 gives 5.
  const std::tuple<int64_t, int64_t, std::string> rates[] = {
      {50, 100, "5折"}, {68, 100, "6.8折"}, {1, 3, "3.3折"}, {100, 300, "3.3折"}, {30, 40, "7.5折"}};
  for (const auto& [price, old, text] : rates) EXPECT_EQ(GiftShopItem::rateText(price, old), text) << price;

  // High enough for pack 1401 and far below the 99 that pack 1404 wants.
  player().Player_Level = 10;
  auto v = openDiamonds();
  ASSERT_TRUE(v);
  selectTab(v, 1);
  auto newbie = pack(v, 1401);
  ASSERT_TRUE(newbie);
  EXPECT_EQ(newbie->limit()->text(), "剩余购买次数:3次");
  EXPECT_EQ(newbie->oldPrice()->text(), "原价：100");
  EXPECT_TRUE(newbie->strike()->visible());
  EXPECT_EQ(newbie->rate()->text(), "6.8折");
  EXPECT_EQ(newbie->price()->text(), "68");
  EXPECT_FALSE(newbie->levelWarning()->visible());
  auto king = pack(v, 1404);
  ASSERT_TRUE(king);
  EXPECT_EQ(king->limit()->text(), "") << "no limit";
  EXPECT_TRUE(king->levelWarning()->visible());
  EXPECT_EQ(king->levelWarning()->text(), "需要等级99才能购买此礼包");
  // A level too low leaves the button live, and buy() refuses with the warning's text. A sold-out
  // pack is greyed instead.
  EXPECT_TRUE(king->buyButton()->isEnabled());
  king->buy();
  EXPECT_EQ(toasts().back(), "需要等级99才能购买此礼包");
  EXPECT_FALSE(game::Alert::isOpen());

  // The list has been scrolled to 1404 since, so the cell is looked up again instead of trusting
  // the earlier pointer.
  newbie = pack(v, 1401);
  newbie->buy();
  ASSERT_TRUE(game::Alert::isOpen());
  press(game::Alert::okButton());
  ASSERT_TRUE(got(K::MsgId_Gift_Buy, 1));
  EXPECT_EQ(lastBody(K::MsgId_Gift_Buy), Body().i32(1401).bytes());
  // Three bought: nothing left, the button goes grey at the next rebuild.
  dispatch(K::MsgId_Gift_Update, Body().i32(1).i32(1401).i8(3).bytes());
  playerUpdated();
  newbie = pack(v, 1401);
  ASSERT_TRUE(newbie);
  EXPECT_EQ(newbie->limit()->text(), "剩余购买次数:0次");
  EXPECT_FALSE(newbie->buyButton()->isEnabled());

  // Gold mode: pack 1006 is paid in ten-thousands of gold and always asks, whatever the setting.
  game::SystemCtrl::getInstance().setPromptThree(true);
  game::GameConfig::ISNEEDCHANGE = true;
  player().Player_Level = 20;
  playerUpdated();
  auto gold = pack(v, 1006);
  ASSERT_TRUE(gold);
  EXPECT_EQ(gold->price()->text(), "105万");
  EXPECT_EQ(gold->currencyName(), "gold_icon");
  gold->buy();
  ASSERT_TRUE(game::Alert::isOpen());
  press(game::Alert::okButton());
  // Gold mode changes the price shown and the prompt; the request is the same message carrying the
  // pack id.
  ASSERT_TRUE(got(K::MsgId_Gift_Buy, 2));
  EXPECT_EQ(lastBody(K::MsgId_Gift_Buy), Body().i32(1006).bytes());
}

}  // namespace
}  // namespace shoptest
