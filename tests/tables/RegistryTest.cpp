// The table registry: lazy parsing from the archive, missing entries, replaced archives.
#include "TableFixture.h"
#include "tables/csv/ZipReader.h"

namespace {

using tabletest::binTable;
using tabletest::LogCapture;

class Registry : public tabletest::TableTest {};

// Two rows are enough to check one lookup by key and the row count.
const char* kCards = "Id,Name\nkey,str\n1001,Knight\n1002,Archer\n";

TEST_F(Registry, GettersBeforeTheArchiveGiveEmptyTablesThenTheSameObjectWithRows) {
  LogCapture log;
  EXPECT_FALSE(mgr().isCsvInit());
  // The reference is kept on purpose: it is compared below with the one obtained after loading, so
  // code that fetched a table too early still holds the right object.
  game::CardCsvData& before = mgr().cardCsv();
  EXPECT_FALSE(before.getRecord(1001));
  EXPECT_EQ(before.getDataLength(), 0);
  // An access before the archive is logged with the table's name, which helps to find the early
  // caller.
  EXPECT_TRUE(log.contains("name is card过早解析配置"));

  load({{"card", binTable(kCards)}});
  EXPECT_TRUE(mgr().isCsvInit());
  game::CardCsvData& after = mgr().cardCsv();
  EXPECT_EQ(&before, &after);
  ASSERT_TRUE(after.getRecord(1001));
  EXPECT_EQ(after.getRecord(1002)->getString("Csv_Name"), "Archer");
  EXPECT_EQ(after.getDataLength(), 2);
}

TEST_F(Registry, AMissingEntryIsLookedForAgainOnEveryAccess) {
  load({{"card", binTable(kCards)}});
  // The loaded archive has no luckyEgg entry. The table reads as empty both times, and these
  // failed tries do not settle its contents.
  EXPECT_EQ(mgr().luckyEggCsv().getDataLength(), 0);
  EXPECT_EQ(mgr().luckyEggCsv().getDataLength(), 0);
  // Not marked as read, so the next archive's entry is found.
  load({{"luckyEgg", binTable("Id,machineId\nkey,i32\n1001,1\n")}});
  EXPECT_EQ(mgr().luckyEggCsv().getRecord(1001)->getInt("Csv_machineId"), 1);
}

TEST_F(Registry, EntryNamesMatchExactly) {
  // Entry names are written in full here, with their ending; load() takes the bare table names.
  platform::ByteArray bytes = tabletest::archive({{"barrier.csv", binTable("Id\nkey\n1\n")}});
  game::ZipReader zip(bytes);
  EXPECT_TRUE(zip.getFile("barrier.csv"));
  EXPECT_FALSE(zip.getFile("Barrier.csv"));
  EXPECT_FALSE(zip.getFile("barrier"));

  // Tables named in mixed case are looked for in their own case.
  load({{"PerfectBarrierBox", binTable("Id,Gold\nkey,i32\n1003,5000\n")},
        {"perfectbarrierbox", binTable("Id,Gold\nkey,i32\n1003,1\n")},
        {"RushCfg", binTable("Id,Money\nkey,i32\n0,100\n")},
        {"equipmentexp", binTable("Id,GreenTotalExp\nkey,i32\n2,30\n")}});
  // Both spellings are in the archive with different amounts, so 5000 proves which entry was read;
  // the lower-case one would give 1.
  EXPECT_EQ(mgr().perfectBarrierBoxCsv().getRecord(1003)->getInt("Csv_Gold"), 5000);
  EXPECT_EQ(mgr().RushCfgCsv().getRecord(0)->getInt("Csv_Money"), 100);
  // The getter's name and the entry's name differ in case, and the entry's spelling is what
  // counts.
  EXPECT_EQ(mgr().equipmentExpCsv().getRecord(2)->getInt("Csv_GreenTotalExp"), 30);
}

TEST_F(Registry, ASecondArchiveLeavesParsedTablesAsTheyAre) {
  load({{"card", binTable(kCards)}, {"item", binTable("ItemId,Name\nkey,str\n1,old\n")}});
  // This access parses the card table from the first archive. The item table is left untouched, so
  // it is still open to the second.
  auto knight = mgr().cardCsv().getRecord(1001);
  knight->set("Seen", int64_t{1});

  load({{"card", binTable("Id,Name\nkey,str\n1001,Other\n")}, {"item", binTable("ItemId,Name\nkey,str\n1,new\n")}});
  EXPECT_EQ(mgr().cardCsv().getRecord(1001).get(), knight.get());
  EXPECT_EQ(mgr().cardCsv().getRecord(1001)->getString("Csv_Name"), "Knight");
  // The mark set on the row survives, which shows that the table was not parsed again.
  EXPECT_EQ(mgr().cardCsv().getRecord(1001)->getInt("Seen"), 1);
  EXPECT_EQ(mgr().itemCsv().getRecord(1)->getString("Csv_Name"), "new");  // not read before: new archive
}

TEST_F(Registry, UnreadableArchivesOpenNothing) {
  LogCapture log;
  // An empty array and nine bytes that are no archive are both turned down, and the manager still
  // reports itself as not initialised.
  platform::ByteArray none;
  mgr().configData(none);
  EXPECT_FALSE(mgr().isCsvInit());

  platform::ByteArray junk(std::vector<uint8_t>{'n', 'o', 't', ' ', 'a', ' ', 'z', 'i', 'p'});
  mgr().configData(junk);
  EXPECT_FALSE(mgr().isCsvInit());
  EXPECT_TRUE(log.contains("table archive"));

  // A good archive, then a damaged one: the good one stays.
  load({{"card", binTable(kCards)}});
  // No table has been read yet, so the card found next must come out of the good archive, which
  // the failed call did not replace.
  mgr().configData(junk);
  EXPECT_TRUE(mgr().cardCsv().getRecord(1001));
}

TEST_F(Registry, ArchiveIsReadFromItsStartWhateverThePosition) {
  platform::ByteArray bytes = tabletest::archive({{"card.csv", binTable(kCards)}});
  // Moves to the end, as if the bytes had just been written or read through. configData goes back
  // to the start by itself, so callers need not rewind.
  bytes.setPosition(bytes.length());
  mgr().configData(bytes);
  EXPECT_EQ(bytes.position(), 0u);
  EXPECT_TRUE(mgr().cardCsv().getRecord(1002));
}

TEST_F(Registry, ADamagedEntryIsReadOnce) {
  auto good = binTable(kCards);
  LogCapture log;
  // Dropping the last three bytes breaks the table's data while the archive around it stays
  // readable. Even card 1001, the first row, is then not found.
  load({{"card", std::vector<uint8_t>(good.begin(), good.end() - 3)}});
  EXPECT_FALSE(mgr().cardCsv().getRecord(1001));
  EXPECT_TRUE(log.contains("table card"));
  // Clearing the captured lines lets the last check see just what the second access logs. Unlike a
  // missing entry, a damaged one is not tried again.
  log.lines.clear();
  EXPECT_FALSE(mgr().cardCsv().getRecord(1001));
  EXPECT_FALSE(log.contains("table card"));  // marked as read: no second attempt
}

TEST_F(Registry, EveryTableHasItsClass) {
  // Adding or dropping a table changes this number, so it has to be updated together with the
  // registry.
  EXPECT_EQ(game::CsvManager::tableNames().size(), 36u);
  // The casts check the concrete class behind the base pointer, since a table created with the
  // wrong class would lack its own hooks and searches.
  EXPECT_TRUE(dynamic_cast<game::BarrierCsvData*>(mgr().tableByName("barrier")));
  EXPECT_TRUE(dynamic_cast<game::DicCsvData*>(mgr().tableByName("guide")));
  EXPECT_TRUE(dynamic_cast<game::ConfigCsvData*>(mgr().tableByName("config")));
  EXPECT_TRUE(dynamic_cast<game::BuffSkillCsvData*>(mgr().tableByName("buffSkill")));
  // Lookup by name and the getter must give the same object, or rows changed through one would not
  // be seen through the other.
  EXPECT_EQ(mgr().tableByName("luckyHammerEx"), &mgr().luckyHammerCsvEx());
  EXPECT_EQ(mgr().tableByName("nothing"), nullptr);
}

}  // namespace
