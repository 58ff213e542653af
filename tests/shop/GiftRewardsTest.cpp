#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "shop/gift/GiftGoodItem.h"
#include "shop/gift/GiftItemShowView.h"
#include "shop/gift/WeekGiftModel.h"

namespace shoptest {
namespace {

using game::GiftGoodItem;
using Use = GiftGoodItem::Use;

// A gift row with the given columns.
game::CsvRowPtr giftRow(std::initializer_list<std::pair<const char*, game::CsvValue>> cells) {
  auto row = std::make_shared<game::CsvRow>();
  for (const auto& [name, value] : cells) row->set(name, value);
  return row;
}

std::vector<std::string> shown(const std::vector<GiftGoodItem::Reward>& rewards) {
  std::vector<std::string> out;
  for (const auto& r : rewards)
    out.push_back(std::to_string(r.type) + ":" + std::to_string(r.id) + "x" + std::to_string(int64_t(r.num)));
  return out;
}

// Each user takes its own slots, currencies and order from one row.
TEST(GiftRewards, EachUserTakesItsOwnSlotsCurrenciesAndOrder) {
  auto row = giftRow({{"Csv_Money", int64_t(100)},
                      {"Csv_Gold", int64_t(5000)},
                      {"Csv_Stamina", int64_t(0)},
                      {"Csv_Exp", int64_t(30)},
                      {"Csv_Honour", int64_t(7)},
                      {"Csv_Item1", std::string("0|30039|1")},
                      {"Csv_Item2", std::string("1|20801|3")},
                      {"Csv_Item3", std::string("0")},
                      {"Csv_Item4", std::string("")},
                      {"Csv_Item5", std::string("2|20102|x")}});
  struct Case {
    Use use;
    std::vector<std::string> want;
  } cases[] = {
      {Use::ContentsPopup, {"1:10004x100", "1:10001x5000", "1:10003x30", "1:10025x7", "1:20801x3"}},
      {Use::FirstPay, {"1:10004x100", "1:10001x5000", "1:20801x3"}},
      {Use::OpenGift, {"0:30039x1", "1:20801x3", "1:10004x100", "1:10001x5000"}},
      {Use::SpendGift, {"0:30039x1", "1:20801x3", "1:10004x100", "1:10001x5000", "1:10025x7"}},
  };
  for (const auto& c : cases) EXPECT_EQ(shown(GiftGoodItem::rewardsOf(row, c.use)), c.want) << int(c.use);
  EXPECT_TRUE(GiftGoodItem::rewardsOf(nullptr, Use::FirstPay).empty());
}

class GiftPopup : public ShopFixture {};

// Diamonds 100 and slot 2 (item 20801 x 3): two icons, the panel widened to the row and centred; the next
// touch closes it.
TEST_F(GiftPopup, ListsTheRowAndClosesAtTheNextTouch) {
  auto view = std::make_shared<game::GiftItemShowView>();
  stage().addChild(view);
  view->setData({1, giftRow({{"Csv_Money", int64_t(100)}, {"Csv_Item2", std::string("1|20801|3")}})});
  ASSERT_EQ(view->items().size(), 2u);
  EXPECT_EQ(view->items()[0]->id, 10004);
  EXPECT_EQ(view->items()[0]->countLabel()->text(), "100");
  EXPECT_EQ(view->items()[1]->id, 20801);
  EXPECT_DOUBLE_EQ(view->items()[1]->x(), 105);
  EXPECT_EQ(view->title()->text(), "礼包内容：");
  EXPECT_DOUBLE_EQ(view->panel()->x(), (960 - view->panel()->width()) / 2);
  // A second call replaces the icons; a call without a row changes nothing.
  view->setData({1, giftRow({{"Csv_Gold", int64_t(9)}})});
  EXPECT_EQ(view->items().size(), 1u);
  view->setData({1, nullptr});
  EXPECT_EQ(view->items().size(), 1u);
  tap(20, 20);
  EXPECT_TRUE(view->closed());
  EXPECT_FALSE(view->parent());
  EXPECT_TRUE(view->items().empty());
}

class WeekGift : public ShopFixture {};

// Row 10000 gives the four gift ids and prices once; later calls keep what was read.
TEST_F(WeekGift, InitGiftInfoReadsRow10000Once) {
  auto& m = game::WeekGiftModel::getInstance();
  EXPECT_EQ(m.getGiftData()[0].id, 1);
  EXPECT_EQ(m.getGiftData()[0].title, 10);
  m.initGiftInfo();
  ASSERT_TRUE(m.weekGiftInfo);
  std::vector<std::pair<int32_t, int32_t>> got;
  for (const auto& g : m.getGiftData()) got.emplace_back(g.id, g.title);
  EXPECT_EQ(got, (std::vector<std::pair<int32_t, int32_t>>{{1060, 100}, {1061, 200}, {1062, 400}, {1063, 800}}));
  m.giftLocalData[0].id = 5;
  m.initGiftInfo();
  EXPECT_EQ(m.getGiftData()[0].id, 5);
}

}  // namespace
}  // namespace shoptest
