#include <gtest/gtest.h>

#include <string>

#include "platform/core/Singleton.h"
#include "platform/text/FontRegistry.h"
#include "platform/text/TextLayout.h"
#include "platform/text/Utf8.h"

namespace platform::text {
namespace {

// Layout with the CJK TrueType font at 20 px: its ideographs advance 20 px and a line is 24 px high.
class Layout : public ::testing::Test {
 protected:
  void SetUp() override { resetSingletonsForTests(); }
  void TearDown() override { resetSingletonsForTests(); }

  TextLayout run(const std::string& markup, LayoutOptions o = {}, float size = 20) {
    TextFormat f;
    f.size = size;
    st = parseHtmlText(markup, f);
    return layoutText(st, o, [](const std::string& n) { return FontRegistry::getInstance().getFont(n).get(); });
  }
  static LayoutOptions box(float w, float h = 200) {
    LayoutOptions o;
    o.width = w;
    o.height = h;
    return o;
  }
  std::string lineText(const TextLayout& l, int i) {
    return encodeUtf8(st.text.substr(l.lines[i].begin, l.lines[i].end - l.lines[i].begin));
  }
  float width(const std::string& s) { return run(s, box(10000)).textWidth; }

  StyledText st;
};

TEST_F(Layout, FontMetricsTheTestsRelyOn) {
  TextLayout l = run("中");
  EXPECT_FLOAT_EQ(l.textWidth, 20);
  EXPECT_FLOAT_EQ(l.textHeight, 24);
  // One line of 20 px text in an auto-sized box stays within 30 px, two lines do not (the marquee relies on it).
  LayoutOptions o = box(625);
  o.autoSize = TextFieldAutoSize::Vertical;
  EXPECT_LE(run("一行", o).height, 30);
  EXPECT_GT(run("一行<br>两行", o).height, 30);
}

TEST_F(Layout, CjkBreaksBetweenAnyTwoCharacters) {
  TextLayout l = run("一二三四五六七八九十", box(104));  // 100 px inside the gutters: 5 per line
  ASSERT_EQ(l.numLines(), 2);
  EXPECT_EQ(lineText(l, 0), "一二三四五");
  EXPECT_EQ(lineText(l, 1), "六七八九十");
  EXPECT_FLOAT_EQ(l.textWidth, 100);
  EXPECT_FLOAT_EQ(l.lines[1].y, 2 + 24);
}

TEST_F(Layout, PunctuationStaysWithItsNeighbour) {
  const struct {
    const char* text;
    const char* first;
    const char* second;
  } cases[] = {
      {"一二三四，五", "一二三", "四，五"},  // a comma never starts a line
      {"一二三（四五", "一二三", "（四五"},  // an opening bracket never ends one
      {"一二三四】", "一二三", "四】"},
  };
  for (auto& c : cases) {
    TextLayout l = run(c.text, box(84));  // 4 ideographs fit
    ASSERT_EQ(l.numLines(), 2) << c.text;
    EXPECT_EQ(lineText(l, 0), c.first);
    EXPECT_EQ(lineText(l, 1), c.second);
  }
}

TEST_F(Layout, LatinWrapsAtBlanks) {
  const float hello = width("hello"), helloWorld = width("hello world");
  TextLayout l = run("hello world foo", box(helloWorld - 1 + 4));
  ASSERT_EQ(l.numLines(), 2);
  EXPECT_EQ(lineText(l, 0), "hello ");
  EXPECT_EQ(lineText(l, 1), "world foo");
  EXPECT_FLOAT_EQ(l.lines[0].width, hello);  // the blank at the break does not count

  TextLayout fits = run("hello world", box(helloWorld + 4));
  EXPECT_EQ(fits.numLines(), 1);
}

TEST_F(Layout, WordsLongerThanTheLineBreakBetweenLetters) {
  TextLayout l = run("abcdefghijklmnop", box(34));
  EXPECT_GT(l.numLines(), 2);
  for (const LaidLine& line : l.lines) {
    EXPECT_LE(line.width, 30);
    EXPECT_GT(line.end, line.begin);
  }
  // A box narrower than one character still places one character per line.
  EXPECT_EQ(run("中文", box(5)).numLines(), 2);
}

TEST_F(Layout, MixedScriptsBreakAtTheScriptChange) {
  const float latin = width("abc");
  TextLayout l = run("中文abc中文", box(40 + latin + 4 + 5));
  ASSERT_EQ(l.numLines(), 2);
  EXPECT_EQ(lineText(l, 0), "中文abc");
  EXPECT_EQ(lineText(l, 1), "中文");
}

TEST_F(Layout, HardBreaks) {
  TextLayout l = run("a\n\nb");
  ASSERT_EQ(l.numLines(), 3);
  EXPECT_FLOAT_EQ(l.lines[1].height(), 24);  // an empty line keeps its height
  EXPECT_EQ(run("a<br>").numLines(), 2);
  EXPECT_EQ(run("").numLines(), 1);
  EXPECT_FLOAT_EQ(run("").textHeight, 24);
  EXPECT_FLOAT_EQ(run("").textWidth, 0);
  LayoutOptions noWrap = box(30);
  noWrap.wordWrap = false;
  EXPECT_EQ(run("一二三四五\n六", noWrap).numLines(), 2);
}

TEST_F(Layout, AlignmentOffsets) {
  const struct {
    HAlign h;
    VAlign v;
    float x, y;
  } cases[] = {
      {HAlign::Left, VAlign::Top, 2, 2},
      {HAlign::Center, VAlign::Center, 2 + (100 - 20) / 2.f, 2 + (96 - 24) / 2.f},
      {HAlign::Right, VAlign::Bottom, 2 + 100 - 20, 2 + 96 - 24},
  };
  for (auto& c : cases) {
    LayoutOptions o = box(104, 100);
    o.hAlign = c.h;
    o.vAlign = c.v;
    TextLayout l = run("中", o);
    EXPECT_FLOAT_EQ(l.lines[0].x, c.x);
    EXPECT_FLOAT_EQ(l.lines[0].y, c.y);
    EXPECT_FLOAT_EQ(l.chars[0].x, c.x);
  }
  // Each line aligns on its own.
  LayoutOptions o = box(104);
  o.hAlign = HAlign::Center;
  TextLayout two = run("一二三四<br>五", o);
  EXPECT_FLOAT_EQ(two.lines[0].x, 2 + 10);
  EXPECT_FLOAT_EQ(two.lines[1].x, 2 + 40);
  // Text taller than its box starts at the top instead of being cut at both ends.
  o = box(104, 30);
  o.vAlign = VAlign::Center;
  EXPECT_FLOAT_EQ(run("一<br>二<br>三", o).lines[0].y, 2);
}

TEST_F(Layout, AutoSize) {
  const struct {
    TextFieldAutoSize mode;
    int lines;
    float w, h;
  } cases[] = {
      {TextFieldAutoSize::None, 3, 44, 50},
      {TextFieldAutoSize::Horizontal, 1, 100 + 4, 50},  // grows sideways and never wraps
      {TextFieldAutoSize::Vertical, 3, 44, 3 * 24 + 2 * 3 + 4},
      {TextFieldAutoSize::BothDirections, 1, 100 + 4, 24 + 4},
  };
  for (auto& c : cases) {
    LayoutOptions o = box(44, 50);
    o.autoSize = c.mode;
    o.leading = 3;
    TextLayout l = run("一二三四五", o);
    EXPECT_EQ(l.numLines(), c.lines) << static_cast<int>(c.mode);
    EXPECT_FLOAT_EQ(l.width, c.w) << static_cast<int>(c.mode);
    EXPECT_FLOAT_EQ(l.height, c.h) << static_cast<int>(c.mode);
  }
}

TEST_F(Layout, StyleChangesMeasure) {
  EXPECT_GT(width("<b>AAAA</b>"), width("AAAA"));  // synthetic bold is wider
  EXPECT_FLOAT_EQ(width("<font size='30'>中</font>"), 30);
  TextLayout mixed = run("<font size='28'>大</font>小");
  EXPECT_FLOAT_EQ(mixed.lines[0].height(), run("大", {}, 28).textHeight);  // the tallest run sets the line
  LayoutOptions spaced = box(1000);
  spaced.letterSpacing = 5;
  EXPECT_FLOAT_EQ(run("中中", spaced).textWidth, 50);
  TextLayout tab = run("a\tb", box(1000));
  EXPECT_FLOAT_EQ(tab.chars[2].x, 2 + kTabStop);
}

TEST_F(Layout, CharacterGeometry) {
  TextLayout l = run("一二三四五六", box(104));  // two lines: 一二三四五 / 六
  // Char boxes: x = 2 + 20 i on line 0 (y 2..26), 六 at x 2 on line 1 (y 26..50).
  EXPECT_EQ(l.charIndexAtPoint(2 + 25, 10), 1);
  EXPECT_EQ(l.charIndexAtPoint(3, 30), 5);
  EXPECT_EQ(l.charIndexAtPoint(60, 30), -1);  // right of the short line
  EXPECT_EQ(l.charIndexAtPoint(1, 10), -1);   // in the gutter
  EXPECT_EQ(l.caretIndexAtPoint(2 + 25, 10), 1);
  EXPECT_EQ(l.caretIndexAtPoint(2 + 35, 10), 2);  // nearer the right edge of 二
  EXPECT_EQ(l.caretIndexAtPoint(500, 30), 6);
  EXPECT_EQ(l.caretIndexAtPoint(-10, 500), 5);  // below everything: the last line
  const TextRect b = l.charBounds(5);
  EXPECT_FLOAT_EQ(b.x, 2);
  EXPECT_FLOAT_EQ(b.y, 26);
  EXPECT_FLOAT_EQ(b.width, 20);
  EXPECT_FLOAT_EQ(b.height, 24);
  const TextRect end = l.caretRect(6);
  EXPECT_FLOAT_EQ(end.x, 22);
  EXPECT_FLOAT_EQ(end.y, 26);
  EXPECT_EQ(l.lineOfChar(4), 0);
  EXPECT_EQ(l.lineOfChar(5), 1);
  EXPECT_EQ(l.lineOfChar(6), -1);
  EXPECT_EQ(l.charBounds(-1).width, 0);

  TextLayout br = run("ab\n");
  EXPECT_EQ(br.caretIndexAtPoint(500, 10), 2);  // before the break, not after it
  EXPECT_FLOAT_EQ(br.caretRect(3).y, 2 + 24);   // after a closing break: on the empty line
  LayoutOptions c = box(104);
  c.hAlign = HAlign::Center;
  EXPECT_FLOAT_EQ(run("", c).caretRect(0).x, 52);
}

TEST_F(Layout, LinksAndUnderlines) {
  TextLayout l = run("一<u><a href='event:x'>二三</a></u> 四");
  EXPECT_EQ(l.linkAtPoint(2 + 25, 10), 0);
  EXPECT_EQ(l.linkAtPoint(2 + 45, 10), 0);
  EXPECT_EQ(l.linkAtPoint(2 + 5, 10), -1);
  ASSERT_EQ(l.rules.size(), 1u);  // one rule under both linked characters
  EXPECT_FLOAT_EQ(l.rules[0].rect.x, 22);
  EXPECT_FLOAT_EQ(l.rules[0].rect.width, 40);
  EXPECT_GT(l.rules[0].rect.y, l.lines[0].y + l.lines[0].ascent);
  EXPECT_LE(l.rules[0].rect.y + l.rules[0].rect.height, l.lines[0].y + l.lines[0].height() + 0.5f);
}

TEST_F(Layout, GlyphQuadsSitOnTheBaseline) {
  TextLayout l = run("Ag", box(1000));
  ASSERT_EQ(l.glyphs.size(), 2u);
  const float baseline = l.lines[0].y + l.lines[0].ascent;
  EXPECT_LE(l.glyphs[0].dst.y + l.glyphs[0].dst.height, baseline + 1);  // A sits on it
  EXPECT_GT(l.glyphs[1].dst.y + l.glyphs[1].dst.height, baseline + 2);  // g hangs below
  EXPECT_EQ(l.glyphs[1].charIndex, 1u);
  EXPECT_TRUE(run(" \t\n").glyphs.empty());
}

}  // namespace
}  // namespace platform::text
