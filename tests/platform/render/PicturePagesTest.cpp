// Kept pictures share pages: places never overlap (rings included), a place given back is taken again, a page goes
// with its last place, and a picture that no page can take gets none.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/render/PicturePages.h"
#include "platform/render/TextureData.h"
#include "support/AppFixture.h"

using namespace platform;

namespace {

using Place = std::shared_ptr<PicturePages::Place>;

// The rooms of two places (each picture with its ring) share no pixel, unless on other pages.
bool apart(const PicturePages::Place& a, const PicturePages::Place& b) {
  if (a.page() != b.page()) return true;
  return a.x + a.width + 1 <= b.x - 1 || b.x + b.width + 1 <= a.x - 1 || a.y + a.height + 1 <= b.y - 1 ||
         b.y + b.height + 1 <= a.y - 1;
}

class PicturePagesTest : public testsupport::AppFixture {};

}  // namespace

TEST_F(PicturePagesTest, PlacesOfManySizesNeverOverlapAndFillAPageBeforeTheNext) {
  PicturePages pages;
  std::vector<Place> held;
  for (int i = 0; i < 60; ++i) {
    auto p = pages.place(20 + i % 7 * 11, 10 + i % 5 * 6);
    ASSERT_TRUE(p) << i;
    for (const auto& q : held) ASSERT_TRUE(apart(*p, *q)) << i;
    EXPECT_GE(p->x, 1);
    EXPECT_GE(p->y, 1);
    EXPECT_LE(p->x + p->width + 1, PicturePages::kPageWidth);
    EXPECT_LE(p->y + p->height + 1, PicturePages::kPageHeight);
    held.push_back(p);
  }
  EXPECT_EQ(pages.pageCount(), 1u);
  // Texture coordinates of the picture's corners on its page.
  const auto& uv = held[0]->uv();
  EXPECT_FLOAT_EQ(uv[0], float(held[0]->x) / PicturePages::kPageWidth);
  EXPECT_FLOAT_EQ(uv[7], float(held[0]->y + held[0]->height) / PicturePages::kPageHeight);
}

TEST_F(PicturePagesTest, APlaceGivenBackIsTakenAgainAndAPageGoesWithItsLastPlace) {
  PicturePages pages;
  auto a = pages.place(100, 30), b = pages.place(100, 30);
  const int ax = a->x, ay = a->y;
  std::weak_ptr<TextureData> page = a->page();
  a.reset();
  auto c = pages.place(90, 28);  // the same shelf's height, in the room a left
  EXPECT_EQ(c->x, ax);
  EXPECT_EQ(c->y, ay);
  b.reset();
  c.reset();
  EXPECT_TRUE(page.expired());
  EXPECT_EQ(pages.pageCount(), 0u);
}

TEST_F(PicturePagesTest, APictureThatNoPageCanTakeGetsNoPlace) {
  PicturePages pages;
  EXPECT_FALSE(pages.place(PicturePages::kPageWidth - 1, 10));  // its ring does not fit
  EXPECT_FALSE(pages.place(10, PicturePages::kPageHeight));
  EXPECT_FALSE(pages.place(0, 10));
  std::vector<Place> full;
  for (int i = 0; i < PicturePages::kMostPages; ++i) full.push_back(pages.place(500, 250));
  for (const auto& p : full) ASSERT_TRUE(p);
  EXPECT_EQ(pages.pageCount(), size_t(PicturePages::kMostPages));
  EXPECT_FALSE(pages.place(10, 10));
  full.pop_back();
  EXPECT_TRUE(pages.place(10, 10));
}
