// Row records: typed entry points into single tables.
#include "TableFixture.h"
#include "tables/info/BadgeShopInfo.h"
#include "tables/info/BattlePerfectBox.h"
#include "tables/info/BuffSkillInfo.h"
#include "tables/info/CoefInfo.h"
#include "tables/info/GoddessConstellationInfo.h"
#include "tables/info/GoddessInfo.h"
#include "tables/info/MarketInfo.h"
#include "tables/info/RewardInfo.h"
#include "tables/info/SecretShopInfo.h"
#include "tables/info/SkillInfo.h"

namespace {

using game::CsvValue;
using game::IntPoint;
using tabletest::binTable;

class Records : public tabletest::TableTest {
 protected:
  // The two offsets are static and outlive a single test, so they are zeroed here to keep one
  // test's values out of the next.
  void SetUp() override {
    TableTest::SetUp();
    game::BuffSkillInfo::Buff_MyEffectOffset = {};
    game::BuffSkillInfo::Buff_MyEndEffectOffset = {};
  }
};

TEST_F(Records, LookupsBeforeAndAfterTheArchive) {
  // Before an archive is loaded a lookup gives an empty pointer, so callers have to test the
  // result.
  EXPECT_FALSE(game::SkillInfo::getRecord(11));
  load({{"skill", binTable("Id,Name\nkey,str\n11,Slash\n")}, {"coef", binTable("Name,Param1\nstr,i32\nA,1\n")}});
  auto slash = game::SkillInfo::getRecord(11);
  ASSERT_TRUE(slash);
  // Records are shared and writable. The new name shows up in the next lookup, and the text key
  // "11" reaches the same row as the number 11.
  slash->set("Csv_Name", std::string("Renamed"));
  EXPECT_EQ(game::SkillInfo::getRecord("11")->getString("Csv_Name"), "Renamed");
  EXPECT_FALSE(game::CoefInfo::getRecord("Missing"));
  EXPECT_EQ(game::CoefInfo::getRecord("A")->getInt("Csv_Param1"), 1);
}

TEST_F(Records, KeysPassedAsTextAndTrueValues) {
  load({{"PerfectBarrierBox", binTable("Id,Gold\nkey,i32\n1003,5000\n")},
        {"goddessConstellation", binTable("Id,Name\nkey,str\n1012,Star\n")},
        {"secretbox", binTable("Id,ObjId\nkey,i32\n2,100\n")},
        {"secretboxPerfect", binTable("Id,ObjId\nkey,i32\n2,200\n")},
        {"goddessConfig", binTable("Id,CardId\nkey,str\n1,1201\n2,1301\n")}});
  // Comparing raw pointers shows that both keys lead to one row object, not to two equal copies.
  EXPECT_EQ(game::BattlePerfectBox::getRecord(1003).get(), mgr().perfectBarrierBoxCsv().getRecord("1003").get());
  EXPECT_EQ(game::GoddessConstellationInfo::readConfig(1012)->getString("Csv_Name"), "Star");

  // The flag chooses the table by its truth value: true, a non-zero number or non-empty text reads
  // secretboxPerfect (200); false, 0, empty text and no value read secretbox (100). Leaving the
  // flag out also reads secretbox.
  struct Case {
    CsvValue flag;
    int64_t obj;
  } cases[] = {{true, 200},       {int64_t{3}, 200},    {std::string("x"), 200}, {false, 100},
               {int64_t{0}, 100}, {std::string(), 100}, {std::monostate{}, 100}};
  for (const auto& c : cases) EXPECT_EQ(game::RewardInfo::getRecord(2, c.flag)->getInt("Csv_ObjId"), c.obj);
  EXPECT_EQ(game::RewardInfo::getRecord(2)->getInt("Csv_ObjId"), 100);

  // The lookup goes by CardId, not by the table's key: 1301 finds the row with Id 2, and 1, though
  // a valid Id, finds nothing.
  EXPECT_EQ(game::GoddessInfo::readConfig(int64_t{1301})->getInt("Csv_Id"), 2);  // text column, number asked
  EXPECT_FALSE(game::GoddessInfo::readConfig(int64_t{1}));
}

TEST_F(Records, BuffSkillOffsetsFollowTheLastRowThatHadThem) {
  // Row 1 has two complete pairs. In row 2 one offset is empty and the other has a single part, so
  // neither can replace what is stored.
  load({{"buffSkill", binTable("Id,BuffId,MyEffectOffset,MyEndEffectOffset\n"
                               "key,i32,str,str\n"
                               "1,50,3|-4,10|20\n"
                               "2,60,,7\n")}});
  // Besides returning the row, this read updates the static offsets, so they must be used before
  // another row with complete pairs is read.
  auto row = game::BuffSkillInfo::readConfigByBuffId(int64_t{50});
  ASSERT_TRUE(row);
  EXPECT_EQ(game::BuffSkillInfo::Buff_MyEffectOffset, (IntPoint{3, -4}));
  EXPECT_EQ(game::BuffSkillInfo::Buff_MyEndEffectOffset, (IntPoint{10, 20}));
  EXPECT_EQ(game::BuffSkillInfo::readConfigByBuffId(int64_t{60})->getInt("Csv_Id"), 2);
  EXPECT_EQ(game::BuffSkillInfo::Buff_MyEffectOffset, (IntPoint{3, -4}));  // fewer than two parts: kept
  EXPECT_EQ(game::BuffSkillInfo::Buff_MyEndEffectOffset, (IntPoint{10, 20}));
  EXPECT_FALSE(game::BuffSkillInfo::readConfigByBuffId(int64_t{70}));
  // The skill's own id 2 and buff id "60" lead to the same row object.
  EXPECT_EQ(game::BuffSkillInfo::readConfigSkillId(2).get(), game::BuffSkillInfo::readConfigByBuffId("60").get());
}

TEST_F(Records, MarketRowsCarryTheirGoodsNameAndQuality) {
  // Type selects the table that ItemIndex is looked up in: 0 item, 1 card, 2 equipment. Row 4 has
  // type 3, which matches none of them, although its index 1001 is a valid card.
  load({{"blackmarket", binTable("Id,Type,ItemIndex\nkey,i32,i32\n"
                                 "1,0,7\n2,1,1001\n3,2,500\n4,3,1001\n5,1,9999\n")},
        {"item", binTable("ItemId,Name,Quality\nkey,i32,i32\n7,42,3\n")},
        {"card", binTable("Id,Name,Quality\nkey,str,i32\n1001,Knight,10\n")},
        {"equipment", binTable("ID,Name,Quality\nkey,str,i32\n500,Sword,4\n")}});
  auto item = game::MarketInfo::getRecord(1);
  // The item table stores this name as the number 42; the market row receives it as text, the same
  // type as the other goods' names.
  EXPECT_EQ(item->get("Csv_Name"), CsvValue(std::string("42")));  // item names as text
  EXPECT_EQ(item->getInt("Csv_Quality"), 3);
  auto card = game::MarketInfo::getRecord(2);
  EXPECT_EQ(card->getString("Csv_Name"), "Knight");
  EXPECT_EQ(card->getInt("Csv_Quality"), 10);
  // A repeated read returns the same row object with the added fields still on it.
  EXPECT_EQ(game::MarketInfo::getRecord(2).get(), card.get());
  EXPECT_EQ(game::MarketInfo::getRecord(3)->getString("Csv_Name"), "Sword");
  // When no goods row is found the fields are left out altogether, so test with has() before
  // relying on them.
  EXPECT_FALSE(game::MarketInfo::getRecord(4)->has("Csv_Name"));
  EXPECT_FALSE(game::MarketInfo::getRecord(5)->has("Csv_Quality"));  // goods row missing
  EXPECT_FALSE(game::MarketInfo::getRecord(6));
}

TEST_F(Records, ShopRecordsCarryTheirRow) {
  load({{"secretshop", binTable("Id,ObjId\nkey,i32\n4,1001\n")}, {"shop", binTable("Id,ObjId\nkey,i32\n1,2009\n")}});
  game::SecretShopInfo slot(4);
  ASSERT_TRUE(slot.pCsv);
  // The record points at the table's own row and does not copy it.
  EXPECT_EQ(slot.pCsv.get(), mgr().secretshopCsv().getRecord(4).get());
  EXPECT_EQ(slot.Shop_HasBuy, 0);
  // Starting values before anything else fills the slot in: nothing bought, and -1 as index.
  EXPECT_EQ(slot.Item_Index, -1);
  EXPECT_EQ(game::BadgeShopInfo(1).pCsv->getInt("Csv_ObjId"), 2009);
  // Construction succeeds even without a matching row; pCsv is then empty and must be tested
  // before use.
  EXPECT_FALSE(game::BadgeShopInfo(2).pCsv);
}

}  // namespace
