// Formula managers over the coef, exp, tower, buff and equipRandAttr tables.
#include "TableFixture.h"
#include "tables/info/RecastInfo.h"
#include "tables/managers/BuffMananger.h"
#include "tables/managers/CoefManager.h"
#include "tables/managers/ExpManager.h"
#include "tables/managers/TowerManager.h"

namespace {

using tabletest::binTable;

// Supplies a generated exp table whose columns are simple functions of the level, so expected
// values can be worked out by hand.
class Formulas : public tabletest::TableTest {
 protected:
  // Levels 1 to 100; level L needs 10 x L card experience to pass.
  static std::vector<uint8_t> expTable(int skipLevel = 0) {
    // The first text line names the columns, the second gives their types, and data rows follow.
    std::string src =
        "Level,PlayerExp,Stamina,BagSize,FriendLimit,CardExp,CardTotalExp,GreenSkillExp,GreenSkillTotalExp,"
        "OrangeSkillExp,OrangeSkillTotalExp\nkey,i32,i32,i32,i32,i32,i32,i32,i32,i32,i32\n";
    for (int l = 1; l <= 100; ++l) {
      // The default of 0 matches no level, as the loop starts at 1; any level from 1 to 100 leaves
      // a gap in the table.
      if (l == skipLevel) continue;
      // Level 30 gives PlayerExp 3000, Stamina 80, BagSize 50, FriendLimit 25, CardExp 300 and
      // CardTotalExp 5 x 30 x 29 = 4350. That total is the sum of 10 x k for levels 1 to 29, the
      // cost of reaching level 30.
      src += std::to_string(l) + "," + std::to_string(100 * l) + "," + std::to_string(50 + l) + "," +
             std::to_string(20 + l) + "," + std::to_string(10 + l / 2) + "," + std::to_string(10 * l) + "," +
             std::to_string(5 * l * (l - 1)) + "," + std::to_string(l) + "," + std::to_string(l * 2) + "," +
             std::to_string(l * 3) + "," + std::to_string(l * 4) + "\n";
    }
    return binTable(src);
  }
};

TEST_F(Formulas, CoefPrices) {
  load(
      {{"coef", binTable("Name,Param1,Param2,Param3,Param4\nstr,i32,i32,i32,i32\n"
                         "CardReliveGold,2,10,100,0\nCardDevourGold,150,0,0,0\nCardStudyBuffSkillGold,3000,0,0,0\n")}});
  auto& coef = game::CoefManager::getInstance();
  // The row's 2, 10 and 100 fit 2 x 10 x 5 + 100 = 200; at zero just the 100 is left.
  EXPECT_EQ(coef.getReliveGold(5), 200);
  EXPECT_EQ(coef.getReliveGold(0), 100);
  // The parameter counts ten-thousandths: 999 x 150 / 10000 = 14.985, and the fraction is dropped.
  EXPECT_EQ(coef.getCardDevourGold(999), 14);  // 14.985 cut
  EXPECT_EQ(coef.getCardBuffSkillLearnGold(), 3000);
  EXPECT_EQ(coef.getCoefInfoById("CardDevourGold")->getInt("Csv_Param1"), 150);
  EXPECT_FALSE(coef.getCoefInfoById("Nothing"));
}

TEST_F(Formulas, CoefPricesWithoutTheirRowsAreZero) {
  // The table itself loads; what it lacks are the price rows. Prices then fall back to 0 and the
  // log names the row that was sought.
  load({{"coef", binTable("Name,Param1\nstr,i32\nOther,1\n")}});
  auto& coef = game::CoefManager::getInstance();
  tabletest::LogCapture log;
  EXPECT_EQ(coef.getReliveGold(5), 0);
  EXPECT_EQ(coef.getCardDevourGold(100), 0);
  EXPECT_EQ(coef.getCardBuffSkillLearnGold(), 0);
  EXPECT_TRUE(log.contains("CardReliveGold"));
}

TEST_F(Formulas, LevelLimitsAndCardLevelWalk) {
  load({{"exp", expTable()}});
  auto& exp = game::ExpManager::getInstance();
  EXPECT_EQ(exp.getPlayerMaxExpByLevel(30), 3000);
  EXPECT_EQ(exp.getMaxHpByLevel(30), 80);
  EXPECT_EQ(exp.getCardMaxSize(30), 50);
  EXPECT_EQ(exp.getFriendMaxNum(30), 25);
  EXPECT_EQ(exp.getUpNeedExp(30), 300);
  EXPECT_EQ(exp.getLevelAccumulateExp(30), 4350);
  // Just below the table, just above it, and negative: no row is found and the limits read as 0.
  for (auto none : {0, 101, -1}) {
    EXPECT_FALSE(exp.getExpInfoByLevel(none));
    EXPECT_EQ(exp.getUpNeedExp(none), 0);
    EXPECT_EQ(exp.getCardMaxSize(none), 0);
    EXPECT_EQ(exp.getFriendMaxNum(none), 0);
    EXPECT_EQ(exp.getLevelAccumulateExp(none), 0);
  }

  // getMaxUp pays each level's CardExp out of hasExp and climbs while it can. From level 10 with
  // 210, level 10 costs 100 and level 11 costs 110, which ends at 12 with nothing left. A start
  // level without a row comes back unchanged.
  struct Case {
    int level;
    double hasExp;
    int reached;
  } cases[] = {
      {10, 100, 11},        // exactly level 10's need
      {10, 99, 10},         // one short
      {10, 100 + 110, 12},  // two levels
      {99, 990, 100},       // the last row paid
      {99, 1e9, 100},       // no further
      {100, 1e9, 100},      // above the highest level
      {0, 1e9, 0},          // no row
      {-1, 5, -1},
  };
  for (const auto& c : cases) EXPECT_EQ(exp.getMaxUp(c.level, c.hasExp), c.reached) << c.level << " " << c.hasExp;
}

TEST_F(Formulas, CardLevelWalkStopsAtAMissingRow) {
  // Paying for levels 10 and 11 reaches 12, whose cost cannot be read. The walk ends there
  // although experience remains and row 13 exists.
  load({{"exp", expTable(12)}});
  EXPECT_EQ(game::ExpManager::getInstance().getMaxUp(10, 1e6), 12);
}

TEST_F(Formulas, SkillExperienceByColour) {
  load({{"exp", expTable()}});
  auto& exp = game::ExpManager::getInstance();
  // getCardSkillType reads the total column (2 x 10 = 20 for green), getCardNowLevelSkillType the
  // single level's column (10). Colour 5 uses the orange pair, 4 x 10 and 3 x 10.
  EXPECT_EQ(exp.getCardSkillType(2, 10), 20);
  EXPECT_EQ(exp.getCardNowLevelSkillType(2, 10), 10);
  EXPECT_EQ(exp.getCardSkillType(5, 10), 40);
  EXPECT_EQ(exp.getCardNowLevelSkillType(5, 10), 30);
  EXPECT_EQ(exp.getCardSkillType(3, 10), 0);  // blue columns absent in this table
  EXPECT_EQ(exp.getCardSkillType(6, 10), 0);
  EXPECT_EQ(exp.getCardSkillType(2, 100), 0);  // above Max_Level although the row exists
  EXPECT_EQ(exp.getCardNowLevelSkillType(1, 10), 0);
}

TEST_F(Formulas, TowerEnemyIsTheLastIdInTextOrder) {
  // As text, 105 < 201 < 99, so floor 1 picks 99, and 10 < 9 makes floor 2 pick 9. Card 201 exists
  // too, so choosing the largest number would return a row with the wrong name.
  load({{"tower", binTable("Id,MonsterGroup1\nkey,i32a\n1,201|99|105\n2,9|10\n3,\n4,777\n")},
        {"card", binTable("Id,Name\nkey,str\n9,Nine\n99,NinetyNine\n105,x\n201,y\n")}});
  auto& tower = game::TowerManager::getInstance();
  EXPECT_EQ(tower.getCardById(1)->getString("Csv_Name"), "NinetyNine");
  EXPECT_EQ(tower.getCardById(2)->getString("Csv_Name"), "Nine");
  EXPECT_FALSE(tower.getCardById(3));  // empty group
  EXPECT_FALSE(tower.getCardById(4));  // no such card
  EXPECT_FALSE(tower.getCardById(5));  // no such floor
  // Picking the enemy leaves the stored group text in its original order.
  EXPECT_EQ(tower.getTowerInfoById(2)->getString("Csv_MonsterGroup1"), "9|10");
}

TEST_F(Formulas, BuffLookups) {
  // Buff skill 7 refers to buff 5, so the two ids differ and a lookup by the wrong one finds
  // nothing.
  load({{"buff", binTable("Id,Name\nkey,str\n5,Shield\n")}, {"buffSkill", binTable("Id,BuffId\nkey,i32\n7,5\n")}});
  auto& buffs = game::BuffMananger::getInstance();
  EXPECT_EQ(buffs.getBuffInfoById(5)->getString("Csv_Name"), "Shield");
  EXPECT_EQ(buffs.getBuffSkillInfoById(7)->getInt("Csv_BuffId"), 5);
  EXPECT_FALSE(buffs.getBuffSkillInfoById(5));  // its own id, not the buff id
  EXPECT_FALSE(buffs.getBuffInfoById(6));
}

TEST_F(Formulas, RecastRanges) {
  // Ranges come from the non-zero cells of a type's rows, widened by a tenth each way: MaxHP 100
  // and 200 give 100 x 0.9 = 90 and 200 x 1.1 = 220; Dodge 10 and 30 give 9 and 33. Id 4 is
  // absent, yet rows 5 and 6 still count.
  load({{"equipRandAttr", binTable("Id,Type,MaxHP,PhysicalAttack,Dodge,Cure\nkey,i32,i32,i32,i32,i32\n"
                                   "0,0,9999,0,0,0\n"  // never read
                                   "1,0,0,0,30,0\n"
                                   "2,0,100,0,0,0\n"
                                   "3,0,200,0,10,0\n"
                                   "5,1,0,-5,0,0\n"
                                   "6,1,0,-20,0,0\n")}});
  auto* weapon = game::RecastInfo::getInstance().getRegionByType(0);
  ASSERT_TRUE(weapon);
  // PhysicalAttack and Cure are zero in all rows of type 0 and therefore get no entry.
  ASSERT_EQ(weapon->size(), 2u);
  EXPECT_EQ((*weapon)[0].name, "生命");  // attribute order, not the order rows brought them
  EXPECT_EQ((*weapon)[0].min, 90);
  EXPECT_EQ((*weapon)[0].max, 220);
  EXPECT_EQ((*weapon)[1].name, "闪避");
  EXPECT_EQ((*weapon)[1].min, 9);
  EXPECT_EQ((*weapon)[1].max, 33);

  auto* helmet = game::RecastInfo::getInstance().getRegionByType(1);
  ASSERT_TRUE(helmet);
  ASSERT_EQ(helmet->size(), 1u);
  EXPECT_EQ((*helmet)[0].name, "物攻");
  EXPECT_EQ((*helmet)[0].min, -18);  // floor(-20 x 0.9)
  EXPECT_EQ((*helmet)[0].max, 0);    // all negative: the maximum stays 0
  EXPECT_FALSE(game::RecastInfo::getInstance().getRegionByType(2));
}

TEST_F(Formulas, RecastRangesAreBuiltOnce) {
  // This first request, made with no table loaded, already counts as the build. Loading the table
  // afterwards does not trigger another, so the data must be in place before the first call.
  EXPECT_FALSE(game::RecastInfo::getInstance().getRegionByType(0));
  load({{"equipRandAttr", binTable("Id,Type,MaxHP\nkey,i32,i32\n1,0,100\n")}});
  EXPECT_FALSE(game::RecastInfo::getInstance().getRegionByType(0));
}

}  // namespace
