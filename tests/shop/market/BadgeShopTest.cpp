#include <gtest/gtest.h>

#include "../ShopFixture.h"
#include "session/models/ItemPartModen.h"
#include "session/models/ModenManager.h"
#include "session/net/MsgKey.h"
#include "session/records/Item.h"
#include "shell/screens/CtrlRegistry.h"
#include "shop/market/BadgeShopView.h"
#include "shop/market/SecretShopView.h"
#include "shop/market/ShopMainScreen.h"
#include "shop/market/TseriesItem.h"
#include "uikit/alert/Alert.h"

namespace shoptest {
namespace {

using game::TseriesItem;
using K = game::MsgKey;

class BadgeShop : public ShopFixture {
 protected:
  void SetUp() override {
    ShopFixture::SetUp();
    ASSERT_TRUE(openTown());
  }
  std::shared_ptr<game::ShopMainScreen> screen() const {
    return game::Global::navigator
               ? std::dynamic_pointer_cast<game::ShopMainScreen>(game::Global::navigator->activeScreen())
               : nullptr;
  }
  std::shared_ptr<game::BadgeShopView> openBadges() {
    game::CtrlRegistry::open("SecretShopCtrl", int32_t(2));
    for (int i = 0; i < 200 && !screen(); ++i) advance(16);
    advance(1000);
    return screen() ? std::dynamic_pointer_cast<game::BadgeShopView>(screen()->shopView()->hosted()) : nullptr;
  }
  static void bag(std::vector<std::pair<int32_t, int32_t>> items) {
    game::ItemPartModen::ItemList list;
    for (auto [id, n] : items) list.push_back(std::make_shared<game::Item>(id, n));
    game::ModenManager::getInstance().initItemPartModen().setItemList(std::move(list));
  }
  std::shared_ptr<TseriesItem> cell(const std::shared_ptr<game::BadgeShopView>& v, int i) {
    return std::dynamic_pointer_cast<TseriesItem>(v->shopListBadge->itemRendererAt(i));
  }
};

TEST(BadgeDigits, TheCardsLastDigitNamesTheBadge) {
  const std::pair<int32_t, int32_t> cases[] = {{1109, 10024}, {1104, 10023}, {1102, 10022},
                                               {1201, 10021}, {1107, 0},     {1100, 0}};
  for (const auto& [card, badge] : cases) EXPECT_EQ(TseriesItem::badgeFor(card), badge) << card;
  EXPECT_EQ(TseriesItem::levelText(30, 29), "<font color='#3a2516'>兑换等级: <font color='#FF0000'>30</font>");
  EXPECT_EQ(TseriesItem::levelText(30, 30), "<font color='#3a2516'>兑换等级: <font color='#3a2516'>30</font>");
}

// The badge tab shows the white badge's cards first; the tutorial's hooks answer the shown view; an exchange checks
// the level before the badges, a purple card asks first, and 245 carries the row id.
TEST_F(BadgeShop, TabsCountersChecksAndTheExchange) {
  player().Player_Level = 1;
  bag({{10021, 4}, {10024, 40}});
  auto v = openBadges();
  ASSERT_TRUE(v);
  EXPECT_EQ(v->tabBar()->numTabs(), 4);
  EXPECT_EQ(v->counter(0)->text(), "4");
  EXPECT_EQ(v->counter(3)->text(), "40");
  EXPECT_TRUE(screen()->getBadgeShopShown());
  auto first = screen()->getBadgeFirstBuyBtn();
  ASSERT_TRUE(first && first->first);
  auto white = cell(v, 0);
  ASSERT_TRUE(white);
  EXPECT_EQ(white->entry()->pCsv->getInt32("Csv_BadgeId"), 10021);

  // Row 4: card 1201 for 5 white badges; 4 held.
  white->exchange();
  EXPECT_EQ(toasts().back(), "你的徽章不足，无法兑换");
  bag({{10021, 5}, {10024, 40}});
  EXPECT_EQ(v->counter(0)->text(), "5");
  white->exchange();
  ASSERT_TRUE(got(K::MsgId_Shop_BuyByShop, 1));
  EXPECT_EQ(lastBody(K::MsgId_Shop_BuyByShop), Body().i32(4).bytes());

  // The purple tab: card 1109 for 40 purple badges asks first.
  v->tabBar()->setSelectedIndex(3);
  advance(16);
  auto purple = cell(v, 0);
  ASSERT_TRUE(purple);
  EXPECT_EQ(purple->entry()->pCsv->getInt32("Csv_ObjId") % 10, 9);
  purple->exchange();
  ASSERT_TRUE(game::Alert::isOpen());
  EXPECT_EQ(server.count(K::MsgId_Shop_BuyByShop), 1u);
  press(game::Alert::okButton());
  EXPECT_TRUE(got(K::MsgId_Shop_BuyByShop, 2));

  // A level under the row's limit is refused before the badges are counted.
  auto row = purple->entry();
  row->pCsv->set("Csv_LevelLimit", int64_t(99));
  purple->exchange();
  EXPECT_EQ(toasts().back(), "兑换等级不足，无法兑换");
  row->pCsv->set("Csv_LevelLimit", int64_t(1));
}

// A press outside the card icon shrinks the cell and the first move restores it; a press on the icon leaves it.
TEST_F(BadgeShop, APressShrinksTheCellUntilItMoves) {
  bag({{10021, 30}});
  auto v = openBadges();
  ASSERT_TRUE(v);
  auto c = cell(v, 0);
  ASSERT_TRUE(c);
  const auto b = c->getBounds(nullptr);
  touch(1, platform::TouchPhase::Began, b.x + b.width - 20, b.y + b.height - 20);
  EXPECT_TRUE(c->pressed());
  touch(1, platform::TouchPhase::Moved, b.x + b.width - 30, b.y + b.height - 20);
  EXPECT_FALSE(c->pressed());
  touch(1, platform::TouchPhase::Ended, b.x + b.width - 30, b.y + b.height - 20);
  const auto icon = centreOf(*c->icon());
  touch(2, platform::TouchPhase::Began, icon.x, icon.y);
  EXPECT_FALSE(c->pressed());
  touch(2, platform::TouchPhase::Ended, icon.x, icon.y);
  EXPECT_FALSE(c->pressed());
}

}  // namespace
}  // namespace shoptest
