#include <gtest/gtest.h>

#include <vector>

#include "platform/display/Texture.h"
#include "platform/text/GlyphAtlas.h"

namespace platform::text {
namespace {

TEST(GlyphAtlas, GrowsThenOpensPagesKeepingEveryGlyph) {
  GlyphAtlas atlas(32, 64);
  const uint64_t geometry = atlas.geometryVersion();
  std::vector<AtlasRect> rects;
  for (int i = 0; i < 60; ++i) {
    std::vector<uint8_t> px(10 * 12, static_cast<uint8_t>(i + 1));
    auto r = atlas.add(10, 12, px.data(), 10);
    ASSERT_TRUE(r) << i;
    rects.push_back(*r);
  }
  EXPECT_GT(atlas.geometryVersion(), geometry);
  EXPECT_EQ(atlas.pageSize(0), 64);
  ASSERT_GT(atlas.pageCount(), 1);
  for (size_t i = 0; i < rects.size(); ++i) {  // still where they were put, so none overlaps another
    const AtlasRect& r = rects[i];
    const int size = atlas.pageSize(r.page);
    ASSERT_LE(r.x + r.w, size);
    ASSERT_LE(r.y + r.h, size);
    for (int y = r.y; y < r.y + r.h; ++y)
      for (int x = r.x; x < r.x + r.w; ++x) ASSERT_EQ(atlas.pageAlpha(r.page)[y * size + x], i + 1) << i;
  }
  std::vector<uint8_t> big(100 * 10, 1);
  EXPECT_FALSE(atlas.add(100, 10, big.data(), 100));  // wider than any page
  EXPECT_FALSE(atlas.add(0, 10, big.data(), 0));
}

TEST(GlyphAtlas, PageTextureIsWhiteWithCoverageInAlpha) {
  GlyphAtlas atlas(32, 64);
  const uint8_t px[4] = {10, 20, 30, 40};
  auto r = atlas.add(2, 2, px, 2);
  ASSERT_TRUE(r);
  auto tex = atlas.pageTexture(r->page);
  ASSERT_TRUE(tex && tex->root());
  const media::Image& img = tex->root()->image();
  const uint8_t* t = &img.rgba[(static_cast<size_t>(r->y + 1) * img.width + r->x + 1) * 4];
  EXPECT_EQ(t[0], 255);
  EXPECT_EQ(t[3], 40);
  const uint64_t uploaded = tex->root()->version();
  EXPECT_EQ(atlas.pageTexture(r->page)->root()->version(), uploaded);  // nothing new: no new upload
  atlas.add(2, 2, px, 2);
  EXPECT_GT(atlas.pageTexture(r->page)->root()->version(), uploaded);
  const AtlasRect s = atlas.solidRect();
  EXPECT_EQ(atlas.pageAlpha(s.page)[(s.y + 1) * atlas.pageSize(s.page) + s.x + 1], 255);
}

}  // namespace
}  // namespace platform::text
