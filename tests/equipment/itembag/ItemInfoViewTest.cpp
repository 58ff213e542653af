// The item detail popup and its prompts: when each button is enabled, the use-level colour, the sale and compound
// quantity clamps by typing, minus, plus and "最大", the gold for the whole quantity, and the requests they send.
#include <gtest/gtest.h>

#include "ItemBagFixture.h"
#include "equipment/itembag/CompoundPrompt.h"
#include "equipment/itembag/ItemInfoView.h"
#include "equipment/itembag/SellPrompt.h"
#include "session/net/Connection.h"

namespace itembagtest {
namespace {

using game::ItemInfoView;

// Puts the detail popup straight on the stage, without the bag screen, and works its two prompts
// through the methods and buttons a player would reach. The bag is filled before popup(), because
// the buttons and the quantity bounds follow the owned count. openSell and openCompound create a
// prompt that the view holds, and its OK button either sends the request and closes the popup or
// shows a toast. Most tests use 10034, which sells for 150 and compounds three at a time for 5000
// gold.
class ItemInfo : public ItemBagFixture {
 protected:
  std::shared_ptr<ItemInfoView> popup(int32_t id) {
    game::GoodsItem cell;
    cell.setData(game::GoodsItem::IMG_GOODS, id, 0);
    auto v = std::make_shared<ItemInfoView>(cell);
    runtime->stage()->addChild(v);
    return v;
  }
  static void type(const std::shared_ptr<game::ItemPrompt>& p, const std::string& text) { p->input()->setText(text); }
};

TEST_F(ItemInfo, ButtonsFollowTheBagEntryThePriceAndTheFormula) {
  // 10016 and 10017 both have a price of 100 in the item table, so it is the missing stock that
  // disables their sale. 10035 is owned but has no price.
  bag({{10034, 2}, {10035, 4}, {10016, 0}});
  struct Case {
    int32_t id;
    bool sell, compound;
  } cases[] = {
      {10034, true, true},    // fewer than one compound's three: compounding can still be pressed
      {10035, false, false},  // no price, formula "0"
      {10016, false, false},  // none owned, no formula
      {10017, false, false},  // no bag entry
  };
  for (const auto& c : cases) {
    auto v = popup(c.id);
    EXPECT_EQ(v->sellButton()->isEnabled(), c.sell) << c.id;
    EXPECT_EQ(v->compoundButton()->isEnabled(), c.compound) << c.id;
    v->close();
  }
}

TEST_F(ItemInfo, TheUseLevelIsGreenFromThatLevelOn) {
  bag({{10034, 1}});
  // The fixture gives every item a use level of 20, so 20 is the first level that passes and 19
  // the last that fails. A new popup is built for each.
  player().Player_Level = 20;
  EXPECT_EQ(popup(10034)->levelLine()->format().color, ItemInfoView::LEVEL_OK);
  player().Player_Level = 19;
  EXPECT_EQ(popup(10034)->levelLine()->format().color, ItemInfoView::LEVEL_SHORT);
}

TEST_F(ItemInfo, TheSaleClampsItsQuantityAndSellsIt) {
  bag({{10034, 7}});
  auto v = popup(10034);
  v->openSell();
  auto p = v->sellPrompt();
  ASSERT_TRUE(p);
  EXPECT_EQ(p->quantity(), 1);
  EXPECT_EQ(p->goldLabel()->text(), "150");
  // The bounds are 1 and the seven owned: empty and zero text rise to 1, 99 falls to 7. The field
  // is rewritten too, so it shows the quantity that will be used.
  for (const auto& [text, n] : std::vector<std::pair<std::string, int>>{{"", 1}, {"0", 1}, {"5", 5}, {"99", 7}}) {
    type(p, text);
    EXPECT_EQ(p->quantity(), n) << "typed '" << text << "'";
    EXPECT_EQ(p->input()->text(), std::to_string(n));
  }
  p->minus();
  EXPECT_EQ(p->quantity(), 6);
  // From 6 the first plus reaches 7 and the second has no effect.
  p->plus();
  p->plus();
  EXPECT_EQ(p->quantity(), 7) << "plus stops at the bound";
  type(p, "1");
  p->minus();
  EXPECT_EQ(p->quantity(), 1) << "minus stops at 1";
  p->toMax();
  EXPECT_EQ(p->input()->text(), "7");
  // Seven at 150 each.
  EXPECT_EQ(p->goldLabel()->text(), "1050");
  v->openSell();
  EXPECT_NE(v->sellPrompt(), p) << "one sale prompt at a time";
  EXPECT_TRUE(p->isDisposed());
  // The new prompt has its own quantity, so the maximum chosen in the old one has to be chosen
  // again.
  v->sellPrompt()->toMax();
  press(v->sellPrompt()->okButton());
  EXPECT_TRUE(v->isDisposed()) << "the popup closes";
  ASSERT_TRUE(peer::pumpUntil([&] { return server.count(224) == 1; }));
  EXPECT_EQ(server.received(224)[0].body, Body().u32(10034).u32(7).bytes());
}

TEST_F(ItemInfo, CompoundingCountsWholeCompoundsAndGoldForAllOfThem) {
  bag({{10034, 5}});
  auto v = popup(10034);
  v->openCompound();
  auto p = v->compoundPrompt();
  ASSERT_TRUE(p);
  // Five owned at three per compound give one whole compound; the other two scrolls do not count.
  EXPECT_EQ(p->bound(), 1);
  EXPECT_EQ(p->costLabel()->text(), "消耗： 3");
  EXPECT_EQ(p->gainLabel()->text(), "获得： 1");
  EXPECT_EQ(p->goldLabel()->text(), "需要金币： 5000");
  p->plus();
  EXPECT_EQ(p->quantity(), 1);
  type(p, "9");
  EXPECT_EQ(p->quantity(), 1);
  // One short of the price, and below exactly the price. The refusal keeps the prompt open, so the
  // same button can be pressed again once there is enough.
  player().Player_Gold = 4999;
  press(p->okButton());
  EXPECT_TRUE(toasted("金币不足，本次合成需要5000金币！"));
  EXPECT_FALSE(p->isDisposed()) << "the prompt stays";
  player().Player_Gold = 5000;
  press(p->okButton());
  ASSERT_TRUE(peer::pumpUntil([&] { return server.count(223) == 1; }));
  // The second number counts compounds, not scrolls: 1 here, although three are used up.
  EXPECT_EQ(server.received(223)[0].body, Body().u32(10034).u32(1).bytes());
  EXPECT_TRUE(v->isDisposed());
}

TEST_F(ItemInfo, TooFewForOneCompoundShowsZeroAndSendsNothing) {
  bag({{10034, 2}});
  auto v = popup(10034);
  v->openCompound();
  auto p = v->compoundPrompt();
  EXPECT_EQ(p->input()->text(), "1") << "untouched";
  // Two owned make a bound of 0. The prompt opens with 1 in the field, and the clamp runs only on
  // an edit, so typing is what brings the quantity down to 0.
  type(p, "4");
  EXPECT_EQ(p->quantity(), 0);
  EXPECT_EQ(p->costLabel()->text(), "消耗： 0");
  EXPECT_EQ(p->goldLabel()->text(), "需要金币： 0");
  press(p->okButton());
  EXPECT_TRUE(toasted(ItemInfoView::NOT_ENOUGH));
  EXPECT_TRUE(v->isDisposed());
  // A marker sent after the press on the same connection: once it has arrived, a compound request
  // sent before it would have arrived as well, so the zero count below is not just early.
  game::Connection::getInstance().sendMsg2(9999);
  ASSERT_TRUE(peer::pumpUntil([&] { return server.count(9999) == 1; }));
  EXPECT_EQ(server.count(223), 0u);
}

TEST_F(ItemInfo, TheGoldShortageNamesTheWholeQuantityInTenThousands) {
  // Fifteen scrolls allow five compounds costing 25000, written as 2.5万. The 20000 gold would pay
  // for four, and the toast names the full price and not the 5000 missing.
  bag({{10034, 15}});
  player().Player_Gold = 20000;
  auto v = popup(10034);
  v->openCompound();
  auto p = v->compoundPrompt();
  p->toMax();
  EXPECT_EQ(p->quantity(), 5);
  press(p->okButton());
  EXPECT_TRUE(toasted("金币不足，本次合成需要2.5万金币！"));
}

}  // namespace
}  // namespace itembagtest

namespace itembagtest {
namespace {

// One panel and one close button at a time: a prompt stands in for the detail while it is open, and closing it
// without a request shows the detail again.
TEST_F(ItemInfo, APromptStandsInForTheDetailUntilItCloses) {
  bag({{10034, 7}});
  auto v = popup(10034);
  // Both prompts run on one popup, so the second round also shows that the detail is usable again
  // after the first.
  for (bool sale : {true, false}) {
    SCOPED_TRACE(sale ? "sale" : "compound");
    sale ? v->openSell() : v->openCompound();
    // Each branch is converted to the base pointer, since pointers to two sibling prompt types
    // have no common type for the conditional.
    std::shared_ptr<game::ItemPrompt> p = sale ? std::shared_ptr<game::ItemPrompt>(v->sellPrompt())
                                               : std::shared_ptr<game::ItemPrompt>(v->compoundPrompt());
    ASSERT_TRUE(p);
    EXPECT_FALSE(v->getCloseBtn()) << "the detail's close button hides";
    EXPECT_FALSE(v->sellButton()->visible());
    ASSERT_TRUE(p->getCloseBtn());
    p->getCloseBtn()->press();
    advance(16);
    EXPECT_EQ(p->stage(), nullptr) << "its close button closed the prompt";
    EXPECT_TRUE(v->getCloseBtn()) << "and the detail is back";
    EXPECT_TRUE(v->sellButton()->visible());
  }
}

}  // namespace
}  // namespace itembagtest
