// The comma-separated text form: decoding, typed cells, and the keyed guide table.
#include "TableFixture.h"
#include "tables/csv/DataUtil.h"
#include "tables/csv/DicCsvData.h"

namespace {

using game::CsvValue;
using game::DataUtil;

platform::ByteArray bytesOf(const std::string& s) {
  return platform::ByteArray(std::vector<uint8_t>(s.begin(), s.end()));
}

// Three lines starting with "#" that the reader skips, then the column names, the column types and
// a single data row.
const std::string kGuide =
    "#Id,Title,Detail\r\n##,0,0\r\n###CS,C,C\r\nId,Title,Detail\r\nindex,nstring,nstring\r\n10000,欢迎,0\r\n";

TEST(DataUtilText, PackagedLayoutGivesTypedRows) {
  // The second text starts with a UTF-8 byte order mark. It must be removed before lines are
  // judged, since otherwise the first line would not begin with "#".
  for (const std::string& text : {kGuide, "\xEF\xBB\xBF" + kGuide}) {
    platform::ByteArray ba = bytesOf(text);
    auto rows = DataUtil::csvToArray(DataUtil::readString(ba));
    EXPECT_EQ(ba.bytesAvailable(), 0u);
    ASSERT_EQ(rows.size(), 1u);
    // The last cell stays the text "0", because the column's type decides and not the look of the
    // value.
    EXPECT_EQ(rows[0], (game::CsvTextRow{int64_t{10000}, std::string("欢迎"), std::string("0")}));
    EXPECT_EQ(DataUtil::lastColumnNames, (std::vector<std::string>{"Id", "Title", "Detail"}));
  }
}

TEST(DataUtilText, DecodesUtf8OrGb2312) {
  platform::ByteArray ascii = bytesOf("Id,Name\r\n");
  EXPECT_FALSE(DataUtil::isUTF8(ascii));  // plain ASCII goes the GB2312 way, to the same text
  EXPECT_EQ(DataUtil::readString(ascii), "Id,Name\r\n");

  platform::ByteArray gb(std::vector<uint8_t>{'A', 0xD6, 0xD0, 0xCE, 0xC4});  // "A中文" in GB2312
  EXPECT_FALSE(DataUtil::isUTF8(gb));
  EXPECT_EQ(DataUtil::readString(gb), "A中文");

  platform::ByteArray part = bytesOf("abcdef");
  // Reading starts at the current position: 3 bytes from 1 give "bcd" and leave the position at 4.
  // A length beyond the end is cut to what remains.
  part.setPosition(1);
  EXPECT_EQ(DataUtil::readString(part, 3), "bcd");
  EXPECT_EQ(part.position(), 4u);
  EXPECT_EQ(DataUtil::readString(part, 99), "ef");
}

TEST(DataUtilText, Utf8Share) {
  auto repeat = [](std::vector<uint8_t> unit, int n, std::vector<uint8_t> tail) {
    std::vector<uint8_t> out;
    for (int i = 0; i < n; ++i) out.insert(out.end(), unit.begin(), unit.end());
    out.insert(out.end(), tail.begin(), tail.end());
    return platform::ByteArray(out);
  };
  // The two stray-byte cases enclose the limit: 30 of 31 bytes in sequences, about 96.8 percent,
  // are refused, while 32 of 33, about 97.0 percent, pass. Four-byte sequences don't count as
  // UTF-8 here.
  struct Case {
    const char* what;
    platform::ByteArray bytes;
    bool utf8;
  } cases[] = {
      {"20 three-byte sequences", repeat({0xE4, 0xB8, 0xAD}, 20, {}), true},
      {"15 two-byte sequences and a stray byte", repeat({0xC3, 0xA9}, 15, {0x80}), false},
      {"16 two-byte sequences and a stray byte", repeat({0xC3, 0xA9}, 16, {0x80}), true},
      {"a four-byte sequence", repeat({0xF0, 0x9F, 0x98, 0x80}, 1, {}), false},
      {"nothing", platform::ByteArray(), false},
  };
  for (auto& c : cases) {
    EXPECT_EQ(DataUtil::isUTF8(c.bytes), c.utf8) << c.what;
    // The test of the encoding must leave the position alone, so that the text can still be read
    // from its start.
    EXPECT_EQ(c.bytes.position(), 0u) << c.what;
  }
  // Only the bytes asked about count.
  platform::ByteArray mixed = repeat({0xE4, 0xB8, 0xAD}, 3, {'a', 'b'});
  EXPECT_FALSE(DataUtil::isUTF8(mixed, 0));
  // Nine bytes are exactly the three sequences, without the ASCII tail.
  EXPECT_TRUE(DataUtil::isUTF8(mixed, 9));
}

TEST(DataUtilText, CellsRowsAndSkippedLines) {
  // Lines with a blank first cell are dropped. The row "7" is filled up with each type's default,
  // the unnamed third column stays empty even when given 5 or 9, and cells past the fourth are
  // ignored. Numbers use their leading part, so "12abc" is 12 and "abc" is 0.
  auto rows = DataUtil::csvToArray(
      "A,B,,D\r\n"
      "INT,number,int,string\r\n"
      " ,skipped\r\n"
      ",,,\r\n"
      "7\r\n"
      "12abc,,5,x,extra\r\n"
      "abc,1.5e1,9,a\nb\r\n");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], (game::CsvTextRow{int64_t{7}, 0.0, std::monostate{}, std::string()}));
  EXPECT_EQ(rows[1], (game::CsvTextRow{int64_t{12}, 0.0, std::monostate{}, std::string("x")}));
  EXPECT_EQ(rows[2], (game::CsvTextRow{int64_t{0}, 15.0, std::monostate{}, std::string("a\nb")}));  // lone LF

  EXPECT_TRUE(DataUtil::csvToArray("#only\r\n\r\n").empty());
  // The names are shared between calls, so a text without a header must clear those left by the
  // parse above.
  EXPECT_TRUE(DataUtil::lastColumnNames.empty());
  EXPECT_TRUE(DataUtil::csvToArray("Id,Name\r\n").empty());
}

class DicTable : public tabletest::TableTest {};

TEST_F(DicTable, IndexByKeyColumn) {
  game::DicCsvData t("guide");
  t.parseConfig(bytesOf("Id,Step,Text\r\nindex,int,string\r\n3,10,c\r\n1,20,a\r\n3,30,d\r\nx,40,e\r\n"));
  EXPECT_FALSE(t.getRowByKey(1));  // no index yet
  EXPECT_EQ(t.getDataLength(), 0);
  EXPECT_EQ(t.keyNames, (std::vector<std::string>{"Id", "Step", "Text"}));

  t.buildIndex("Nothing");
  // An unknown column leaves no index behind, so the next call can still build one.
  EXPECT_FALSE(t.keyIndexMap);
  t.buildIndex("Id");
  ASSERT_TRUE(t.getRowByKey(1));
  EXPECT_EQ((*t.getRowByKey(3))[2], CsvValue(std::string("d")));  // a later row of a key wins
  EXPECT_EQ((*t.getRowByKey(0))[1], CsvValue(int64_t{40}));       // "x" is the integer 0
  t.buildIndex("Step");
  EXPECT_FALSE(t.getRowByKey(20));  // the first index stays

  auto a = t.getRowObjectByKey(1);
  auto b = t.getRowObjectByKey(1);
  ASSERT_TRUE(a);
  // Each call makes a new row object, so callers don't share one.
  EXPECT_NE(a.get(), b.get());
  EXPECT_EQ(a->getInt("Step"), 20);
  EXPECT_EQ(a->getString("Text"), "a");
  EXPECT_FALSE(t.getRowObjectByKey(99));
}

TEST_F(DicTable, GuideComesFromTheArchiveInTextForm) {
  load({{"guide", std::vector<uint8_t>(kGuide.begin(), kGuide.end())}});
  game::DicCsvData& guide = mgr().guideCsv();
  guide.buildIndex("Id");
  ASSERT_TRUE(guide.getRowObjectByKey(10000));
  EXPECT_EQ(guide.getRowObjectByKey(10000)->getString("Title"), "欢迎");
  EXPECT_FALSE(guide.getRecord(10000));  // not reached as a binary table
}

TEST_F(DicTable, TextWriterRoundTrips) {
  std::string error;
  auto source = game::TableSource::parse("Id,Title,Rate,List\nidx,nstr,f32,i32a\n1,Hello,0.5,1|2\n", "guide", &error);
  ASSERT_TRUE(source) << error;
  auto bytes = game::writeTextTable(*source);
  game::DicCsvData t("guide");
  t.parseConfig(platform::ByteArray(bytes));
  t.buildIndex("Id");
  ASSERT_TRUE(t.getRowByKey(1));
  // The integer list comes back as plain text, and 0.5 compares exactly because binary floating
  // point holds it without rounding.
  EXPECT_EQ(*t.getRowByKey(1), (game::CsvTextRow{int64_t{1}, std::string("Hello"), 0.5, std::string("1|2")}));

  // A comma inside a cell would read back as a column break, so the writer refuses the row.
  source->rows.push_back({"2", "a,b"});
  EXPECT_THROW(game::writeTextTable(*source), std::invalid_argument);
}

}  // namespace
