/*
 * Checks the word filters for chat and names. A word list reaches DataFilterModel through a source
 * function or as text; the model finds hits and masks them. InputFilter builds on it: chat text is
 * masked first and then scored against weighted patterns, while a name is refused for a banned
 * word or for its pattern score. Both objects are singletons, so the list and the on/off switch
 * are shared state.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/AppFixture.h"
#include "tables/text/CustomStringUtil.h"
#include "tables/text/DataFilterModel.h"
#include "tables/text/InputFilter.h"

namespace game {
namespace {

class WordFilters : public testsupport::AppFixture {
 protected:
  void words(const std::string& list) {
    // The function holds its own copy of the list, because the model may call it after words() has
    // returned.
    DataFilterModel::getInstance().setDataSource([list] { return std::optional<std::string>(list); });
  }
  // The singleton is looked up on each call, so these accessors stay valid after a reset in the
  // middle of a test.
  InputFilter& filter() { return InputFilter::getInstance(); }
  DataFilterModel& model() { return DataFilterModel::getInstance(); }
};

TEST_F(WordFilters, PatternTablesHaveTheirSizes) {
  EXPECT_EQ(filter().chatRegArray().size(), 27u);
  ASSERT_EQ(filter().customRegArray().size(), 32u);
  // The gap of at most nine characters is what the name cases with nine and ten digits probe.
  EXPECT_EQ(filter().customRegArray()[27].reg, "系.{0,9}统");
}

TEST_F(WordFilters, ChatScoreRefusesAtOne) {
  // With an empty list nothing is masked, so the score alone decides.
  words("");
  struct Case {
    const char* text;
    bool canSend;
  };
  // The weights of the matching patterns are added up and a sum of 1 or more refuses: 0.5 + 0.5 is
  // refused, 0.8 alone passes.
  const Case cases[] = {
      {"你好，一起打副本吧", true},
      {"大量销售", false},            // weight 1
      {"经常销毁", false},            // weight 1
      {"出了一件好东西售", true},     // 0.5 alone
      {"诚实守信", true},             // 0.8 alone
      {"出售装备，购买也行", false},  // 0.5 + 0.5
      {"诚信商人", false},            // 0.8 + 0.5
      {"出售出售出售", true},         // one pattern scores once however often it occurs
      {"元\n宝", true},               // a line feed breaks the gap
      {"100rmb = 1000钻", true},      // pattern 24 alone, case-insensitive: 0.8
      {"100rmb = 1000元宝", false},   // 24, 21 and more
      {"一元=十个￥", false},         // 25 and 22: 0.8 + 0.8
      {"=￥", true},                  // 22 alone
  };
  for (const auto& c : cases) {
    auto r = filter().chatfilter(c.text);
    EXPECT_EQ(r.canSend, c.canSend) << c.text;
    // A refused message still comes back with its text unchanged.
    EXPECT_EQ(r.message, c.text) << c.text;
  }
}

TEST_F(WordFilters, ChatMasksBannedWordsAndMaskedCharactersNoLongerScore) {
  words("销售|ab");
  // This phrase would be refused for a weight of 1, but masking runs first and leaves the pattern
  // nothing to match. Two characters and two letters give four stars.
  auto r = filter().chatfilter("大量销售ab");
  EXPECT_EQ(r.message, "大量****");
  EXPECT_TRUE(r.canSend);
  // Switching the filter off stops both masking and scoring, so the same phrase now passes
  // unmasked.
  filter().filter = false;
  r = filter().chatfilter("大量销售");
  EXPECT_EQ(r.message, "大量销售");
  EXPECT_TRUE(r.canSend);
}

TEST_F(WordFilters, NameCheck) {
  words("坏蛋");
  struct Case {
    std::string name;
    bool ok;
  };
  const Case cases[] = {
      {"小明", true},
      {"系统", false},
      {"系123456789统", false},
      {"系1234567890统", true},
      {"gm", false},
      {"G" + std::string(13, 'x') + "M", false},
      {"G" + std::string(14, 'x') + "M", true},
      {"客服小妹", false},
      {"官方", false},
      {"管一理二员", false},
      {"销售员", false},
      {"大坏蛋", false},  // a banned word alone refuses
      {"出售", true},     // 0.5 alone
  };
  for (const auto& c : cases) EXPECT_EQ(filter().customFilter(c.name), c.ok) << c.name;
  // The switch governs chat only: the names give the same answers with it off.
  filter().filter = false;
  for (const auto& c : cases) EXPECT_EQ(filter().customFilter(c.name), c.ok) << c.name;
}

TEST_F(WordFilters, MaskingIsTheUnionOfEveryWordsHits) {
  struct Case {
    const char* list;
    const char* text;
    const char* masked;
  };
  // Hits of different words may overlap and are merged: "ab" covers units 0-1 and "bc" units 1-2,
  // giving three stars. Hits of one word do not overlap, so "aa" takes just the first two letters
  // of "aaa".
  const Case cases[] = {
      {"ab|bc", "abcd", "***d"},
      {"aa", "aaa", "**a"},
      {"abc", "ABC", "ABC"},
      {"", "abc", "abc"},
      {"(.*)|a+", "x(.*)a+y", "x******y"},  // words are plain text, never patterns
      {"坏", "好坏坏", "好**"},
      {"😀", "a😀b", "a**b"},  // one star per UTF-16 code unit
  };
  for (const auto& c : cases) {
    // The reset must come before words(), since it also discards the model that holds the list.
    platform::resetSingletonsForTests();
    words(c.list);
    EXPECT_EQ(model().macthFilterString(c.text), c.masked) << c.list << " / " << c.text;
  }
}

TEST_F(WordFilters, HitsCountUtf16Units) {
  words("b");
  auto hits = model().match("😀ab b");
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].text, "b");
  // The emoji fills units 0 and 1 and "a" unit 2, so the first "b" is at 3.
  EXPECT_EQ(hits[0].index, 3u);
  EXPECT_EQ(hits[1].index, 5u);
}

TEST_F(WordFilters, ListWordsAreTrimmedAndKeptOnce) {
  model().parseData("甲| 乙 ||\n|丙");
  EXPECT_EQ(model().wordCount(), 3u);
  // A new call replaces the earlier words: the count drops from 3 to 1.
  model().parseData("word| word \t|word");
  EXPECT_EQ(model().wordCount(), 1u);
  model().parseData("甲|乙 | 丙");
  EXPECT_EQ(model().macthFilterString("甲乙丙丁"), "***丁");
}

TEST_F(WordFilters, MissingListMasksNothingUntilItArrives) {
  EXPECT_EQ(model().macthFilterString("坏蛋"), "坏蛋");
  // A check without a list must not count as loading, or the list set below would be ignored.
  EXPECT_FALSE(model().loaded());
  words("坏蛋");
  EXPECT_EQ(model().macthFilterString("坏蛋"), "**");
}

TEST_F(WordFilters, SecondListIsSearchedAfterThePackagedOne) {
  words("甲");
  model().setPlatServerData({"乙", ""});
  auto hits = model().match("乙甲");
  ASSERT_EQ(hits.size(), 2u);
  // Hits are ordered by list and not by position: 甲 comes first although 乙 stands before it in the
  // text. The empty second entry adds no hit.
  EXPECT_EQ(hits[0].text, "甲");
  EXPECT_EQ(hits[1].text, "乙");
  EXPECT_FALSE(filter().customFilter("乙"));
}

TEST_F(WordFilters, InvalidUtf8NeverBreaksTheChecks) {
  words("坏");
  // Two bytes that never occur in UTF-8 stand in front, and the first byte of a three-byte
  // character is cut off at the end. The banned word between them must still be found.
  std::string bad = "\xff\xfe坏\xe4";
  auto r = filter().chatfilter(bad);
  EXPECT_NE(r.message.find('*'), std::string::npos);
  EXPECT_FALSE(filter().customFilter(bad));
}

TEST(CustomStringUtil, TrimsTheFiveBlanks) {
  EXPECT_EQ(CustomStringUtil::trim(" \t\r\n\fa b\f\n "), "a b");
  EXPECT_EQ(CustomStringUtil::ltrim("  a "), "a ");
  EXPECT_EQ(CustomStringUtil::rtrim("  a "), "  a");
  // The vertical tab is not among the blanks, so it stays while the space before it goes.
  EXPECT_EQ(CustomStringUtil::trim(" \v"), "\v");
  EXPECT_EQ(CustomStringUtil::trim(""), "");
}

}  // namespace
}  // namespace game
