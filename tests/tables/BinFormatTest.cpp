// The binary table form: type codes, keys, shared rows, searches, and damaged entries.
#include <cstring>

#include "TableFixture.h"
#include "tables/csv/ParseBinCsv.h"
#include "tables/text/ParseMoUtil.h"

namespace {

using game::CsvValue;
using tabletest::binTable;
using tabletest::LogCapture;

class BinFormat : public tabletest::TableTest {};

TEST_F(BinFormat, WriterLaysOutTheExactBytes) {
  // Numbers are little-endian. The record is 5 bytes: one for code 0 and a 4-byte pool offset for
  // the text of code 8. Pool offsets count from the pool's start and each text has a 2-byte length
  // before it, so Id sits at 0, Name at 4, ab at 10, and the pool ends at 14.
  auto bytes = binTable({{"Id", 0}, {"Name", 8}}, {{"5", "ab"}});
  const std::vector<uint8_t> expected = {'B', 'I', 'N', 0,   1, 0, 0,   0,   2,   0,   0, 0, 5,   0,
                                         0,   0,   14,  0,   0, 0,          // header: R 1, F 2, S 5, pool 14
                                         0,   8,                            // type codes
                                         0,   0,   0,   0,   4, 0, 0,   0,  // name offsets
                                         5,   10,  0,   0,   0,             // the record
                                         2,   0,   'I', 'd', 4, 0, 'N', 'a', 'm', 'e', 2, 0, 'a', 'b'};  // the pool
  EXPECT_EQ(bytes, expected);
}

TEST_F(BinFormat, TypeCodesDeliverTheirValues) {
  auto t =
      parsed(binTable("Id,A,B,C,D,E,F,G,H,I,J,K,L\n"
                      "key,i8,i16,i32,f32,str,i32a,remark,map,20,-3,idx,i8a\n"
                      "1,-1,65535,4294967295,1.5,text,1115|1116|1117,note,m,7,-1,9,1|2\n"
                      "2,127,0,-1,0,,,,,0xFFFFFFFF,0,0,\n"));
  auto row = t->getRecord(1);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->get("Csv_Id"), CsvValue(int64_t{1}));
  EXPECT_EQ(row->get("Csv_A"), CsvValue(int64_t{-1}));  // 0xFF as a signed byte
  EXPECT_EQ(row->get("Csv_B"), CsvValue(int64_t{65535}));
  EXPECT_EQ(row->get("Csv_C"), CsvValue(int64_t{4294967295}));
  EXPECT_EQ(row->get("Csv_D"), CsvValue(int64_t{1069547520}));  // the bits of 1.5, not a real
  EXPECT_EQ(row->get("Csv_E"), CsvValue(std::string("text")));
  EXPECT_EQ(row->get("Csv_F"), CsvValue(std::string("1115|1116|1117")));  // arrays stay one text
  EXPECT_EQ(row->get("Csv_G"), CsvValue(std::string("note")));
  EXPECT_EQ(row->get("Csv_H"), CsvValue(std::string("m")));
  EXPECT_EQ(row->get("Csv_I"), CsvValue(int64_t{7}));           // unknown codes: 4-byte unsigned
  EXPECT_EQ(row->get("Csv_J"), CsvValue(int64_t{4294967295}));  // a negative code as well
  EXPECT_EQ(row->get("Csv_K"), CsvValue(int64_t{9}));
  EXPECT_EQ(row->get("Csv_L"), CsvValue(std::string("1|2")));
  EXPECT_EQ(row->getList("Csv_F"), (game::TextList{"1115", "1116", "1117"}));
  EXPECT_EQ(row->getInt32("Csv_C"), -1);
  EXPECT_FALSE(row->has("Csv_Missing"));
  EXPECT_EQ(row->get("Csv_Missing").index(), 0u);

  auto second = t->getRecord(2);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->get("Csv_A"), CsvValue(int64_t{127}));
  // The cell was written as -1; an i32 cell keeps the bits and get() gives them unsigned, while
  // getInt32() above reads the same bits as -1.
  EXPECT_EQ(second->get("Csv_C"), CsvValue(int64_t{4294967295}));
  EXPECT_EQ(second->get("Csv_I"), CsvValue(int64_t{4294967295}));
  EXPECT_EQ(second->get("Csv_E"), CsvValue(std::string()));
}

TEST_F(BinFormat, KeysMatchByDecimalTextAndRowsAreShared) {
  auto t = parsed(binTable("Id,V\nkey,i32\n1001,1\n7,2\n7,3\n"));
  auto a = t->getRecord(1001);
  auto b = t->getRecord("1001");
  ASSERT_TRUE(a);
  EXPECT_EQ(a.get(), b.get());
  a->set("Pass", true);
  EXPECT_TRUE(t->getRecord(1001.0)->getBool("Pass"));  // seen by the next reader

  EXPECT_EQ(t->getRecord(7)->getInt("Csv_V"), 3);  // the later record of a key wins
  EXPECT_EQ(t->getDataLength(), 3);                // but every record counts
  // length() is the highest numeric key plus one, 1001 + 1, and not the number of rows.
  EXPECT_EQ(t->csvList()->length(), 1002);
  EXPECT_FALSE(t->getRecord(8));
  EXPECT_FALSE(t->getRecord(-1));
  EXPECT_FALSE(t->getRecord("01001"));  // not the decimal text of 1001
}

TEST_F(BinFormat, TextKeysAndMinusOne) {
  auto t = parsed(binTable("Name,P\nstr,i32\nCardReliveGold,2\n-1,5\n12,6\n"));
  EXPECT_EQ(t->getRecord("CardReliveGold")->getInt("Csv_P"), 2);
  EXPECT_EQ(t->getRecord(12)->getInt("Csv_P"), 6);  // a text key that is a decimal number is a position
  EXPECT_FALSE(t->getRecord("-1"));                 // -1 never names a row, as number or text
  EXPECT_FALSE(t->getRecord(-1));
  EXPECT_FALSE(t->getRecord(" -1 "));
  EXPECT_FALSE(t->getRecord("cardrelivegold"));
  // Only 12 takes a position, so the length is 12 + 1. The row named -1 is still listed among the
  // text keys although lookups refuse it, and the list comes sorted, not in row order.
  EXPECT_EQ(t->csvList()->length(), 13);
  EXPECT_EQ(t->csvList()->textKeys(), (std::vector<std::string>{"-1", "CardReliveGold"}));
}

TEST_F(BinFormat, SignedByteKeys) {
  auto t = parsed(binTable("Id,V\ni8,i8\n-5,1\n3,2\n"));
  // A negative key is no position: it is found by number or by text but adds nothing to the
  // length, which is 3 + 1.
  EXPECT_EQ(t->getRecord(-5)->getInt("Csv_V"), 1);
  EXPECT_EQ(t->getRecord("-5")->getInt("Csv_V"), 1);
  EXPECT_EQ(t->csvList()->length(), 4);
}

TEST_F(BinFormat, SparseKeysAndEmptyTables) {
  auto t = parsed(binTable("Id\nkey\n1\n2\n5\n"));
  EXPECT_EQ(t->csvList()->length(), 6);
  EXPECT_FALSE(t->getRecord(3));
  EXPECT_EQ(t->csvList()->keys(), (std::vector<uint32_t>{1, 2, 5}));

  auto offset = parsed(binTable("Id\nkey\n1001\n1002\n1005\n"));  // looked up from the first key on
  EXPECT_EQ(offset->csvList()->length(), 1006);
  // These keys lie before the first key, in the gap at 1003, one past the last place at 1006 and
  // far beyond it, so a lookup relative to 1001 must check both ends.
  for (int absent : {0, 3, 1000, 1003, 1006, 5000}) EXPECT_FALSE(offset->getRecord(absent)) << absent;
  EXPECT_TRUE(offset->getRecord(1005));
  EXPECT_EQ(offset->csvList()->keys(), (std::vector<uint32_t>{1001, 1002, 1005}));

  auto empty = parsed(binTable("Id,Name\nkey,str\n"));
  // A well-formed table without rows still has a list, of length 0; a refused entry has no list at
  // all, as the damage tests below check.
  ASSERT_TRUE(empty->csvList());
  EXPECT_EQ(empty->csvList()->length(), 0);
  EXPECT_EQ(empty->getDataLength(), 0);
  EXPECT_FALSE(empty->getRecord(0));
}

TEST_F(BinFormat, PaddingAndPoolSizeDoNotChangeWhatIsRead) {
  game::BinTableWriter w({{"Id", 12}, {"Name", 8}, {"Lv", 1}}, "t");
  w.addRow({"3", "three", "40"});
  w.addRow({"4", "four", "41"});
  auto plain = w.finish();
  // 17 leaves unused bytes at the end of each record, and the stated pool size no longer matches
  // the pool. The reader has to step by the record size in the header and must not depend on the
  // stated pool size.
  w.setRecordSize(17);
  w.setStrSize(123456);
  auto padded = w.finish();
  // If the setters had no effect, the loop would read the same bytes twice and prove nothing.
  ASSERT_NE(plain, padded);
  for (const auto& bytes : {plain, padded}) {
    auto t = parsed(bytes);
    EXPECT_EQ(t->getRecord(4)->getString("Csv_Name"), "four");
    EXPECT_EQ(t->getRecord(4)->getInt("Csv_Lv"), 41);
    EXPECT_EQ(t->getRecord(3)->getText("Csv_Name"), "three");
  }
}

TEST_F(BinFormat, LaterColumnOfTheSameNameWins) {
  auto t = parsed(binTable("Id,V,V\nkey,i32,str\n1,5,five\n"));
  auto row = t->getRecord(1);
  EXPECT_EQ(row->get("Csv_V"), CsvValue(std::string("five")));
  int seen = 0;
  // The two V columns share one name in the row, so forEach meets it once, not once per column.
  row->forEach([&](std::string_view name, const CsvValue&) { seen += name == "Csv_V"; });
  EXPECT_EQ(seen, 1);
}

TEST_F(BinFormat, FindRowByIndexComparesNumbersAndTexts) {
  auto t =
      parsed(binTable("Id,CardId,Tag\n"
                      "key,i32,str\n"
                      "1,12,x\n"
                      "2,12,\n"
                      "3,0,12\n"));
  // Rows 1 and 2 both hold 12; the first in the table wins. The next search shows that spaces
  // around a number are ignored.
  EXPECT_EQ(t->findRowByIndex("12", "Csv_CardId").get(), t->getRecord(1).get());
  EXPECT_EQ(t->findRowByIndex(" 12 ", "Csv_CardId").get(), t->getRecord(1).get());
  // A number is compared with a text cell by numeric value: x in row 1 is no number and the empty
  // text in row 2 counts as 0, so 12 is found in row 3.
  EXPECT_EQ(t->findRowByIndex(int64_t{12}, "Csv_Tag").get(), t->getRecord(3).get());
  EXPECT_EQ(t->findRowByIndex(int64_t{0}, "Csv_Tag").get(), t->getRecord(2).get());  // empty text counts as 0
  EXPECT_FALSE(t->findRowByIndex("x", "Csv_CardId"));                                // no number: no match
  EXPECT_EQ(t->findRowByIndex("x", "Csv_Tag").get(), t->getRecord(1).get());
  EXPECT_FALSE(t->findRowByIndex(int64_t{12}, "Csv_Nothing"));
  game::CsvData unparsed("u");
  EXPECT_FALSE(unparsed.findRowByIndex(int64_t{1}, "Csv_Id"));
  EXPECT_FALSE(unparsed.getRecord(1));
}

// A catalogue entry "client.mo" that translates one table text.
platform::ByteArray catalogue(const std::string& src, const std::string& dst) {
  platform::ByteArray mo;
  mo.writeUTFBytes("MO01");
  // The 2 added to each length is the 16-bit count that writeUTF() puts before the text.
  for (uint32_t v : {1u, 2u, 1u, uint32_t(2 + src.size()), uint32_t(2 + dst.size()), 0u, 0u}) mo.writeUnsignedInt(v);
  mo.writeByte(4);  // a table text
  mo.writeUnsignedInt(0);
  mo.writeUnsignedInt(0);
  mo.writeUnsignedInt(0);
  mo.writeUTF(src);
  mo.writeUnsignedInt(0);
  mo.writeUTF(dst);
  return tabletest::archive({{"client.mo", mo.bytes()}});
}

TEST_F(BinFormat, TranslatedTextsGoThroughTheCatalogue) {
  auto bytes = binTable("Id,Title,Plain\nnstr,nstr,str\nHello,Hello,Hello\n");
  auto before = parsed(bytes);
  EXPECT_EQ(before->getRecord("Hello")->getString("Csv_Title"), "Hello");

  platform::ByteArray mo = catalogue("Hello", "你好");
  game::ParseMoUtil::getInstance().initStrMap(&mo);
  auto t = parsed(bytes);
  EXPECT_FALSE(t->getRecord("Hello"));
  auto row = t->getRecord("你好");  // the key is translated as well
  ASSERT_TRUE(row);
  EXPECT_EQ(row->getString("Csv_Title"), "你好");
  EXPECT_EQ(row->getText("Csv_Title"), "你好");
  EXPECT_EQ(row->getString("Csv_Plain"), "Hello");  // same pool string, code 8: unchanged
}

// Shortened, stretched and corrupted entries: always no rows and a log line, never a crash.
TEST_F(BinFormat, DamagedEntriesGiveAnEmptyTable) {
  const auto good = binTable(
      "Id,Name,Lv,Desc\n"
      "key,str,i8,nstr\n"
      "1,alpha,3,first\n"
      "2,beta,4,second\n");
  // Makes sure the undamaged bytes parse, so that an empty result below comes from the damage.
  ASSERT_TRUE(parsed(good)->getRecord(2));

  auto expectEmpty = [&](const std::vector<uint8_t>& bytes, const std::string& what) {
    LogCapture log;
    auto t = parsed(bytes);
    EXPECT_FALSE(t->csvList()) << what;
    EXPECT_EQ(t->getDataLength(), 0) << what;
    EXPECT_FALSE(t->getRecord(1)) << what;
    EXPECT_FALSE(t->findRowByIndex(int64_t{1}, "Csv_Id")) << what;
    if (bytes.size() >= 4) {
      EXPECT_TRUE(log.contains("table test")) << what;
    }
  };
  for (size_t n = 0; n < good.size(); ++n) {
    expectEmpty(std::vector<uint8_t>(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n)),
                "cut to " + std::to_string(n));
  }

  auto patched = [&](size_t at, uint32_t v) {
    auto b = good;
    std::memcpy(b.data() + at, &v, 4);
    return b;
  };
  // The header takes 20 bytes, then come F code bytes and F 4-byte name offsets, so names is 24
  // and records is 40. With 4 + 4 + 1 + 4 = 13 bytes a record, the pool starts at 40 + 2 * 13 =
  // 66.
  const size_t F = 4;
  const size_t names = 20 + F;
  const size_t records = 20 + 5 * F;
  // In the header the record count lies at 4, the field count at 8 and the record size at 12. The
  // huge values would wrap in 32-bit sums: 0x40000000 fields times 4 bytes give 0. records + 4 is
  // the Name cell of the first row, after its 4-byte key; an offset at the pool's last byte leaves
  // no room for the 2-byte length.
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"more records than bytes", patched(4, 3)},
      {"huge record count", patched(4, 0xFFFFFFFF)},
      {"huge field count", patched(8, 0x40000000)},
      {"record size below the fields", patched(12, 12)},
      {"huge record size", patched(12, 0xFFFFFFF0)},
      {"name offset past the pool", patched(names + 4, 5000)},
      {"cell offset past the pool", patched(records + 4, 0xFFFFFFF0)},
      {"cell offset at the pool's last byte",
       patched(records + 4, static_cast<uint32_t>(good.size()) - 1 - static_cast<uint32_t>(records + 2 * 13))},
  };
  for (const auto& c : cases) expectEmpty(c.bytes, c.what);

  // More records than any table holds: refused before a million row objects are made.
  std::vector<uint8_t> huge = {'B', 'I', 'N', 0};
  // The entry is complete: header, 5 bytes for one column, one byte per record and a 4-byte pool.
  // Nothing but the record count, one above kMaxRecords, gives a reason to refuse it.
  huge.reserve(4 + 16 + 5 + game::ParseBinCsv::kMaxRecords + 1 + 4);
  const uint32_t words[] = {game::ParseBinCsv::kMaxRecords + 1, 1, 1, 4};
  for (uint32_t w : words) huge.insert(huge.end(), {uint8_t(w), uint8_t(w >> 8), uint8_t(w >> 16), uint8_t(w >> 24)});
  huge.insert(huge.end(), {0, 0, 0, 0, 0});  // type code 0, name at pool offset 0
  huge.resize(huge.size() + game::ParseBinCsv::kMaxRecords + 1, 1);
  huge.insert(huge.end(), {2, 0, 'I', 'd'});
  expectEmpty(huge, "too many records");

  // A string whose count runs past the end.
  auto longString = good;
  // The last text in the pool is "second", six letters after a 2-byte length, so that length
  // starts 8 bytes from the end; it becomes 65535.
  longString[longString.size() - 8] = 0xFF;
  longString[longString.size() - 7] = 0xFF;
  expectEmpty(longString, "string count past the end");
}

// Random byte changes: whatever parses must read within the entry (the sanitizers watch every access).
TEST_F(BinFormat, CorruptedBytesNeverReadOutside) {
  const auto good = binTable(
      "Id,Name,Lv,Tag,Desc\n"
      "key,str,i8,i16,nstr\n"
      "1,alpha,3,7,first\n"
      "2,beta,4,8,second\n"
      "3,gamma,5,9,third\n");
  // The fixed seed makes a failing round repeat on each run. The generator relies on uint32_t
  // wrapping round.
  uint32_t seed = 12345;
  auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
  tabletest::LogCapture quiet;
  for (int round = 0; round < 3000; ++round) {
    auto bytes = good;
    // One to four writes per round. The new value skips the low 8 bits of the generator, which
    // repeat in short cycles.
    for (int n = 1 + next() % 4; n > 0; --n) bytes[next() % bytes.size()] = static_cast<uint8_t>(next() >> 8);
    auto t = parsed(bytes);
    if (!t->csvList()) continue;
    size_t seen = 0;
    // Each key the list reports must lead to a row, even in a damaged table that still parses.
    // Adding up the lengths makes the loop touch each name and value.
    for (auto key : t->csvList()->keys()) {
      auto row = t->getRecord(key);
      ASSERT_TRUE(row);
      row->forEach([&](std::string_view name, const game::CsvValue& v) { seen += name.size() + v.index(); });
      seen += row->getString("Csv_Name").size();
    }
    for (const auto& key : t->csvList()->textKeys()) ASSERT_TRUE(t->getRecord(key));
    (void)seen;
  }
}

TEST_F(BinFormat, TextFormEntriesGiveNoRowsInAPlainTable) {
  // The entry starts with "Id,N" and not with the BIN magic, and parsed() does not fall back to
  // reading it as text.
  std::string text = "Id,Name\r\nint,string\r\n1,a\r\n";
  auto t = parsed(std::vector<uint8_t>(text.begin(), text.end()));
  EXPECT_FALSE(t->csvList());
  EXPECT_EQ(t->getDataLength(), 0);
  EXPECT_FALSE(t->getRecord(1));
}

}  // namespace
