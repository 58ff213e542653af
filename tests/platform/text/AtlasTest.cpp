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

TEST(GlyphAtlas, ASecondGlyphChangesOnlyItsOwnTexels) {
  GlyphAtlas atlas(32, 64);
  const uint8_t a[4] = {11, 12, 13, 14}, b[6] = {21, 22, 23, 24, 25, 26};
  auto ra = atlas.add(2, 2, a, 2);
  ASSERT_TRUE(ra);
  auto tex = atlas.pageTexture(ra->page);
  TextureData* root = tex->root();
  root->markUploaded();  // as a backend does once the page is on the GPU
  const uint64_t uploaded = root->version();

  auto rb = atlas.add(3, 2, b, 3);
  ASSERT_TRUE(rb);
  ASSERT_EQ(rb->page, ra->page);
  EXPECT_EQ(atlas.pageTexture(rb->page), tex);  // the same texture, its pixels changed in place
  EXPECT_EQ(tex->root(), root);
  EXPECT_EQ(root->dirtySince(), uploaded);  // what the GPU holds needs only the new glyph's rectangle
  EXPECT_EQ(root->dirtyRegion().x, rb->x);
  EXPECT_EQ(root->dirtyRegion().y, rb->y);
  EXPECT_EQ(root->dirtyRegion().w, 3);
  EXPECT_EQ(root->dirtyRegion().h, 2);
  const media::Image& img = root->image();
  auto alphaAt = [&](int x, int y) { return img.rgba[(static_cast<size_t>(y) * img.width + x) * 4 + 3]; };
  EXPECT_EQ(alphaAt(ra->x + 1, ra->y + 1), 14);
  EXPECT_EQ(alphaAt(rb->x + 2, rb->y + 1), 26);

  const std::vector<uint8_t> big(10 * 10, 1);
  for (int i = 0; i < 40; ++i) atlas.add(10, 10, big.data(), 10);  // the page grows: the whole page goes up again
  EXPECT_EQ(atlas.pageTexture(ra->page), tex);
  EXPECT_EQ(tex->root()->width(), atlas.pageSize(ra->page));
  EXPECT_EQ(root->dirtySince(), ~uint64_t{0});
  EXPECT_EQ(alphaAt(ra->x + 1, ra->y + 1), 14);
}

TEST(GlyphAtlas, GlyphsTakenAFewAtATimeLeaveThePageAsOneBuiltWhole) {
  // Glyphs on several shelves between takes, and more between two takes than are kept apart: each take writes
  // only the glyphs' texels, and the page ends as a page built from every glyph at once.
  GlyphAtlas stepped(128, 256), whole(128, 256);
  auto take = [](GlyphAtlas& atlas) {
    auto tex = atlas.pageTexture(0);
    tex->root()->markUploaded();
    return tex;
  };
  take(stepped);
  const uint64_t uploaded = stepped.pageTexture(0)->root()->version();
  const int batches[] = {1, 3, 5, 90};
  int n = 0;
  for (int count : batches) {
    for (int i = 0; i < count; ++i, ++n) {
      const int w = 2 + n % 7, h = 3 + (n * 5) % 11;
      std::vector<uint8_t> px(static_cast<size_t>(w) * h);
      for (size_t k = 0; k < px.size(); ++k) px[k] = static_cast<uint8_t>(n * 31 + k);
      ASSERT_TRUE(stepped.add(w, h, px.data(), w));
      ASSERT_TRUE(whole.add(w, h, px.data(), w));
    }
    take(stepped);
  }
  ASSERT_EQ(stepped.pageSize(0), 128) << "the page did not grow: every take went up as glyphs";
  ASSERT_EQ(stepped.pageCount(), 1);
  EXPECT_GT(stepped.pageTexture(0)->root()->version(), uploaded + 4);
  EXPECT_TRUE(stepped.pageTexture(0)->root()->image().rgba == whole.pageTexture(0)->root()->image().rgba);
}

}  // namespace
}  // namespace platform::text
