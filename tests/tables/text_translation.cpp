/*
 * Checks loading a translation catalogue and the _GT hook that reads it. A test builds catalogue
 * bytes, zips them and passes them to initStrMap, which fills a config map and a code map; _GT
 * looks in the config map and returns the text itself when it finds no translation. The loader is
 * a singleton that takes one catalogue: once loaded() is true, a further call changes nothing.
 * Hence the tests with several archives depend on call order or reset in between.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/codec/Zip.h"
#include "platform/core/ByteArray.h"
#include "support/AppFixture.h"
#include "tables/text/ParseMoUtil.h"

namespace game {
namespace {

// In flags, 4 sends an entry to the config map and 32 to the code map, so 36 goes to both and 8 to
// neither.
struct MoEntry {
  uint8_t flags;
  std::string src;
  std::string dst;
};

// A catalogue as the loader reads it: header, 9-byte entries, then the two text blocks each behind a word.
std::vector<uint8_t> catalogue(const std::vector<MoEntry>& entries, uint32_t type = ParseMoUtil::Client_LanType) {
  platform::ByteArray ids, strs, table;
  for (const auto& e : entries) {
    table.writeByte(e.flags);
    // Both offsets are taken before the texts are appended, so they point at the start of this
    // entry's texts within their blocks.
    table.writeUnsignedInt(static_cast<uint32_t>(ids.length()));
    table.writeUnsignedInt(static_cast<uint32_t>(strs.length()));
    ids.writeUTF(e.src);
    strs.writeUTF(e.dst);
  }
  platform::ByteArray out;
  // The header is 32 bytes: the four-letter mark and seven words, with the entry count at byte 12.
  // The damage test patches bytes by these positions, so a change here must be followed there.
  out.writeUTFBytes("MO01");
  out.writeUnsignedInt(1);
  out.writeUnsignedInt(type);
  out.writeUnsignedInt(static_cast<uint32_t>(entries.size()));
  out.writeUnsignedInt(static_cast<uint32_t>(ids.length()));
  out.writeUnsignedInt(static_cast<uint32_t>(strs.length()));
  out.writeUnsignedInt(0);
  out.writeUnsignedInt(0);
  out.writeBytes(table);
  out.writeUnsignedInt(0xDEADBEEF);
  out.writeBytes(ids);
  out.writeUnsignedInt(0xDEADBEEF);
  out.writeBytes(strs);
  return out.bytes();
}

// The loader looks for the entry "client.mo"; another name serves to test an archive without it.
platform::ByteArray zipOf(const std::vector<uint8_t>& mo, const std::string& name = "client.mo") {
  platform::codec::ZipWriter w;
  w.add(name, mo);
  return platform::ByteArray(w.finish());
}

class TranslationHook : public testsupport::AppFixture {
 protected:
  ParseMoUtil& mo() { return ParseMoUtil::getInstance(); }
};

TEST_F(TranslationHook, WithoutCatalogueEveryTextPassesThrough) {
  for (std::string s : {"", "卡牌", "Lv {p0}"}) EXPECT_EQ(_GT(s), s);
  EXPECT_FALSE(mo().loaded());
}

TEST_F(TranslationHook, EntriesGoToTheMapsTheirFlagsName) {
  auto zip = zipOf(catalogue({
      {36, "剑", "Sword"},
      {4, "盾", "Shield"},
      {32, "确定", "OK"},
      {8, "弓", "Bow"},
      {4, "空", ""},
      {4, "盾", "Buckler"},  // a later entry replaces an earlier one
  }));
  mo().initStrMap(&zip);
  EXPECT_TRUE(mo().loaded());
  EXPECT_EQ(_GT("剑"), "Sword");
  EXPECT_EQ(mo().codeStrMap().at("剑"), "Sword");
  EXPECT_EQ(_GT("盾"), "Buckler");
  EXPECT_EQ(_GT("确定"), "确定");  // code texts are kept but never read by the hook
  EXPECT_EQ(mo().codeStrMap().at("确定"), "OK");
  EXPECT_EQ(mo().configStrMap().count("弓"), 0u);
  EXPECT_EQ(mo().codeStrMap().count("弓"), 0u);
  EXPECT_EQ(_GT("空"), "空");  // an empty translation leaves the text in place
}

TEST_F(TranslationHook, WrongTypeIsFinal) {
  // The two archives differ only in the type word, so nothing else can explain the refusal. A
  // refused type still marks the loader as done.
  auto wrong = zipOf(catalogue({{4, "剑", "Sword"}}, 1));
  auto good = zipOf(catalogue({{4, "剑", "Sword"}}));
  mo().initStrMap(&wrong);
  EXPECT_TRUE(mo().loaded());
  mo().initStrMap(&good);
  EXPECT_TRUE(mo().configStrMap().empty());
  EXPECT_TRUE(mo().codeStrMap().empty());
}

TEST_F(TranslationHook, NullBytesLeaveTheLoaderOpenForALaterCall) {
  // Null differs from a bad catalogue: it does not use up the one load.
  mo().initStrMap(nullptr);
  EXPECT_FALSE(mo().loaded());
  auto good = zipOf(catalogue({{4, "剑", "Sword"}}));
  mo().initStrMap(&good);
  EXPECT_EQ(_GT("剑"), "Sword");
}

TEST_F(TranslationHook, DamagedCataloguesLoadWhatFitsAndNeverCrash) {
  auto bytes = catalogue({{4, "剑", "Sword"}, {4, "盾", "Shield"}});
  struct Case {
    const char* name;
    platform::ByteArray zip;
    size_t expected;
  };
  auto cut = bytes;
  // The last translation loses three of its bytes, so the second entry is dropped and the first
  // still loads.
  cut.resize(cut.size() - 3);  // the last translation runs past the end
  auto huge = bytes;
  huge[12] = 0xFF;  // an entry count far beyond the bytes
  huge[13] = 0xFF;
  auto farOffset = bytes;
  // Bytes 33 to 36 hold the first entry's source offset, behind its flag byte at 32. Only that
  // entry is skipped, so one is expected.
  farOffset[32 + 1] = 0xF0;  // first entry's source text far outside
  farOffset[32 + 4] = 0x7F;
  std::vector<Case> cases;
  cases.push_back({"truncated", zipOf(cut), 1});
  // Twenty bytes end inside the 32-byte header.
  cases.push_back({"header only", zipOf(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 20)), 0});
  cases.push_back({"entry count too big", zipOf(huge), 0});
  cases.push_back({"offset outside", zipOf(farOffset), 1});
  cases.push_back({"no client.mo", zipOf(bytes, "other.mo"), 0});
  cases.push_back({"not a zip", platform::ByteArray(std::vector<uint8_t>{1, 2, 3}), 0});
  for (auto& c : cases) {
    // Without the reset the loader would stay done after the first case and ignore the others.
    platform::resetSingletonsForTests();
    mo().initStrMap(&c.zip);
    // Damage also counts as loaded, even when no entry was taken.
    EXPECT_TRUE(mo().loaded()) << c.name;
    EXPECT_EQ(mo().configStrMap().size(), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace game
