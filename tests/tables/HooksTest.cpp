// Per-table row hooks and searches.
#include "TableFixture.h"

namespace {

using game::CsvValue;
using game::IntPoint;
using game::TextList;
using tabletest::binTable;

class Hooks : public tabletest::TableTest {};

TEST_F(Hooks, SkillRows) {
  // Row 1 mixes ordinary values with edge cases, row 2 has malformed offsets and delays, and row 3
  // is blank apart from its key.
  load({{"skill", binTable("Id,MyEffect,StruckEffect,MagicType,StruckNeedFlip,MyEffectOffset,StruckEffectOffset,"
                           "MiddleEffectBeginOffset,MyEffectDelay,StruckEffectDelay\n"
                           "key,str,str,str,str,str,str,str,str,str\n"
                           "1,0,hit,0,false,12|-5,7,1.9|2,0,\n"
                           "2,fire,0,skill_type_chain,0,a|b|c,,,250,x\n"
                           "3,,,,,,,,,\n")}});
  auto& skills = mgr().skillCsv();
  auto one = skills.getRecord(1);
  // A cell of "0" stands for no effect and becomes empty text, while other names pass through
  // unchanged.
  EXPECT_EQ(one->getString("Csv_MyEffect"), "");
  EXPECT_EQ(one->getString("Csv_StruckEffect"), "hit");
  // Both "0" and an empty cell, as in row 3, fall back to the fire type.
  EXPECT_EQ(one->getString("Csv_MagicType"), "skill_type_fire");
  // The hook stores parsed values under new keys: Skill_ for the flag and the points, no prefix
  // for the delays.
  EXPECT_EQ(one->get("Skill_StruckNeedFlip"), CsvValue(false));
  EXPECT_EQ(one->getPoint("Skill_MyEffectOffset"), (IntPoint{12, -5}));
  EXPECT_EQ(one->getPoint("Skill_StruckEffectOffset"), (IntPoint{0, 0}));  // one part
  // 1.9 is cut to 1, not rounded to 2.
  EXPECT_EQ(one->getPoint("Skill_MiddleEffectBeginOffset"), (IntPoint{1, 2}));
  EXPECT_EQ(one->getPoint("Skill_RangeEfffectOffset"), (IntPoint{0, 0}));  // no such column
  EXPECT_EQ(one->get("MyEffectDelay"), CsvValue(int64_t{0}));
  EXPECT_EQ(one->get("StruckEffectDelay"), CsvValue(int64_t{0}));
  // The table has no such column, yet the key is set, so readers get 0 and not an empty value.
  EXPECT_EQ(one->get("RangeEffectEffectDelay"), CsvValue(int64_t{0}));

  auto two = skills.getRecord(2);
  EXPECT_EQ(two->getString("Csv_MyEffect"), "fire");
  EXPECT_EQ(two->getString("Csv_StruckEffect"), "");
  EXPECT_EQ(two->getString("Csv_MagicType"), "skill_type_chain");
  EXPECT_EQ(two->get("Skill_StruckNeedFlip"), CsvValue(true));         // "0" is not "false"
  EXPECT_EQ(two->getPoint("Skill_MyEffectOffset"), (IntPoint{0, 0}));  // parts that are no numbers
  EXPECT_EQ(two->get("MyEffectDelay"), CsvValue(int64_t{250}));
  // "x" is not a number, so the delay falls back to 0.
  EXPECT_EQ(two->get("StruckEffectDelay"), CsvValue(int64_t{0}));

  auto three = skills.getRecord(3);
  EXPECT_EQ(three->getString("Csv_MagicType"), "skill_type_fire");
  EXPECT_EQ(three->get("Skill_StruckNeedFlip"), CsvValue(true));  // empty text
}

TEST_F(Hooks, TowerCardAndEquipmentRows) {
  load({{"tower", binTable("Id,MonsterGroup3\nkey,i32a\n1,201|202\n2,\n")},
        {"card", binTable("Id,EvolveNeedCardList,EvolveNeedItemList,SEvolveNeedHonour,BuffSkill,GoddessBuffSkill\n"
                          "key,i32a,i32a,i32a,i32a,str\n"
                          "1,,301|2,,,10|5\n"
                          "2,0,,1|2|3|4,11|12,\n")},
        {"equipment", binTable("ID,GrowMaxHP,GrowCure,MaxHP\nkey,i32,i32,i32\n1,2500,0,2500\n")}});
  EXPECT_EQ(mgr().towerCsv().getRecord(1)->get("id3Arr"), CsvValue(TextList{"201", "202"}));
  // An empty group gives a list with no elements here, unlike Csv_BuffSkill below, where an empty
  // cell gives a list holding one empty text.
  EXPECT_EQ(mgr().towerCsv().getRecord(2)->get("id3Arr"), CsvValue(TextList{}));

  auto c1 = mgr().cardCsv().getRecord(1);
  EXPECT_EQ(c1->get("Csv_EvolveNeedCardList"), CsvValue(std::string()));  // empty stays empty text
  EXPECT_EQ(c1->get("Csv_EvolveNeedItemList"), CsvValue(TextList{"301", "2"}));
  EXPECT_EQ(c1->get("Csv_BuffSkill"), CsvValue(TextList{""}));  // always a list
  // This column is left as one text; the hook does not split it at the bar.
  EXPECT_EQ(c1->get("Csv_GoddessBuffSkill"), CsvValue(std::string("10|5")));
  auto c2 = mgr().cardCsv().getRecord(2);
  EXPECT_EQ(c2->get("Csv_EvolveNeedCardList"), CsvValue(TextList{"0"}));
  EXPECT_EQ(c2->get("Csv_SEvolveNeedHonour"), CsvValue(TextList{"1", "2", "3", "4"}));
  EXPECT_EQ(c2->get("Csv_BuffSkill"), CsvValue(TextList{"11", "12"}));

  auto e = mgr().equipmentCsv().getRecord(1);
  // Growth values are stored in ten-thousandths: 2500 / 10000 = 0.25.
  EXPECT_EQ(e->get("Csv_GrowMaxHP"), CsvValue(0.25));
  // The second read returns the row as already converted. Running the hook again would divide 0.25
  // once more.
  EXPECT_EQ(mgr().equipmentCsv().getRecord(1)->get("Csv_GrowMaxHP"), CsvValue(0.25));  // divided once
  // Zero is converted as well, so growth columns hold a floating-point value whatever the amount.
  EXPECT_EQ(e->get("Csv_GrowCure"), CsvValue(0.0));
  EXPECT_EQ(e->get("Csv_MaxHP"), CsvValue(int64_t{2500}));  // base values stay
}

TEST_F(Hooks, ConfigValues) {
  load({{"config", binTable("Name,Value\nstr,i32\nWar_DailyGold,5000\nNegative,-1\n")}});
  EXPECT_EQ(mgr().configCsv().configValueByName("War_DailyGold"), 5000);
  EXPECT_EQ(mgr().configCsv().configValueByName("Negative"), -1);  // 4294967295 stored
  tabletest::LogCapture log;
  // An unknown name gives 0, which a caller cannot tell from a stored 0; the log entry is what
  // shows the difference.
  EXPECT_EQ(mgr().configCsv().configValueByName("Absent"), 0);
  EXPECT_TRUE(log.contains("Absent"));
}

TEST_F(Hooks, BarrierSearchesRefillTheirOneList) {
  // Rows are written out of order, so a result in key order shows that the search does not follow
  // the file.
  load({{"barrier", binTable("Id,Difficulty,Index\nkey,i32,i32\n3,1,2\n1,1,1\n2,2,1\n")}});
  auto& barrier = mgr().barrierCsv();
  // The result is a reference to a list the table owns. A caller that needs the rows beyond the
  // next search of this kind has to copy them.
  auto& normal = barrier.findRowsByIndex(int64_t{1}, "Csv_Difficulty");
  ASSERT_EQ(normal.size(), 2u);
  EXPECT_EQ(normal[0]->getInt("Csv_Id"), 1);  // key order
  EXPECT_EQ(normal[1]->getInt("Csv_Id"), 3);

  int parsedRows = 0;
  // The first function selects rows, the second runs once on each row selected. Index 1 matches
  // ids 1 and 2, hence two calls.
  auto& first = barrier.findRows([](const game::CsvRowPtr& r) { return r->getInt("Csv_Index") == 1; },
                                 [&](const game::CsvRowPtr& r) {
                                   r->set("Visited", true);
                                   ++parsedRows;
                                 });
  EXPECT_EQ(first.size(), 2u);
  EXPECT_EQ(parsedRows, 2);
  // The search hands out the table's own rows, so a value set in the callback is seen by later
  // lookups.
  EXPECT_TRUE(barrier.getRecord(2)->getBool("Visited"));
  barrier.findRows([](const game::CsvRowPtr& r) { return r->getInt("Csv_Id") == 3; });
  ASSERT_EQ(first.size(), 1u);  // the same list, now holding the second search's rows
  EXPECT_EQ(first[0]->getInt("Csv_Id"), 3);
  EXPECT_EQ(normal.size(), 2u);  // the other search's list is its own

  // A table that has not been parsed gives an empty list, even for a condition that accepts all
  // rows.
  game::BarrierCsvData unparsed("barrier");
  EXPECT_TRUE(unparsed.findRows([](const game::CsvRowPtr&) { return true; }).empty());
}

TEST_F(Hooks, BuffSkillRowsAndRememberingSearch) {
  const char* table =
      "Id,BuffId,MyEffectTimes,MyEndEffectTimes,MatrixBuffId\n"
      "key,i32,i32,i16,i32a\n"
      "1,5,-1,3,4|5\n"
      "2,5,4294967294,65535,\n"
      "3,7,2,0,6\n";
  // 4294967294 is -2 read as a signed 32-bit number. Both it and -1 are negative in the 32-bit
  // column and become 0, while 65535 in the 16-bit column is kept.
  load({{"buffSkill", binTable(table)}});
  auto& fresh = mgr().buffSkillCsv();
  auto first5 = fresh.findRowByIndex(int64_t{5}, "Csv_BuffId");
  EXPECT_EQ(first5->getInt("Csv_Id"), 1);
  EXPECT_EQ(first5->get("Csv_MatrixBuffId"), CsvValue(TextList{"4", "5"}));  // decoded by the search too
  EXPECT_EQ(first5->get("Csv_MyEffectTimes"), CsvValue(int64_t{0}));         // -1 in a 32-bit column
  EXPECT_EQ(first5->get("Csv_MyEndEffectTimes"), CsvValue(int64_t{3}));
  auto two = fresh.getRecord(2);
  EXPECT_EQ(two->get("Csv_MyEffectTimes"), CsvValue(int64_t{0}));         // -2
  EXPECT_EQ(two->get("Csv_MyEndEffectTimes"), CsvValue(int64_t{65535}));  // a 16-bit column is unsigned
  EXPECT_EQ(two->get("Csv_MatrixBuffId"), CsvValue(TextList{""}));
  EXPECT_EQ(fresh.getRecord(3)->get("Csv_MyEffectTimes"), CsvValue(int64_t{2}));

  // A separate table over the same bytes starts with nothing remembered, which the next searches
  // depend on.
  game::BuffSkillCsvData other("buffSkill");
  other.parseConfig(platform::ByteArray(binTable(table)));
  // Looking for 7 walks rows 1, 2 and 3 and records each BuffId on the way. Buff 5 is recorded for
  // row 1 and then overwritten by row 2.
  EXPECT_EQ(other.findRowByIndex(int64_t{7}, "Csv_BuffId")->getInt("Csv_Id"), 3);
  // The answer now comes from that record. In the first table the same question, asked first,
  // stopped at row 1, so with duplicate values the result depends on earlier searches.
  EXPECT_EQ(other.findRowByIndex(int64_t{5}, "Csv_BuffId")->getInt("Csv_Id"), 2);  // remembered while walking
  // Text and number share one remembered entry.
  EXPECT_EQ(other.findRowByIndex("5", "Csv_BuffId")->getInt("Csv_Id"), 2);
  EXPECT_FALSE(other.findRowByIndex(int64_t{9}, "Csv_BuffId"));
}

TEST_F(Hooks, HooksRunOnceWhicheverPathDecodes) {
  // Adding one on each run makes a repeated hook visible both in the counter and in the value.
  struct Counting : game::CsvData {
    using CsvData::CsvData;
    int runs = 0;
    void parseItem(game::CsvRow& row) override {
      ++runs;
      row.set("Csv_V", row.getInt("Csv_V") + 1);
    }
  } t("t");
  t.parseConfig(platform::ByteArray(binTable("Id,V\nkey,i32\n1,10\n2,20\n")));
  // The search compares values after the hook has run: row 2 stores 20 and is found as 21. Getting
  // there also decodes row 1.
  EXPECT_EQ(t.findRowByIndex(int64_t{21}, "Csv_V")->getInt("Csv_Id"), 2);
  EXPECT_EQ(t.getRecord(2)->getInt("Csv_V"), 21);
  EXPECT_EQ(t.getRecord(1)->getInt("Csv_V"), 11);
  // Two rows and two runs: the getRecord calls reused what the search had decoded.
  EXPECT_EQ(t.runs, 2);
}

}  // namespace
