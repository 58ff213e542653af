/*
 * Checks the built-in text table and lan(), which looks up a text by id and fills its
 * placeholders. The first tests go through the table for its ids and for well-formed placeholders,
 * which the filling relies on. The later ones pin constants, the results of filling, and exact
 * texts whose wording, blanks or separators matter. Nothing here changes the table, so the tests
 * do not depend on their order.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tables/text/KeyWord.h"

namespace game {
namespace {

// Empty parts are kept: n separators give n + 1 parts, so "a,,b" gives three and an empty text
// gives one.
std::vector<std::string> split(const std::string& s, char sep) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t p = s.find(sep); p != std::string::npos; p = s.find(sep, start)) {
    parts.push_back(s.substr(start, p - start));
    start = p + 1;
  }
  parts.push_back(s.substr(start));
  return parts;
}

TEST(KeyWordTable, HoldsOneTextUnderEveryIdOfItsTwoRanges) {
  auto all = KeyWord::entries();
  // The ids expected below number 1717 + 7 + 5 = 1729, so an id stored twice would show in this
  // count.
  EXPECT_EQ(all.size(), 1729u);
  // The loop runs past both ends and through the gaps, so ids that must have no text are checked
  // too.
  for (int32_t id = -1; id <= 1810; ++id) {
    bool expected = (id >= 0 && id <= 1716) || (id >= 1791 && id <= 1797) || (id >= 1800 && id <= 1804);
    auto text = KeyWord::word(id);
    ASSERT_EQ(text.has_value(), expected) << id;
    if (text) {
      EXPECT_FALSE(text->empty()) << id;
    }
  }
}

// Placeholders run from {p0} without a gap and each occurs once, so every argument lands somewhere.
TEST(KeyWordTable, PlaceholdersRunFromZeroWithoutGapsOrRepeats) {
  for (const auto& e : KeyWord::entries()) {
    std::string_view text = e.text;
    std::vector<int> seen;
    for (size_t p = text.find("{p"); p != std::string_view::npos; p = text.find("{p", p + 2)) {
      size_t end = text.find('}', p);
      if (end == std::string_view::npos) break;
      std::string digits(text.substr(p + 2, end - p - 2));
      // Braces with something other than digits are no placeholders. The test for an empty string
      // also keeps stoi from throwing.
      if (!digits.empty() && digits.find_first_not_of("0123456789") == std::string::npos) {
        seen.push_back(std::stoi(digits));
      }
    }
    std::set<int> unique(seen.begin(), seen.end());
    // With no repeats, n numbers from 0 upwards have no gap exactly when the largest is n - 1.
    // Placeholders 0 and 2 would fail: two numbers, but the largest is 2.
    ASSERT_EQ(unique.size(), seen.size()) << e.id;
    if (!seen.empty()) {
      EXPECT_EQ(*unique.rbegin(), static_cast<int>(seen.size()) - 1) << e.id;
    }
  }
}

TEST(KeyWordTable, ConstantsNameTheirIds) {
  EXPECT_EQ(KeyWord::StrId_Common_Confirm, 440);
  EXPECT_EQ(KeyWord::StrId_Common_Cancel, 437);
  EXPECT_EQ(KeyWord::StrId_Common_Buy, 436);
  EXPECT_EQ(KeyWord::strId_cast_Str8, 324);
  EXPECT_EQ(KeyWord::Strld_fullWar_openLevel, 1429);
  EXPECT_EQ(KeyWord::Strld_barrier_mopup5, 1312);
  EXPECT_EQ(KeyWord::StrId_Equipment77, 602);
  EXPECT_EQ(KeyWord::strId_newcard_Str20, 1635);
  EXPECT_EQ(KeyWord::strl_qualify_record1, 1196);
  EXPECT_EQ(KeyWord::StrId_Equipment2, 609);
  EXPECT_EQ(KeyWord::StrId_Card_Evolve_NoLevel, 174);
  EXPECT_EQ(KeyWord::Strld_barrier_mopup_closeTips, 1313);
  EXPECT_EQ(KeyWord::strId_shop_str_100, 1716);
  // These two go through the table as well, tying the constant to its text.
  EXPECT_EQ(lan(KeyWord::StrId_Common_Day), "天");
  EXPECT_EQ(lan(KeyWord::StrId_Common_YEAR), "年");
}

// The result is stored ready-made, because the calls differ in the number and types of their
// arguments.
struct LanCase {
  const char* name;
  std::string got;
  std::string want;
};

TEST(Lan, FillsPlaceholdersInTurn) {
  // An id without a text gives its own number. Arguments are put in one after another into the
  // text so far: with "{p1}" as the first argument, the second then replaces that copy as well,
  // whereas an inserted "{p0}" stays, its turn being over.
  const LanCase cases[] = {
      {"plain", lan(440), "确定"},
      {"surplus argument", lan(440, 7), "确定"},
      {"unknown id", lan(1750), "1750"},
      {"unknown id with arguments", lan(1750, "x", 2), "1750"},
      {"negative id", lan(-1), "-1"},
      {"above the table", lan(1810, 1), "1810"},
      {"missing argument stays", lan(1312, 5), "需耗时5分钟（{p1}分钟/次）"},
      {"order in the text is free", lan(1196, "A", 3, "B"), "你挑战A(B)，你获胜，加3分。"},
      {"argument holding a later placeholder", lan(268, "{p1}", 2, 3), "总数2(共2-3页)"},
      {"argument holding an earlier placeholder", lan(268, 1, "{p0}", 3), "总数1(共{p0}-3页)"},
      {"reals in shortest form", lan(1312, 1.5, 2.0), "需耗时1.5分钟（2分钟/次）"},
      {"64-bit integer", lan(1312, int64_t{5000000000}, -3), "需耗时5000000000分钟（-3分钟/次）"},
      {"placeholder inside mark-up", lan(1691, "#ff0000", "x"), "<font color='#ff0000'>x</font>"},
      {"item-link marker kept", lan(824, 50, 10001, 2),
       "当前成功率：<font color='#1de835'>50%</font><br>是否消耗{card}10001{/card}x2进行操作？"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.name;
}

TEST(Lan, TextsThatCallersCompareOrTakeApart) {
  for (int id : {436, 396, 697, 821}) EXPECT_EQ(lan(id), "购买") << id;
  // The blank at the end belongs to the text.
  EXPECT_EQ(lan(44), "你的背包已满，请按下列方式处理。 ");
  EXPECT_EQ(lan(328), " ");
  EXPECT_EQ(lan(219), "出售");
  EXPECT_EQ(lan(539), "分解");
  EXPECT_EQ(lan(692), "您的<font color='#03bbff'>钻石</font>不足");

  auto bid = lan(109);
  auto at = bid.find("{p0}");
  // Without this stop, npos + 4 would wrap round to 3 and substr would cut at a wrong place. The 4
  // is the length of "{p0}".
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(bid.substr(at + 4), "请输入竞拍价(默认为最底竞价)");

  // The number of comma-separated parts is fixed, so a comma added to or lost from the wording
  // breaks it.
  EXPECT_EQ(split(lan(1210), ',').size(), 7u);
  EXPECT_EQ(split(lan(359), ',').size(), 72u);
  EXPECT_EQ(split(lan(790), ',').size(), 35u);
  EXPECT_EQ(lan(1345).substr(0, 6), "荣誉");  // two characters of three bytes each
  EXPECT_EQ(lan(1192, 7, ""), "服务器：7  \n分数：");
  // Offsets are in bytes: substr(3) drops one Chinese character, and the rest is the same for the
  // five ids.
  for (int id : {1467, 1473, 1494, 1496, 1507}) EXPECT_EQ(lan(id).substr(3), "卡角斗场") << id;
}

}  // namespace
}  // namespace game
