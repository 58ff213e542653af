/*
 * Feeds a small XML font description through the parser, the font registry and a text field, and
 * checks the numbers at each stage. Parsing alone yields metrics in the sheet's pixels, with glyph
 * tops measured from the baseline. Registration ties those metrics to a texture and returns the
 * name that a TextFormat then uses to find the font. The layout scales advances and kerning by the
 * requested size, and the quads turn sheet pixels into texture coordinates of the root texture.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Singleton.h"
#include "platform/display/Texture.h"
#include "platform/text/BitmapFont.h"
#include "platform/text/FontRegistry.h"
#include "platform/text/TextField.h"

namespace platform {
namespace {

// Three digits and a blank on a 64 x 32 sheet; "1" then "2" kerns by -2.
constexpr const char* kDigits = R"(<?xml version="1.0"?>
<font>
  <info face="Digits" size="16"/>
  <common lineHeight="20" base="16" scaleW="64" scaleH="32" pages="1"/>
  <pages><page id="0" file="digits.png"/></pages>
  <chars count="4">
    <char id="48" x="0" y="0" width="10" height="14" xoffset="1" yoffset="2" xadvance="12" page="0"/>
    <char id="49" x="10" y="0" width="6" height="14" xoffset="2" yoffset="2" xadvance="8" page="0"/>
    <char id="50" x="16" y="0" width="10" height="14" xoffset="1" yoffset="2" xadvance="12" page="0"/>
    <char id="32" x="0" y="0" width="0" height="0" xoffset="0" yoffset="0" xadvance="5" page="0"/>
    <char id="51" x="60" y="0" width="10" height="14" xoffset="0" yoffset="0" xadvance="10" page="0"/>
    <char id="52" x="-1" y="0" width="10" height="14" xoffset="0" yoffset="0" xadvance="10" page="0"/>
  </chars>
  <kernings count="1"><kerning first="49" second="50" amount="-2"/></kernings>
</font>)";

class BitmapFonts : public ::testing::Test {
 protected:
  // The registry is a singleton, so a "Digits" registered by one test would outlive it and break
  // the check elsewhere that no such font exists. Resetting on both sides makes the tests
  // independent of their order.
  void SetUp() override { resetSingletonsForTests(); }
  void TearDown() override { resetSingletonsForTests(); }
};

TEST_F(BitmapFonts, ReadsTheDescription) {
  std::string error;
  auto d = text::parseBitmapFontXml(kDigits, &error);
  ASSERT_TRUE(d) << error;
  EXPECT_EQ(d->face, "Digits");
  EXPECT_FLOAT_EQ(d->size, 16);
  EXPECT_FLOAT_EQ(d->lineHeight, 20);
  EXPECT_FLOAT_EQ(d->base, 16);
  EXPECT_EQ(d->pages.at(0), "digits.png");
  // Char 51 spans x 60 to 70 on a sheet 64 wide, yet is still counted here: the parser drops the
  // negative x, while the overrun shows only once the font has its texture.
  EXPECT_EQ(d->chars.size(), 5u);  // the char at x -1 is dropped
  const text::Glyph& one = d->chars.at(U'1');
  EXPECT_EQ(one.srcX, 10);
  EXPECT_FLOAT_EQ(one.left, 2);
  EXPECT_FLOAT_EQ(one.top, 2 - 16);  // relative to the baseline
  EXPECT_FLOAT_EQ(one.advance, 8);
  EXPECT_EQ(d->chars.at(U' ').page, -1);  // nothing to draw
  // The key packs the first character into the high 32 bits and the second into the low ones, so
  // the pair 50, 49 would be another key.
  EXPECT_FLOAT_EQ(d->kernings.at(uint64_t{49} << 32 | 50), -2);
}

TEST_F(BitmapFonts, RejectsWhatIsNoFont) {
  const char* bad[] = {"", "not xml <", "<atlas/>", "<font><info face='x' size='0'/></font>"};
  for (const char* x : bad) {
    std::string error;
    EXPECT_FALSE(text::parseBitmapFontXml(x, &error)) << x;
    EXPECT_FALSE(error.empty()) << x;
  }
  // An empty name is how registration reports failure; on success it returns the name to look the
  // font up by.
  EXPECT_EQ(FontRegistry::getInstance().registerBitmapFont(Texture::fromColor(8, 8, 0xFFFFFF), "<nope/>"), "");
  EXPECT_EQ(FontRegistry::getInstance().registerBitmapFont(nullptr, kDigits), "");
  EXPECT_FALSE(FontRegistry::getInstance().hasFont("Digits"));
}

TEST_F(BitmapFonts, LaysOutAtItsOwnAndScaledSizes) {
  auto sheet = Texture::fromColor(64, 32, 0xFFFFFF);
  ASSERT_EQ(FontRegistry::getInstance().registerBitmapFont(sheet, kDigits), "Digits");
  auto font = FontRegistry::getInstance().getBitmapFont("Digits");
  ASSERT_TRUE(font);
  EXPECT_FALSE(font->glyph(U'3', 16, false, false));  // reaches past the sheet's right edge: dropped

  TextFormat f;
  f.font = "Digits";
  f.size = 16;
  f.color = 0xFFFFFF;
  TextField tf(200, 40, "012 0", f);
  EXPECT_DOUBLE_EQ(tf.textWidth(), 12 + 8 - 2 + 12 + 5 + 12);  // kerning between 1 and 2
  EXPECT_DOUBLE_EQ(tf.textHeight(), 20);
  const auto& l = tf.layout();
  EXPECT_FLOAT_EQ(l.gutter, 0);  // bitmap text has no inner margin
  // Five characters give four glyphs: the blank moves the pen by 5 but leaves nothing to draw.
  ASSERT_EQ(l.glyphs.size(), 4u);
  EXPECT_FLOAT_EQ(l.glyphs[1].dst.x, 12 + 2);
  // Baseline 16 plus the glyph's top of -14 gives 2.
  EXPECT_FLOAT_EQ(l.glyphs[1].dst.y, 2);
  const auto& q = tf.quads();
  ASSERT_EQ(q.size(), 4u);
  EXPECT_EQ(q[1].texture, sheet->root());
  EXPECT_FLOAT_EQ(q[1].vertices[0].u, 10 / 64.f);
  EXPECT_FLOAT_EQ(q[1].vertices[3].u, 16 / 64.f);
  EXPECT_FLOAT_EQ(q[1].vertices[3].v, 14 / 32.f);

  tf.setFontSize(32);  // twice the drawn size
  EXPECT_DOUBLE_EQ(tf.textHeight(), 40);
  EXPECT_DOUBLE_EQ(tf.textWidth(), 2 * (12 + 8 - 2 + 12 + 5 + 12));
  tf.setFontSize(-1);  // the font's own size
  EXPECT_DOUBLE_EQ(tf.textHeight(), 20);

  tf.setText("0中");  // characters the font lacks take no room
  EXPECT_DOUBLE_EQ(tf.textWidth(), 12);
}

TEST_F(BitmapFonts, FromAnAtlasRegion) {
  auto atlas = Texture::fromColor(128, 64, 0xFFFFFF);
  auto region = Texture::fromTexture(atlas, {64, 32, 64, 32});
  ASSERT_EQ(FontRegistry::getInstance().registerBitmapFont(region, kDigits, "Score"), "Score");
  TextFormat f;
  f.font = "Score";
  f.size = 16;
  TextField tf(100, 30, "1", f);
  const auto& q = tf.quads();
  ASSERT_EQ(q.size(), 1u);
  // The quad draws from the whole atlas, so the region's origin (64, 32) is added to each glyph's
  // sheet position before dividing by 128 x 64.
  EXPECT_EQ(q[0].texture, atlas->root());
  EXPECT_FLOAT_EQ(q[0].vertices[0].u, (64 + 10) / 128.f);
  EXPECT_FLOAT_EQ(q[0].vertices[0].v, 32 / 64.f);
  EXPECT_FLOAT_EQ(q[0].vertices[3].v, (32 + 14) / 64.f);
}

}  // namespace
}  // namespace platform
