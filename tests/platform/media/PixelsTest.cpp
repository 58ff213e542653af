#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/media/Image.h"
#include "support/Pictures.h"

using namespace platform::media;

namespace {

TEST(PixelBytes, NewBytesReadAsZeroHoweverTheyCome) {
  PixelBytes bytes{1, 2, 3};
  EXPECT_EQ(bytes, (std::vector<uint8_t>{1, 2, 3}));
  bytes.resize(1);
  bytes.resize(3);  // grown again within what it held: the bytes once there do not come back
  EXPECT_EQ(bytes, (std::vector<uint8_t>{1, 0, 0}));
  bytes.clear();
  bytes.resize(2, 7);
  EXPECT_EQ(bytes, (std::vector<uint8_t>{7, 7}));

  // A page's worth, from the system: zero throughout, writable, and kept by a copy and a move.
  const size_t big = size_t{512} * 1024 * 4;
  PixelBytes page, grown;
  page.assignZeroPages(big);
  grown.resize(big);
  EXPECT_TRUE(std::all_of(page.begin(), page.end(), [](uint8_t b) { return b == 0; }));
  EXPECT_EQ(page, grown);
  page[big - 1] = 9;
  page.assign(big, 0);
  EXPECT_EQ(page[big - 1], 0) << "assigning zeros clears what was written";
  page[5] = 4;
  PixelBytes copy = page;
  PixelBytes moved = std::move(page);
  EXPECT_TRUE(page.empty());
  EXPECT_EQ(copy, moved);
  moved.insert(moved.end(), bytes.begin(), bytes.end());
  EXPECT_EQ(moved.size(), big + 2);
  EXPECT_EQ(moved[5], 4);
  EXPECT_EQ(moved[big + 1], 7);
  moved.resize(3);
  moved.shrink_to_fit();
  EXPECT_EQ(moved, (std::vector<uint8_t>{0, 0, 0}));
}

// The decode worker backs a blank page's mapping while the page may let its bytes go (an upload that takes them).
TEST(PixelBytes, AShareKeepsTheMappingAfterTheBytesLetItGo) {
  PixelBytes small{1, 2, 3};
  EXPECT_FALSE(small.share()) << "only a mapping is shared";

  PixelBytes page;
  page.assignZeroPages(size_t{1} << 20);
  auto share = page.share();
  ASSERT_TRUE(share);
  uint8_t* bytes = page.data();
  bytes[1000] = 5;
  PixelBytes moved = std::move(page);
  EXPECT_FALSE(page.mapped());
  EXPECT_EQ(moved.share(), share) << "a move carries the mapping";
  moved = PixelBytes{};
  EXPECT_EQ(bytes[1000], 5) << "still mapped while the share lives";
  bytes[2000] = 6;
  EXPECT_EQ(share.use_count(), 1);
}

// The rows' opaque runs found one pixel at a time, as a check on the scan that takes eight at a step.
OpaqueInterior slowInterior(const Image& img) {
  Image copy = img;
  const int w = img.width, h = img.height, cx = w / 2;
  std::vector<int> left(h, cx), right(h, cx);
  auto opaque = [&](int x, int y) { return img.rgba[(static_cast<size_t>(y) * w + x) * 4 + 3] == 255; };
  for (int y = 0; y < h; ++y) {
    if (!opaque(cx, y)) continue;
    int l = cx, r = cx + 1;
    while (l > 0 && opaque(l - 1, y)) --l;
    while (r < w && opaque(r, y)) ++r;
    left[y] = l;
    right[y] = r;
  }
  // Only those runs left opaque: the rectangles of both pictures agree only if the fast scan found the same runs.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      copy.rgba[(static_cast<size_t>(y) * w + x) * 4 + 3] = x >= left[y] && x < right[y] ? 255 : 0;
  return findOpaqueInterior(copy);
}

TEST(OpaqueInterior, TheFastScanFindsTheRunsOfTheSlowOne) {
  struct Shape {
    const char* what;
    int w, h;
    uint32_t seed;
  };
  const Shape shapes[] = {{"narrow", 3, 5, 1}, {"odd", 9, 11, 2},   {"a head", 150, 175, 3},
                          {"wide", 67, 13, 4}, {"tall", 17, 90, 5}, {"a run's end at every column", 33, 33, 6}};
  for (const auto& s : shapes) {
    // Corners cut, and per row one pixel not quite opaque somewhere, at a place that moves with the seed.
    Image img = testsupport::cornersCut(s.w, s.h, std::min(s.w, s.h) / 5);
    uint32_t r = s.seed;
    for (int y = 0; y < s.h; ++y) {
      r = r * 1103515245 + 12345;
      if (r % 3) img.rgba[(static_cast<size_t>(y) * s.w + (r >> 8) % s.w) * 4 + 3] = 254;
    }
    const auto fast = findOpaqueInterior(img);
    EXPECT_EQ(fast, slowInterior(img)) << s.what;
    EXPECT_TRUE(s.w != 150 || !fast[0].empty()) << s.what;
  }
  // Known to be opaque: no alpha read, the same rectangles as a scan of it.
  Image solid;
  solid.width = 40;
  solid.height = 30;
  solid.rgba.assign(40 * 30 * 4, 255);
  EXPECT_EQ(findOpaqueInterior(solid, true), findOpaqueInterior(solid));
  EXPECT_EQ(findOpaqueInterior(solid)[0], (PixelRect{1, 1, 38, 28}));
}

}  // namespace
