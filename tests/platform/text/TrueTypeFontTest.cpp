#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/text/FontRegistry.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/text/TrueTypeFont.h"

namespace {

using platform::text::Glyph;
using platform::text::GlyphAtlas;
using platform::text::TrueTypeFont;

// A glyph's coverage as it sits in its atlas page.
std::vector<uint8_t> coverage(const GlyphAtlas& atlas, const Glyph& g) {
  std::vector<uint8_t> out;
  if (g.page < 0) return out;
  const auto& alpha = atlas.pageAlpha(g.page);
  const int size = atlas.pageSize(g.page);
  for (int y = g.srcY; y < g.srcY + g.srcH; ++y)
    for (int x = g.srcX; x < g.srcX + g.srcW; ++x) out.push_back(alpha[static_cast<size_t>(y) * size + x]);
  return out;
}

bool haveCjkFont() { return std::filesystem::exists(platform::FontRegistry::kCjkFontPath); }

}  // namespace

// One opened font serves every size: glyphs made while the sizes alternate are those of a font made for each size
// alone, in metrics and in pixels.
TEST(TrueTypeFonts, GlyphsOfAlternatingSizesAreThoseOfAFontForEachSizeAlone) {
  if (!haveCjkFont()) GTEST_SKIP() << "no CJK font installed";
  const char32_t chars[] = {U'A', U'g', U'伤', U'9'};
  const float sizes[] = {12, 28, 12, 20, 28};
  auto sharedAtlas = std::make_shared<GlyphAtlas>();
  TrueTypeFont shared(platform::FontRegistry::kCjkFontPath, 0, sharedAtlas);
  for (float size : sizes) {
    auto aloneAtlas = std::make_shared<GlyphAtlas>();
    TrueTypeFont alone(platform::FontRegistry::kCjkFontPath, 0, aloneAtlas);
    for (bool bold : {false, true})
      for (char32_t c : chars) {
        SCOPED_TRACE(testing::Message() << "size " << size << " bold " << bold << " char " << static_cast<int>(c));
        const Glyph* a = shared.glyph(c, size, bold, false);
        const Glyph* b = alone.glyph(c, size, bold, false);
        ASSERT_TRUE(a && b);
        EXPECT_EQ(a->advance, b->advance);
        EXPECT_EQ(a->left, b->left);
        EXPECT_EQ(a->top, b->top);
        EXPECT_EQ(a->width, b->width);
        EXPECT_EQ(a->height, b->height);
        EXPECT_EQ(coverage(*sharedAtlas, *a), coverage(*aloneAtlas, *b));
        const auto ma = shared.metrics(size, bold, false), mb = alone.metrics(size, bold, false);
        EXPECT_EQ(ma.ascent, mb.ascent);
        EXPECT_EQ(ma.descent, mb.descent);
      }
  }
}

// A damaged or missing file still ends in the log line and a font that draws nothing.
TEST(TrueTypeFonts, ADamagedOrMissingFileDrawsNothing) {
  const auto dir = std::filesystem::temp_directory_path() / ("quor_ttf_test." + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  {
    std::ofstream out(dir / "damaged.ttf", std::ios::binary);
    out << std::string(4096, '\x5a');
  }
  { std::ofstream out(dir / "empty.ttf", std::ios::binary); }
  for (const char* name : {"damaged.ttf", "empty.ttf", "missing.ttf"}) {
    SCOPED_TRACE(name);
    TrueTypeFont font((dir / name).string(), 0, std::make_shared<GlyphAtlas>());
    EXPECT_EQ(font.glyph(U'A', 16, false, false), nullptr);
    EXPECT_FALSE(font.usable());
    EXPECT_EQ(font.glyph(U'B', 24, true, false), nullptr);
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

// The font is read through a bounded cache of the file's blocks: many glyphs across the whole file, more than the
// cache holds, measure as they do with the file read by the font library itself.
TEST(TrueTypeFonts, GlyphsReadThroughTheBlockCacheMatchTheFileReadDirectly) {
  if (!haveCjkFont()) GTEST_SKIP() << "no CJK font installed";
  TrueTypeFont font(platform::FontRegistry::kCjkFontPath, 0, std::make_shared<GlyphAtlas>());
  ASSERT_NE(font.glyph(U'A', 18, false, false), nullptr);  // starts the font library
  TTF_Font* direct = TTF_OpenFontIndex(platform::FontRegistry::kCjkFontPath, 18, 0);
  ASSERT_NE(direct, nullptr);
  TTF_SetFontKerning(direct, 0);
  int compared = 0;
  for (char32_t c = 0x4E00; c < 0x9FA5; c += 7) {
    if (!TTF_GlyphIsProvided32(direct, static_cast<Uint32>(c))) continue;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
    ASSERT_EQ(TTF_GlyphMetrics32(direct, static_cast<Uint32>(c), &minx, &maxx, &miny, &maxy, &adv), 0);
    const Glyph* g = font.glyph(c, 18, false, false);
    ASSERT_NE(g, nullptr) << static_cast<int>(c);
    EXPECT_EQ(g->advance, static_cast<float>(adv)) << static_cast<int>(c);
    ++compared;
  }
  TTF_CloseFont(direct);
  EXPECT_GT(compared, 1000);
}
