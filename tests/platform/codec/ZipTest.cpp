#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/codec/Zip.h"

using namespace platform::codec;

namespace {

std::vector<uint8_t> bytes(const std::string& s) { return {s.begin(), s.end()}; }

std::vector<uint8_t> tableBytes() {
  std::string s;
  for (int i = 0; i < 500; ++i) s += "row" + std::to_string(i) + ",value,值\n";
  return bytes(s);
}

}  // namespace

TEST(ZipTest, TextConversionRoundTripsAndRefusesBadBytes) {
  auto gb = utf8ToGb2312("角色表.csv");
  ASSERT_TRUE(gb);
  EXPECT_EQ(*gb, "\xBD\xC7\xC9\xAB\xB1\xED.csv");
  EXPECT_EQ(gb2312ToUtf8(*gb), "角色表.csv");
  EXPECT_EQ(gb2312ToUtf8("plain"), "plain");
  EXPECT_FALSE(gb2312ToUtf8("\xBD"));              // truncated double-byte character
  EXPECT_FALSE(utf8ToGb2312("\xE8\xA7"));          // truncated UTF-8
  EXPECT_FALSE(utf8ToGb2312("\xF0\x9F\x98\x80"));  // no GBK form
  // The lenient form keeps the rest of the text around a bad byte.
  EXPECT_EQ(gb2312ToUtf8Lenient("a\xFF\xBD\xC7"
                                "b\xBD"),
            "a\xEF\xBF\xBD角b\xEF\xBF\xBD");
}

// Both name encodings and both methods in one archive, read back by exact name.
TEST(ZipTest, ReadsGbAndUtf8NamesStoredAndDeflated) {
  const auto table = tableBytes();
  ZipWriter gbw;
  gbw.setGb2312Names(true);
  gbw.add("角色表.csv", table, true);
  gbw.add("barrier.csv", bytes("stored"), false);
  gbw.add("res/", {}, false);
  auto gbZip = gbw.finish();
  // The GB2312 bytes are in the archive as they are, with no UTF-8 flag.
  std::string raw(gbZip.begin(), gbZip.end());
  EXPECT_NE(raw.find("\xBD\xC7\xC9\xAB\xB1\xED.csv"), std::string::npos);

  ZipWriter uw;
  uw.add("角色表.csv", table, false);
  uw.add("技能.csv", bytes("deflated utf-8"), true);
  auto uZip = uw.finish();

  for (auto* zip : {&gbZip, &uZip}) {
    std::string err;
    auto za = ZipArchive::open(*zip, &err);
    ASSERT_TRUE(za) << err;
    EXPECT_TRUE(za->contains("角色表.csv"));
    auto data = za->read("角色表.csv", &err);
    ASSERT_TRUE(data) << err;
    EXPECT_EQ(*data, table);
  }

  auto gb = ZipArchive::open(gbZip);
  ASSERT_EQ(gb->entries().size(), 3u);
  EXPECT_EQ(gb->entries()[0].name, "角色表.csv");
  EXPECT_EQ(gb->entries()[0].size, table.size());
  EXPECT_LT(gb->entries()[0].compressedSize, table.size());
  EXPECT_TRUE(gb->entries()[2].directory);
  EXPECT_EQ(gb->read("barrier.csv"), bytes("stored"));

  auto u = ZipArchive::open(uZip);
  EXPECT_EQ(u->read("技能.csv"), bytes("deflated utf-8"));
  EXPECT_EQ(u->entries()[0].compressedSize, table.size());  // stored
}

TEST(ZipTest, LookupIsExactAndCaseSensitive) {
  ZipWriter w;
  w.add("barrier.csv", bytes("b"));
  w.add("PerfectBarrierBox.csv", bytes("p"));
  auto za = ZipArchive::open(w.finish());
  ASSERT_TRUE(za);
  EXPECT_TRUE(za->contains("barrier.csv"));
  EXPECT_EQ(za->read("PerfectBarrierBox.csv"), bytes("p"));
  std::string err;
  for (const char* wrong : {"Barrier.csv", "barrier", "barrier.CSV", "perfectbarrierbox.csv", "/barrier.csv", ""}) {
    EXPECT_FALSE(za->contains(wrong)) << wrong;
    EXPECT_FALSE(za->read(wrong, &err)) << wrong;
  }
  EXPECT_NE(err.find("no entry"), std::string::npos);
}

TEST(ZipTest, DamagedArchivesAreRefused) {
  const auto table = tableBytes();
  ZipWriter w;
  w.add("a.csv", table, true);
  w.add("b.csv", table, false);
  const auto good = w.finish();
  std::string err;

  EXPECT_FALSE(ZipArchive::open({}, &err));
  EXPECT_FALSE(err.empty());
  EXPECT_FALSE(ZipArchive::open(bytes("this is not a zip archive at all, not even close")));
  // Cut anywhere before the end record's last byte: no directory to read.
  for (size_t cut : {size_t{10}, good.size() / 2, good.size() - 1}) {
    EXPECT_FALSE(ZipArchive::open(std::vector<uint8_t>(good.begin(), good.begin() + cut))) << cut;
  }

  // Flipped bytes in the data of the entries: the archive opens, the entries are refused.
  const std::string text(good.begin(), good.end());
  const size_t second = text.find("PK\x03\x04", 4);
  ASSERT_NE(second, std::string::npos);
  auto corrupt = good;
  corrupt[30 + 5 + 40] ^= 0x55;            // inside a.csv's deflated data
  corrupt[second + 30 + 5 + 200] ^= 0x55;  // inside b.csv's stored data: only the CRC can tell
  auto za = ZipArchive::open(corrupt, &err);
  ASSERT_TRUE(za) << err;
  err.clear();
  EXPECT_FALSE(za->read("a.csv", &err));
  EXPECT_FALSE(err.empty());
  EXPECT_FALSE(za->read("b.csv"));

  // A directory record claiming a 2 GB entry is refused before anything is allocated.
  auto huge = good;
  size_t cd = text.find("PK\x01\x02");
  ASSERT_NE(cd, std::string::npos);
  huge[cd + 24 + 3] = 0x7f;  // uncompressed size, high byte
  auto za1 = ZipArchive::open(huge);
  ASSERT_TRUE(za1);
  err.clear();
  EXPECT_FALSE(za1->read("a.csv", &err));
  EXPECT_NE(err.find("claims"), std::string::npos);

  // A central directory pointing past the end of the data.
  auto badDir = good;
  badDir[cd + 42] = 0xff;  // local header offset of the first entry
  badDir[cd + 43] = 0xff;
  badDir[cd + 44] = 0xff;
  auto za2 = ZipArchive::open(badDir);
  if (za2) {
    EXPECT_FALSE(za2->read("a.csv"));
  }
}
