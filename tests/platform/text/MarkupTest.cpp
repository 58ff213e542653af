/*
 * Runs strings through the text mark-up parser and compares the styled runs it returns with
 * compact descriptions of what is expected. The tables of markup and expected text go through
 * parseHtmlText and then describe, which flattens the runs into one line, so a failing row prints
 * as readable text. Further tests cover the parts around the parser: the colour reader, the UTF-8
 * conversion, the style lookup by index and the single log line a bad text may cause. The tests
 * need no display or font, as they stop before layout.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/text/HtmlText.h"
#include "platform/text/Utf8.h"

namespace platform::text {
namespace {

// Runs as "attrs:text" joined by "|"; attrs list what differs from the field's own style.
std::string describe(const StyledText& st) {
  // Attributes are written in the fixed order c, s, b, u, i, l, whatever the nesting of the tags,
  // and expected strings must keep to it: "<u><a ...>" reads "u l=0:".
  std::string out;
  for (const StyleRun& r : st.runs) {
    std::string attrs;
    auto add = [&](const std::string& a) { attrs += (attrs.empty() ? "" : " ") + a; };
    // Tests the flag, not the value: a run with a colour of its own is listed even if that colour
    // equals the field's.
    if (!r.style.baseColor) add(fmt::format("c={:06x}", r.style.color));
    // Sizes are compared with the text's own base, so tables parsed with the default format need
    // not know its size.
    if (r.style.size != st.base.size) add(fmt::format("s={}", r.style.size));
    if (r.style.bold) add("b");
    if (r.style.underline) add("u");
    if (r.style.italic) add("i");
    if (r.style.link >= 0) add(fmt::format("l={}", r.style.link));
    if (!out.empty()) out += "|";
    if (!attrs.empty()) out += attrs + ":";
    out += encodeUtf8(st.text.substr(r.begin, r.end - r.begin));
  }
  return out;
}

// Links default to none, so where a test compares them, a row that names none also asserts that
// none were collected, as for the http address.
struct Case {
  const char* markup;
  const char* expected;
  std::vector<std::string> links = {};
};

TEST(Markup, ParsesTheMarkupTheGameWrites) {
  const Case cases[] = {
      {"hello", "hello"},
      {"a<font color='#3896f9'>b</font>c", "a|c=3896f9:b|c"},
      {"<font color='0xFF0000'>r</font>", "c=ff0000:r"},
      {"<FONT COLOR=\"#00FF00\" SIZE=14>g</FONT>", "c=00ff00 s=14:g"},
      {"<font color=#00ff00 size=14>g</font>", "c=00ff00 s=14:g"},
      {"<font size='+2'>a<font size='-4'>b</font>c</font>", "s=22:a|s=18:b|s=22:c"},
      {"<font size='500'>x</font><font size='-50'>y</font>", "s=127:x|s=1:y"},
      {"<b>a<u>b<i>c</i></u></b>d", "b:a|b u:b|b u i:c|d"},
      {"<font color='#ff0000'><b>{p0}钻石</b></font>", "c=ff0000 b:{p0}钻石"},
      {"您的<font color='#03bbff'>钻石</font>不足", "您的|c=03bbff:钻石|不足"},
      {"<u><a href = 'event:1'>祝福古树</a></u>快速", "u l=0:祝福古树|快速", {"1"}},
      {"<a href='event:CARD|1001'><font color='#ff872f'>名</font></a>", "c=ff872f l=0:名", {"CARD|1001"}},
      {"<a href='event:a'>x</a><a href='event:b'>y</a>", "l=0:x|l=1:y", {"a", "b"}},
      {"<a href='http://example.com'>y</a>", "y"},
      {"另送 <font size='+2'>5</font>", "另送 |s=22:5"},
  };
  // The size rows are worked out from this 20: "+2" gives 22, and "-4" inside it counts from the
  // enclosing 22, giving 18. Results are held to 1..127, so "500" gives 127 and "-50", which would
  // be -30, gives 1.
  TextFormat f;
  f.size = 20;
  for (const Case& c : cases) {
    StyledText st = parseHtmlText(c.markup, f);
    EXPECT_EQ(describe(st), c.expected) << c.markup;
    EXPECT_EQ(st.links, c.links) << c.markup;
  }
}

TEST(Markup, BreaksAndEntities) {
  const Case cases[] = {
      {"a<br>b<br/>c<BR />d\ne\r\nf\rg", "a\nb\nc\nd\ne\nf\ng"},
      {"&lt;b&gt; &amp; &quot;&apos;&nbsp;&#x4e2d;&#20013;", "<b> & \"'\u00a0中中"},
      {"&foo; & &#xZZ; &#0; &amp", "&foo; & &#xZZ; &#0; &amp"},
      {"<font color='#ff0000'>&lt;&gt;</font>", "c=ff0000:<>"},
  };
  for (const Case& c : cases) EXPECT_EQ(describe(parseHtmlText(c.markup, {})), c.expected) << c.markup;
}

TEST(Markup, BadMarkupDegradesToText) {
  const Case cases[] = {
      {"<p>a</p><span class='x'>b</span>", "ab"},            // unknown tags: content kept
      {"a</font>b</b>", "ab"},                               // stray closing tags
      {"<font color='#ff0000'>red", "c=ff0000:red"},         // never closed
      {"<b><u>x</b>y", "b u:x|y"},                           // closing an outer tag closes the inner one
      {"1 < 2 <3 a<b", "1 < 2 <3 a<b"},                      // not tags at all
      {"<font color='{p0}'>x</font>", "x"},                  // unfilled placeholder: colour inherited
      {"<font color='#12345' size='big'>x</font>", "x"},     // bad values dropped
      {"<font color='>'>x</font>", "x"},                     // '>' inside quotes
      {"<font color='#ff0000>x", "<font color='#ff0000>x"},  // unterminated quote
      {"a<!-- note -->b<?xml x?>c", "abc"},
      // Tags whose ends never come, many times over: each is text, and the search for its end is not repeated.
      {"<a b='x<a b='y<a b='z", "<a b='x<a b='y<a b='z"},
      {"<!-- a<!-- b<!-- c<i>d</i>", "<!-- a<!-- b<!-- c|i:d"},
      {"<a b='x'<font color='#ff0000'>r</font>", "<a b='x'|c=ff0000:r"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(describe(parseHtmlText(c.markup, {})), c.expected) << c.markup;
}

TEST(Markup, OneLogLinePerBadText) {
  std::vector<std::string> lines;
  // The sink writes to a local vector through a reference, so it has to be removed before the test
  // returns; that is done ahead of the first ASSERT, which could leave early.
  int sink = log::addSink([&](log::Level l, const std::string& m) {
    if (l >= log::Level::Warn) lines.push_back(m);
  });
  // Three faults in one text: a stray closing font tag, a colour that can't be read and a stray
  // closing u. The one line quotes the first and counts the other two.
  parseHtmlText("a</font><font color='bad'>b</u>", {});
  // Well-formed text adds no line, which keeps the count below at one.
  parseHtmlText("<b>fine</b>", {});
  log::removeSink(sink);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("</font>"), std::string::npos);
  EXPECT_NE(lines[0].find("2 more"), std::string::npos);
}

TEST(Markup, ColourForms) {
  uint32_t v = 0;
  EXPECT_TRUE(parseMarkupColor("#aBcDeF", v));
  EXPECT_EQ(v, 0xABCDEFu);
  EXPECT_TRUE(parseMarkupColor("0x00ff3c", v));
  EXPECT_EQ(v, 0x00FF3Cu);
  // A prefix and exactly six hex digits are required. "#-12345" has six characters after the
  // prefix, so a number parser that accepts a sign would let it through.
  for (const char* bad : {"", "#", "ff0000", "#ff00", "#ff00001", "#gg0000", "0x", "#-12345"})
    EXPECT_FALSE(parseMarkupColor(bad, v)) << bad;
}

TEST(Markup, InvalidUtf8BecomesReplacementCharacters) {
  // The literal is split because a hex escape takes in as many hex digits as follow: "\xff" joined
  // to "a" would be a single escape. A cut-off three-byte sequence and the overlong "\xc0\x80"
  // each become one replacement character, and the letters after them survive.
  EXPECT_EQ(decodeUtf8("\xff"
                       "a\xe4\xb8"
                       "b\xc0\x80"),
            U"\uFFFDa\uFFFDb\uFFFD");
  EXPECT_EQ(decodeUtf8("\xf0\x9f\x98\x80中"), U"\U0001F600中");
  EXPECT_EQ(encodeUtf8(U"\U0001F600中a"), "\xf0\x9f\x98\x80中a");
}

TEST(Markup, StyleAtCoversTheText) {
  TextFormat f;
  f.color = 0x123456;
  StyledText st = parseHtmlText("a<b>b</b>", f);
  EXPECT_FALSE(st.styleAt(0).bold);
  EXPECT_TRUE(st.styleAt(1).bold);
  EXPECT_TRUE(st.styleAt(5).bold);  // past the end: the last style
  // With no characters to take a style from, index 0 still answers with the field's own format.
  StyledText empty = parseHtmlText("", f);
  EXPECT_EQ(empty.styleAt(0).color, 0x123456u);
}

}  // namespace
}  // namespace platform::text
