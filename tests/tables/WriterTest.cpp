// The table writer and its readable source form, which the dev pack and the tests build tables from.
#include <cmath>

#include "TableFixture.h"

namespace {

using game::BinTableWriter;
using game::TableSource;

TEST(TableSource, ParsesQuotesCommentsAndTypes) {
  std::string error;
  // The input opens with a UTF-8 byte order mark, and the caption and the blank line must be
  // skipped before the names and types lines are looked for. Only a bare # opens a comment; the
  // quoted one in the last row is data.
  auto src = TableSource::parse(
      "\xEF\xBB\xBF# a caption line\r\n"
      "\n"
      "Id,Text,Raw\r\n"
      "key,nstr,20\r\n"
      "1,\"a, \"\"quoted\"\" text\",5\r\n"
      "2,\"#not a comment\"\r\n",
      "t", &error);
  ASSERT_TRUE(src) << error;
  ASSERT_EQ(src->columns.size(), 3u);
  EXPECT_EQ(src->columns[1].type, 9);
  EXPECT_EQ(src->columns[2].type, 20);
  ASSERT_EQ(src->rows.size(), 2u);
  EXPECT_EQ(src->rows[0][1], "a, \"quoted\" text");
  EXPECT_EQ(src->rows[1], (std::vector<std::string>{"2", "#not a comment"}));

  // Writing and parsing again shows that the cells survive the binary form; the reader finds a
  // column under its name with "Csv_" in front.
  auto t = tabletest::parsedTable(game::writeBinTable(*src));
  EXPECT_EQ(t->getRecord(1)->getString("Csv_Text"), "a, \"quoted\" text");
  EXPECT_EQ(t->getRecord(2)->getInt("Csv_Raw"), 0);  // a missing cell is empty
}

TEST(TableSource, ReportsTheLineOfAProblem) {
  // Lines count from 1 with comments included, and an unclosed quote is reported at the line that
  // opens it.
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"Id,Name\nkey,text\n", "t:2: unknown type \"text\" of column Name"},
      {"Id,Name\nkey\n", "t:2: the types line has 1 cells for 2 columns"},
      {"Id\nkey\n1,2\n", "t:3: 2 cells for 1 columns"},
      {"Id\nkey\n\"open\n", "t:3: unclosed quote"},
      {"Id\nkey\n\"a\"b\n", "t:3: text after a closing quote"},
      {"# only a comment\n", "t: no names and types lines"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(TableSource::parse(c.text, "t", &error)) << c.text;
    EXPECT_EQ(error, c.message);
  }
}

TEST(BinTableWriterTest, RefusesCellsThatDoNotFit) {
  // A refusal may come from addRow or from finish, so both stand inside the try. Another exception
  // type escapes and fails the test.
  auto fails = [](std::vector<game::TableColumn> cols, std::vector<std::string> cells) {
    BinTableWriter w(std::move(cols), "t");
    try {
      w.addRow(cells);
      w.finish();
    } catch (const std::invalid_argument&) {
      return true;
    }
    return false;
  };
  // Type 0 holds -128 to 127, type 1 holds 0 to 65535.
  EXPECT_TRUE(fails({{"A", 0}}, {"128"}));
  EXPECT_TRUE(fails({{"A", 0}}, {"-129"}));
  EXPECT_FALSE(fails({{"A", 0}}, {"-128"}));
  EXPECT_TRUE(fails({{"A", 1}}, {"65536"}));
  EXPECT_TRUE(fails({{"A", 1}}, {"-1"}));
  EXPECT_TRUE(fails({{"A", 2}}, {"4294967296"}));
  EXPECT_FALSE(fails({{"A", 2}}, {"-2147483648"}));
  EXPECT_TRUE(fails({{"A", 2}}, {"1.5"}));
  EXPECT_TRUE(fails({{"A", 2}}, {"x"}));
  EXPECT_TRUE(fails({{"A", 3}}, {"x"}));
  // The limit counts what a 16-bit length can express: 65535 bytes fit, 65536 do not.
  EXPECT_TRUE(fails({{"A", 8}}, {std::string(65536, 'x')}));
  EXPECT_FALSE(fails({{"A", 8}}, {std::string(65535, 'x')}));
  EXPECT_TRUE(fails({{"A", 2}}, {"1", "2"}));

  BinTableWriter small({{"A", 2}, {"B", 0}}, "t");
  // The columns need 4 + 1 = 5 bytes, so a record of 4 is refused, even with no rows added.
  small.setRecordSize(4);
  EXPECT_THROW(small.finish(), std::invalid_argument);
}

TEST(BinTableWriterTest, EqualStringsAreStoredOnce) {
  BinTableWriter w({{"Id", 8}, {"Other", 8}}, "t");
  w.addRow({"Id", "Id"});  // the same text as the column name
  w.addRow({"x", "x"});
  // Before the pool come 20 + 10 + 16 = 46 bytes. A pooled string costs two bytes more than its
  // text, so the three take 4 + 7 + 3 = 14.
  auto bytes = w.finish();
  // Pool: "Id", "Other", "x" only.
  const size_t pool = 20 + 5 * 2 + 2 * 8;
  EXPECT_EQ(bytes.size() - pool, 4u + 7u + 3u);
}

TEST(CsvValues, LooseConversions) {
  using game::csv::textToNumber;
  using game::csv::toInt32;
  EXPECT_EQ(textToNumber(" 12 "), 12);
  EXPECT_EQ(textToNumber(""), 0);
  EXPECT_EQ(textToNumber("0x1A"), 26);
  EXPECT_EQ(textToNumber("-1.5e1"), -15);
  // Text that is not wholly a number gives NaN, not its leading digits.
  EXPECT_TRUE(std::isnan(textToNumber("12abc")));
  EXPECT_TRUE(std::isnan(textToNumber("nan")));
  // The conversion drops the fraction towards zero and wraps modulo 2^32, so 4294967295 becomes
  // -1.
  EXPECT_EQ(toInt32(4294967295.0), -1);
  EXPECT_EQ(toInt32(-1.9), -1);
  EXPECT_EQ(toInt32(2147483648.0), -2147483648);
  EXPECT_EQ(toInt32(std::nan("")), 0);
  EXPECT_EQ(game::csv::numberToText(0.25), "0.25");
  EXPECT_EQ(game::csv::numberToText(1e20), "100000000000000000000");
  EXPECT_EQ(game::csv::toText(game::CsvValue(game::TextList{"a", "b"})), "a,b");
  // An empty text still splits into one empty part, and empty parts between pipes are kept.
  EXPECT_EQ(game::csv::splitPipe(""), (game::TextList{""}));
  EXPECT_EQ(game::csv::splitPipe("1||2"), (game::TextList{"1", "", "2"}));
}

}  // namespace
