// The dev pack's table archive: every table is there, and the data hangs together.
#include <algorithm>
#include <functional>
#include <map>

#include "TableFixture.h"
#include "support/Paths.h"
#include "tables/info/RecastInfo.h"
#include "tables/managers/CoefManager.h"
#include "tables/managers/ExpManager.h"
#include "tables/managers/TowerManager.h"

namespace {

// Builds the archive from the CSV sources for each test and loads it into the table manager, so a
// mistake in the source data shows up here. The two helpers turn a table into its rows and a list
// cell into the ids it names; the tests below combine them to follow references between tables.
class DevPackTables : public tabletest::TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    platform::ByteArray bytes(game::buildTableArchive(testsupport::sourceDir() / "tools/devpack/tables/data"));
    mgr().configData(bytes);
    // A fatal failure in SetUp makes gtest skip the test body, so the tests can use the tables
    // without asking again whether the archive was loaded.
    ASSERT_TRUE(mgr().isCsvInit());
  }
  // Every row of a table, decoded.
  static std::vector<game::CsvRowPtr> rows(game::CsvData& t) {
    std::vector<game::CsvRowPtr> out;
    // A table without a list gives no rows, so a loop over the result passes without checking
    // anything. EveryGetterGivesRows is the test that refuses empty tables.
    if (!t.csvList()) return out;
    // Integer keys and text keys are kept apart, and both have to be walked: tables such as coef
    // and config are looked up by name, others by number. Entries are pushed even when getRecord
    // gives null, so a caller that must not crash on one checks first.
    for (auto key : t.csvList()->keys()) out.push_back(t.getRecord(key));
    for (const auto& key : t.csvList()->textKeys()) out.push_back(t.getRecord(key));
    return out;
  }
  // The ids of a "|" list, every second member from `first` (pairs and triples).
  static std::vector<int64_t> ids(const game::CsvRow& row, const char* column, size_t first = 0, size_t step = 1) {
    std::vector<int64_t> out;
    auto parts = row.getList(column);
    // With first = 1 and step = 2 the list "3|501|4|502" gives 501 and 502; with first = 0 it
    // gives 3 and 4. Empty members and "0" stand for no reference and are dropped after the
    // stepping, so they don't shift the pairs.
    for (size_t i = first; i < parts.size(); i += step)
      if (!parts[i].empty() && parts[i] != "0") out.push_back(static_cast<int64_t>(game::csv::textToNumber(parts[i])));
    return out;
  }
};

TEST_F(DevPackTables, EveryGetterGivesRows) {
  using Getter = std::function<game::CsvData&()>;
  auto& m = mgr();
  // The lambdas put off each getter call until the loop below, where the log capture is already in
  // place. Each name has to equal what the table itself reports as its name, including the mixed
  // case.
  const std::vector<std::pair<const char*, Getter>> getters = {
      {"barrier", [&]() -> game::CsvData& { return m.barrierCsv(); }},
      {"exp", [&]() -> game::CsvData& { return m.expCsv(); }},
      {"card", [&]() -> game::CsvData& { return m.cardCsv(); }},
      {"item", [&]() -> game::CsvData& { return m.itemCsv(); }},
      {"skill", [&]() -> game::CsvData& { return m.skillCsv(); }},
      {"secretshop", [&]() -> game::CsvData& { return m.secretshopCsv(); }},
      {"buff", [&]() -> game::CsvData& { return m.buffCsv(); }},
      {"quest", [&]() -> game::CsvData& { return m.questCsv(); }},
      {"buffSkill", [&]() -> game::CsvData& { return m.buffSkillCsv(); }},
      {"tower", [&]() -> game::CsvData& { return m.towerCsv(); }},
      {"coef", [&]() -> game::CsvData& { return m.coefCsv(); }},
      {"shop", [&]() -> game::CsvData& { return m.shopCsv(); }},
      {"rankHonour", [&]() -> game::CsvData& { return m.rankHonourCsv(); }},
      {"rankRoom", [&]() -> game::CsvData& { return m.rankRoomCsv(); }},
      {"config", [&]() -> game::CsvData& { return m.configCsv(); }},
      {"secretbox", [&]() -> game::CsvData& { return m.secretboxCsv(); }},
      {"secretboxPerfect", [&]() -> game::CsvData& { return m.secretboxPerfectCsv(); }},
      {"gift", [&]() -> game::CsvData& { return m.giftCsv(); }},
      {"race", [&]() -> game::CsvData& { return m.raceCsv(); }},
      {"equipment", [&]() -> game::CsvData& { return m.equipmentCsv(); }},
      {"equipmentexp", [&]() -> game::CsvData& { return m.equipmentExpCsv(); }},
      {"equipRandAttr", [&]() -> game::CsvData& { return m.equipRandAttrCsv(); }},
      {"activity", [&]() -> game::CsvData& { return m.activityCsv(); }},
      {"luckyHammer", [&]() -> game::CsvData& { return m.luckyHammerCsv(); }},
      {"luckyHammerEx", [&]() -> game::CsvData& { return m.luckyHammerCsvEx(); }},
      {"blackmarket", [&]() -> game::CsvData& { return m.blackmarketCsv(); }},
      {"goddessConfig", [&]() -> game::CsvData& { return m.goddessConfigCsv(); }},
      {"goddessConstellation", [&]() -> game::CsvData& { return m.goddessConstellationCsv(); }},
      {"coinStore", [&]() -> game::CsvData& { return m.coinStoreCsv(); }},
      {"RushCfg", [&]() -> game::CsvData& { return m.RushCfgCsv(); }},
      {"PerfectBarrierBox", [&]() -> game::CsvData& { return m.perfectBarrierBoxCsv(); }},
      {"bankItem", [&]() -> game::CsvData& { return m.bankItemCsv(); }},
      {"weekGift", [&]() -> game::CsvData& { return m.weekGiftCsv(); }},
      {"equipRushCfg", [&]() -> game::CsvData& { return m.equipRushCfgCsv(); }},
      {"luckyEgg", [&]() -> game::CsvData& { return m.luckyEggCsv(); }},
  };
  // The 35 getters above and the guide make 36. A table added to tableNames() without an entry
  // here stops the test at this point, before the loop could pass without it.
  ASSERT_EQ(getters.size() + 1, game::CsvManager::tableNames().size());  // and the guide below
  tabletest::LogCapture log;
  for (const auto& [name, get] : getters) {
    game::CsvData& t = get();
    EXPECT_EQ(t.name(), name);
    EXPECT_GT(t.getDataLength(), 0) << name;
    auto all = rows(t);
    // Rows are collected by key, so two rows with the same key are seen once: 10 stored rows with
    // 9 different keys would give 9 here against a length of 10.
    EXPECT_EQ(static_cast<int64_t>(all.size()), t.getDataLength()) << name << ": duplicate keys";
    // The null test comes first, so a row that can't be decoded is reported under its table's name
    // and not dereferenced.
    for (const auto& r : all) EXPECT_TRUE(r && r->isParse) << name;
  }
  // gtest evaluates the streamed message only when the expectation fails, so front() is never
  // called on an empty list.
  EXPECT_TRUE(log.lines.empty()) << log.lines.front();

  game::DicCsvData& guide = m.guideCsv();
  EXPECT_FALSE(guide.list.empty());
  // The guide is a text table and has no lookup by key until its index is built, so this call must
  // come before getRowByKey.
  guide.buildIndex("Id");
  EXPECT_TRUE(guide.getRowByKey(10000));
}

TEST_F(DevPackTables, RowsNameEachOther) {
  auto& m = mgr();
  // An expectation and not an assertion: a missing row is reported with the row that names it, and
  // the walk goes on, so one run shows many broken references.
  auto need = [](game::CsvData& t, int64_t id, const std::string& from) {
    EXPECT_TRUE(t.getRecord(id)) << from << " names " << t.name() << " " << id;
  };
  for (const auto& card : rows(m.cardCsv())) {
    std::string from = "card " + card->getString("Csv_Id");
    // Zero means the card has no such skill, so only other values are followed. The passive skill
    // below has no such guard: each card must name a buff that exists.
    for (const char* s : {"Csv_GeneralSkill", "Csv_ActiveSkill"})
      if (card->getInt(s)) need(m.skillCsv(), card->getInt(s), from);
    need(m.buffCsv(), card->getInt("Csv_PassiveSkill"), from);
    // Only empty members are skipped here. Unlike with ids(), a "0" would be looked up as a real
    // id.
    for (const auto& b : card->getList("Csv_BuffSkill"))
      if (!b.empty()) need(m.buffSkillCsv(), static_cast<int64_t>(game::csv::textToNumber(b)), from);
    // The ids are the second members of pairs here, while the material lists below carry them
    // first, hence the different start.
    for (auto id : ids(*card, "Csv_GoddessBuffSkill", 1, 2)) need(m.buffSkillCsv(), id, from);
    for (const char* e : {"Csv_EvolveCardId", "Csv_TEvolveCardId", "Csv_SEvolveCardId"})
      if (card->getInt(e)) need(m.cardCsv(), card->getInt(e), from);
    for (auto id : ids(*card, "Csv_EvolveNeedCardList", 0, 2)) need(m.cardCsv(), id, from);
    for (const char* list : {"Csv_EvolveNeedItemList", "Csv_TEvolveNeedItemList"})
      for (auto id : ids(*card, list, 0, 2)) need(m.itemCsv(), id, from);
    // The S cast asks for one military rank and honour units.
    const auto honour = ids(*card, "Csv_SEvolveNeedHonour", 0, 2);
    // A pair such as "12|300" gives the single rank 12. The bound is an upper one because an empty
    // cell gives no ids, and ids() also drops a rank of 0.
    EXPECT_LE(honour.size(), 1u) << from;
    for (auto rank : honour) need(m.rankHonourCsv(), rank, from);
    for (auto id : ids(*card, "Csv_CardDropInfo")) need(m.cardCsv(), id, from);
    for (auto id : ids(*card, "Csv_ItemDropInfo")) need(m.itemCsv(), id, from);
  }
  for (const auto& row : rows(m.buffSkillCsv())) {
    need(m.buffCsv(), row->getInt("Csv_BuffId"), "buffSkill");
    // std::stoll throws on a member without leading digits, and gtest reports that as a failure of
    // this test. The members of this list therefore have to be numbers.
    for (const auto& b : row->getList("Csv_MatrixBuffId")) need(m.buffCsv(), std::stoll(b), "buffSkill halo");
  }
  for (const auto& stage : rows(m.barrierCsv())) {
    for (const char* g : {"Csv_MonsterGroup1", "Csv_MonsterGroup2", "Csv_MonsterGroup3"})
      for (auto id : ids(*stage, g)) need(m.cardCsv(), id, "stage " + stage->getString("Csv_Id"));
    // The box table is keyed by the dungeon and not by the stage, so stages of one dungeon share a
    // row.
    need(m.perfectBarrierBoxCsv(), stage->getInt("Csv_InstanceId"), "stage");
  }
  for (const auto& floor : rows(m.towerCsv())) {
    // This lookup is given the floor's own id, in spite of its name, and checks that the tower
    // manager finds the same floors as the raw table.
    EXPECT_TRUE(game::TowerManager::getInstance().getCardById(floor->getInt("Csv_Id"))) << floor->getString("Csv_Id");
    // A floor is fought in three waves, one group each.
    for (const char* g : {"Csv_MonsterGroup1", "Csv_MonsterGroup2", "Csv_MonsterGroup3"}) {
      EXPECT_FALSE(ids(*floor, g).empty()) << "floor " << floor->getString("Csv_Id") << " " << g;
      for (auto id : ids(*floor, g)) need(m.cardCsv(), id, "floor");
    }
  }
  // Every floor of both towers, and none of the purgatory's missing layers 1 to 3.
  EXPECT_EQ(m.towerCsv().getDataLength(), 450);
  // The 450 rows are floors 1 to 400 and 1031 to 1080, which is 400 + 50. These ids are the two
  // ends of each range, and the next line takes the ids just outside them, so a shifted range with
  // the right count still fails.
  for (int64_t id : {1, 400, 1031, 1080}) need(m.towerCsv(), id, "the towers");
  for (int64_t id : {401, 1001, 1030, 1081}) EXPECT_FALSE(m.towerCsv().getRecord(id)) << id;
  // Each layer's third groups name monsters (kind 5) whose cards drop cards and items.
  for (int layer = 1; layer <= 8; ++layer) {
    bool cards = false, items = false;
    // Layers hold 50 floors: layer 1 is floors 1 to 50, and layer 8 ends at 7 * 50 + 50 = 400. The
    // floors from 1031 on are not part of this check.
    for (int f = 1; f <= 50; ++f)
      for (auto id : ids(*m.towerCsv().getRecord((layer - 1) * 50 + f), "Csv_MonsterGroup3")) {
        auto monster = m.cardCsv().getRecord(id);
        ASSERT_TRUE(monster);
        EXPECT_EQ(monster->getInt("Csv_Type"), 5) << id;
        // The flags gather over the whole layer, so one monster may drop the cards and another the
        // items.
        cards = cards || !ids(*monster, "Csv_CardDropInfo").empty();
        items = items || !ids(*monster, "Csv_ItemDropInfo").empty();
      }
    EXPECT_TRUE(cards && items) << "layer " << layer;
  }
  for (const auto& g : rows(m.giftCsv())) {
    EXPECT_GE(g->getInt("Csv_Id"), 1001);
    for (const char* col : {"Csv_Item1", "Csv_Item2", "Csv_Item3", "Csv_Item4", "Csv_Item5"}) {
      auto parts = g->getList(col);
      // Fewer than three members means the gift leaves this slot unused. A filled slot holds the
      // kind first and the id second: "0|101|1" needs card 101, and any other kind is looked up
      // among the items.
      if (parts.size() < 3) continue;
      need(parts[0] == "0" ? m.cardCsv() : m.itemCsv(), std::stoll(parts[1]), "gift " + g->getString("Csv_Id"));
    }
  }
  for (const auto& e : rows(m.shopCsv())) need(m.cardCsv(), e->getInt("Csv_ObjId"), "badge shop");
  EXPECT_EQ(m.shopCsv().getDataLength(), 240);
  for (const auto& e : rows(m.blackmarketCsv())) {
    // The order is the meaning of Csv_Type: 0 is an item, 1 a card, 2 a piece of equipment. The
    // value indexes the array directly, so the table must keep to these three.
    game::CsvData* goods[] = {&m.itemCsv(), &m.cardCsv(), &m.equipmentCsv()};
    need(*goods[e->getInt("Csv_Type")], e->getInt("Csv_ItemIndex"), "auction");
  }
  for (const auto& g : rows(m.goddessConfigCsv())) {
    auto goddess = m.cardCsv().getRecord(g->getInt("Csv_CardId"));
    // Fatal, because the next line reads from the goddess's card row.
    ASSERT_TRUE(goddess);
    EXPECT_FALSE(goddess->getString("Csv_GoddessBuffSkill").empty());
  }
  for (auto id : ids(*m.weekGiftCsv().getRecord(10000), "Csv_WeekGift")) need(m.giftCsv(), id, "weekly gift");
  // The 18 gifts have the ids 1080 to 1097 and must be without gaps.
  for (int n = 1; n <= 18; ++n) need(m.giftCsv(), 1079 + n, "accumulated spending");
  for (int level = 1; level <= 100; ++level) need(m.expCsv(), level, "player levels");
  EXPECT_TRUE(game::RecastInfo::getInstance().getRegionByType(0));
}

// The campaign's stages: each difficulty's indexes run from 0 in id order, a dungeon's stages are together, and
// there are enough normal dungeons for the elite and hell gates (hell dungeon k needs normal dungeon k + 10).
TEST_F(DevPackTables, TheCampaignOpensEveryDifficulty) {
  std::map<int64_t, std::vector<int64_t>> dungeons;  // by difficulty, in id order
  // A difficulty seen for the first time starts at 0, since operator[] creates its counter with
  // that value.
  std::map<int64_t, int64_t> nextIndex;
  for (const auto& stage : rows(mgr().barrierCsv())) {
    const int64_t difficulty = stage->getInt("Csv_Difficulty");
    // The counter moves on per difficulty, whatever stages lie between: difficulties 1, 1, 2, 1 in
    // id order must carry the indexes 0, 1, 0, 2.
    EXPECT_EQ(stage->getInt("Csv_Index"), nextIndex[difficulty]++) << stage->getString("Csv_Id");
    auto& list = dungeons[difficulty];
    const int64_t dungeon = stage->getInt("Csv_InstanceId");
    // A new entry is made only when the dungeon changes. Stages of dungeons 5, 5, 6 give the list
    // 5, 6; a later stage of 5 would find it already listed and be reported as split. The empty()
    // test has to come first, because back() needs an element.
    if (list.empty() || list.back() != dungeon) {
      EXPECT_EQ(std::count(list.begin(), list.end(), dungeon), 0) << "dungeon " << dungeon << " is split";
      list.push_back(dungeon);
    }
    EXPECT_GE(stage->getInt("Csv_Id"), 10001);
  }
  EXPECT_GE(dungeons[1].size(), 12u);
  EXPECT_GE(dungeons[2].size(), 2u);
  EXPECT_GE(dungeons[5].size(), 2u);
  // Two hell dungeons, the least allowed above, need 12 normal ones, which is the minimum for
  // difficulty 1. Each further hell dungeon raises the demand by one.
  EXPECT_GE(dungeons[1].size(), dungeons[5].size() + 10);
}

// Collects the row names of coef and config, the numbered families by loops, and then looks each
// one up. The names are the keys, so renaming a row in the data breaks this test until the list
// follows.
TEST_F(DevPackTables, EveryNamedConstantIsThere) {
  std::vector<std::string> coef = {"Shop_BuyStamina",
                                   "Shop_BuyLeadershipAdd1",
                                   "Shop_BuyGold",
                                   "Shop_BuyGold2",
                                   "Shop_BuyGold3",
                                   "Shop_BuyFriendLimit1",
                                   "Shop_BuyBagSize1",
                                   "Shop_BuyBagSize2",
                                   "CardReliveGold",
                                   "CardDevourGold",
                                   "CardStudyBuffSkillGold",
                                   "CardStudySkillMoney",
                                   "CardFreeStudyCount",
                                   "GreenHeroCardExp",
                                   "BlueHeroCardExp",
                                   "PurpleHeroCardExp",
                                   "OrangeHeroCardExp",
                                   "BlueLucky",
                                   "PurpleLucky",
                                   "OrangeLucky",
                                   "TS_Money",
                                   "Goddess_SparForValue",
                                   "Goddess_SparNeedBottle1",
                                   "Tower_BuyReviveTimes",
                                   "Sweep_ColdingMoney",
                                   "BurnBoss_CleanCD",
                                   "War_UseMoneyBuyTimes",
                                   "LuckyEggHammer",
                                   "LuckyEggType",
                                   "GoldTree_Times",
                                   "GoldTree_Full",
                                   "GoldTree_GetGold",
                                   "GoldTree_Money",
                                   "BookChangeConsume",
                                   "ActivityTimeStart",
                                   "ActivityItemExchangeTimeStop"};
  for (int n = 1; n <= 4; ++n) {
    coef.push_back("ActiveSkillLevelUp" + std::to_string(n));
    coef.push_back("BurnBoss_Weapon" + std::to_string(n));
    coef.push_back("LimitGiftCs" + std::to_string(n));
  }
  for (int n = 1; n <= 8; ++n) coef.push_back("Tower_ResetMoney" + std::to_string(n));
  for (int n = 1; n <= 3; ++n) {
    coef.push_back("LimitGift" + std::to_string(n));
    coef.push_back("LimitGiftSecond" + std::to_string(n));
  }
  // Gives 4 * 5 = 20 names, the style prefix directly before the rate: "Blue_Exp30" for the plain
  // style, "TBlue_Exp30" for the next. GrowthRowsCoverEveryBandStyleAndStone composes the same
  // names from the cards.
  for (const char* prefix : {"", "T", "S1", "S2"})
    for (const char* rate : {"Blue_Exp30", "KinBlue_Exp60", "Purple_Exp75", "KinPurple_Exp75", "Orange_Exp"})
      coef.push_back(std::string(prefix) + rate);
  // Two separate families that differ only in the B: TS_Money_B0 to TS_Money_B4, and TS_Money_0 to
  // TS_Money_5.
  for (int n = 0; n <= 4; ++n) coef.push_back("TS_Money_B" + std::to_string(n));
  for (int n = 0; n <= 5; ++n) coef.push_back("TS_Money_" + std::to_string(n));
  for (int lv : {20, 30, 40, 60, 80}) coef.push_back("InviteFriendSys_Gift_" + std::to_string(lv));
  for (const auto& name : coef) EXPECT_TRUE(game::CoefManager::getInstance().getCoefInfoById(name)) << name;

  std::vector<std::string> config = {"SecretShop_InitMoney", "SecretShop_SuperFreshMoney",
                                     "WeaponBlushMoney",     "JumpEquipmentNpc4",
                                     "War_DailyGold",        "War_DailyGoldLv",
                                     "War_AttackGold",       "War_DefenseGold",
                                     "War_AttackHonour",     "War_DefenseHonour"};
  for (const char* kind : {"Blue", "BlueKin", "BlueKin1", "BlueKin2", "BlueKin3", "Purple", "PurpleKin", "PurpleKin1",
                           "PurpleKin2", "PurpleKin3", "Orange", "OrangeKin"})
    config.push_back(std::string(kind) + "_BlushMoney");
  // Gives 15 names, from "ArenaHonQua_MixedWeak1" to "ArenaHonQua_MixedStrong5".
  for (const char* kind : {"Weak", "General", "Strong"})
    for (int band = 1; band <= 5; ++band)
      config.push_back("ArenaHonQua_Mixed" + std::string(kind) + std::to_string(band));
  for (int n = 1; n <= 4; ++n) config.push_back("GetPresentCard" + std::to_string(n));
  for (int n = 1; n <= 18; ++n) {
    config.push_back("PickedGiftLv" + std::to_string(n));
    config.push_back("PickedGiftDeadline" + std::to_string(n));
  }
  for (const auto& name : config) EXPECT_TRUE(mgr().configCsv().getRecord(name)) << name;
  // The second parameter of these coef rows is a gift id, so the row being there is not enough: it
  // must lead to a gift.
  for (const auto& name : {"InviteFriendSys_Gift_20", "InviteFriendSys_Gift_80"})
    EXPECT_TRUE(
        mgr().giftCsv().getRecord(game::CoefManager::getInstance().getCoefInfoById(name)->getInt("Csv_Param2")));
  EXPECT_GT(game::CoefManager::getInstance().getReliveGold(10), 0);
}

// Evolution is there to try in every band and every style of the rate table, with card and item materials, each
// with its coef rows; the lucky stones of the three bands are items; the military ranks run 0 to 34, named for
// both camps, the last alone needing no honour.
TEST_F(DevPackTables, GrowthRowsCoverEveryBandStyleAndStone) {
  auto& m = mgr();
  // Counts evolving cards by band and style prefix. The plain style has an empty prefix, so its
  // keys end in the slash, as in "orange/".
  std::map<std::string, int> bands;  // "blue/T" ...
  bool cardMaterial = false, itemMaterial = false;
  for (const auto& card : rows(m.cardCsv())) {
    if (card->getInt("Csv_EvolveCardId") == 0) continue;
    const int64_t q = card->getInt("Csv_Quality"), style = card->getInt("Csv_Style");
    // Qualities between the bands, such as 9 and 14, belong to none, and their cards are left out
    // of the count without a failure.
    const char* band = q >= 5 && q <= 8 ? "blue" : q >= 10 && q <= 13 ? "purple" : q == 15 ? "orange" : nullptr;
    if (!band) continue;
    // Zero has to be tested before the range up to 4, or plain cards would count as "T". Styles
    // other than 0 to 4, 11 and 12 have no prefix here and are skipped.
    const char* prefix = style == 0 ? "" : style <= 4 ? "T" : style == 11 ? "S1" : style == 12 ? "S2" : nullptr;
    if (!prefix) continue;
    bands[std::string(band) + "/" + prefix]++;
    // The open comparisons work only because the band check above has removed the other qualities:
    // what reaches q <= 11 is 10 or 11, and what falls through to the end is 15. A card of quality
    // 12 and style 2 counts for "purple/T" and needs the row "TKinPurple_Exp75".
    const char* base = q <= 6    ? "Blue_Exp30"
                       : q <= 8  ? "KinBlue_Exp60"
                       : q <= 11 ? "Purple_Exp75"
                       : q <= 13 ? "KinPurple_Exp75"
                                 : "Orange_Exp";
    EXPECT_TRUE(m.coefCsv().getRecord(std::string(prefix) + base)) << card->getString("Csv_Id");
    cardMaterial = cardMaterial || !card->getList("Csv_EvolveNeedCardList").empty();
    itemMaterial = itemMaterial || !card->getList("Csv_EvolveNeedItemList").empty();
  }
  for (const char* band : {"blue", "purple"})
    for (const char* prefix : {"", "T", "S1", "S2"})
      EXPECT_GT(bands[std::string(band) + "/" + prefix], 0) << band << prefix;
  // Orange is required in the plain style only, while blue and purple need all four.
  EXPECT_GT(bands["orange/"], 0);
  EXPECT_TRUE(cardMaterial && itemMaterial);
  for (const char* lucky : {"BlueLucky", "PurpleLucky", "OrangeLucky"}) EXPECT_TRUE(m.coefCsv().getRecord(lucky));
  for (int64_t stone : {10050, 10051, 10052}) EXPECT_TRUE(m.itemCsv().getRecord(stone)) << stone;
  for (int64_t rank = 0; rank <= 34; ++rank) {
    auto row = m.rankHonourCsv().getRecord(rank);
    ASSERT_TRUE(row) << rank;
    EXPECT_FALSE(row->getString("Csv_RankName1").empty());
    EXPECT_FALSE(row->getString("Csv_RankName2").empty());
    // Compares two truth values, so it checks both directions: rank 34 must ask for no honour, and
    // ranks 0 to 33 must not have a zero.
    EXPECT_EQ(row->getInt("Csv_Honour") == 0, rank == 34) << rank;
  }
  EXPECT_FALSE(m.rankHonourCsv().getRecord(35));
}

}  // namespace
