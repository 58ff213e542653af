/*
 * Compares the direct PNG decoder with stb_image on files produced by a small PNG writer of its
 * own. A PngSpec describes a layout, writePng turns it into bytes, and viaStb supplies the
 * reference pixels. decodePlainPng is called on its own as well as through decodeImage, because
 * decodeImage can fall back to the general decoder and would hide a refusal by the direct one.
 * Damaged files are made by editing or cutting one good file, and there the checks ask for
 * agreement or a reported reason, not for a particular decoder.
 */
#include <gtest/gtest.h>
#include <stb_image.h>
#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/media/Image.h"
#include "platform/media/PngDecoder.h"

using namespace platform::media;

namespace {

constexpr int kMaxSide = 8192;

// What a PNG is made of here; the writer filters the rows itself, so every filter can be asked for.
struct PngSpec {
  int colour = 6;  // 0 grey, 2 RGB, 3 palette, 4 grey and alpha, 6 RGBA
  int width = 13, height = 7;
  // The writer works in whole bytes per pixel, so only 8 and 16 fit here; a one-channel depth of 4
  // would give zero bytes per pixel.
  int depth = 8;
  int filter = 0;  // 0-4, or -1 for a different one on each row
  // Used as a divisor, so it must be at least 1.
  int idatPieces = 1;
  bool extraChunk = false;
  // Must not be zero for colour 3, since samples are taken modulo this value.
  size_t paletteSize = 0;  // palette pictures: this many entries, indices below it
  size_t transparent = 0;  // palette pictures: this many leading entries with an alpha
  bool colourKey = false;  // a tRNS colour key on a grey or RGB picture
  // Zero means paletteSize entries are written; a smaller count leaves some pixel indices without
  // an entry.
  size_t plteEntries = 0;  // palette entries written, when not paletteSize
};

int channelsOf(int colour) { return colour == 2 ? 3 : colour == 4 ? 2 : colour == 6 ? 4 : 1; }

void putBe32(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// The length field counts the body alone, while the checksum covers type and body. Hence `at` is
// noted after the length is written, and four bytes are added to the checksum's size.
void putChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& body) {
  putBe32(out, static_cast<uint32_t>(body.size()));
  const size_t at = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), body.begin(), body.end());
  putBe32(out, static_cast<uint32_t>(crc32(0, out.data() + at, static_cast<uInt>(body.size() + 4))));
}

// Picks the neighbour closest to a + b - c, with ties going to a, then b. For 10, 20 and 15 the
// estimate is 15, so c wins. The order of the comparisons is part of the PNG format; changing it
// would produce rows that decode wrongly.
uint8_t paeth(int a, int b, int c) {
  const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  return static_cast<uint8_t>(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

// Builds the raw samples first, filters them row by row, compresses the result as one zlib stream,
// and only then lays out the chunks. PLTE and tRNS go before IDAT, as PNG requires.
std::vector<uint8_t> writePng(const PngSpec& s) {
  const size_t bpp = static_cast<size_t>(channelsOf(s.colour)) * s.depth / 8;
  const size_t stride = static_cast<size_t>(s.width) * bpp;
  // Samples from a fixed sequence, so that every filter meets every byte value.
  uint32_t seed = 12345u + static_cast<uint32_t>(s.colour * 7 + s.filter);
  auto next = [&] {
    seed = seed * 1103515245u + 12345u;
    return static_cast<uint8_t>(seed >> 16);
  };
  std::vector<uint8_t> raw(stride * s.height), filtered;
  for (auto& b : raw) b = s.colour == 3 ? static_cast<uint8_t>(next() % s.paletteSize) : next();
  std::vector<uint8_t> zero(stride, 0);
  for (int y = 0; y < s.height; ++y) {
    const uint8_t* row = &raw[y * stride];
    // The first row has no row above it, and PNG treats that missing row as zeros.
    const uint8_t* up = y ? &raw[(y - 1) * stride] : zero.data();
    const int f = s.filter < 0 ? y % 5 : s.filter;
    filtered.push_back(static_cast<uint8_t>(f));
    for (size_t i = 0; i < stride; ++i) {
      // The neighbours come from the unfiltered samples, which are what a decoder has rebuilt by
      // the time it undoes this byte. The left one is a whole pixel back, so channels are
      // predicted from their own kind; outside the picture it is 0.
      const int a = i >= bpp ? row[i - bpp] : 0, b = up[i], c = i >= bpp ? up[i - bpp] : 0;
      const int predicted = f == 1 ? a : f == 2 ? b : f == 3 ? (a + b) / 2 : f == 4 ? paeth(a, b, c) : 0;
      // The difference is kept modulo 256: a sample of 5 predicted as 250 is stored as 11, and 11
      // + 250 wraps back to 5.
      filtered.push_back(static_cast<uint8_t>(row[i] - predicted));
    }
  }
  std::vector<uint8_t> packed(compressBound(filtered.size()));
  // Goes in as the buffer's capacity and comes back as the size actually written, to which the
  // buffer is then cut.
  uLongf packedSize = packed.size();
  EXPECT_EQ(compress2(packed.data(), &packedSize, filtered.data(), filtered.size(), 9), Z_OK);
  packed.resize(packedSize);

  std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::vector<uint8_t> ihdr;
  putBe32(ihdr, static_cast<uint32_t>(s.width));
  putBe32(ihdr, static_cast<uint32_t>(s.height));
  ihdr.insert(ihdr.end(), {static_cast<uint8_t>(s.depth), static_cast<uint8_t>(s.colour), 0, 0, 0});
  putChunk(out, "IHDR", ihdr);
  if (s.extraChunk) putChunk(out, "tEXt", {'C', 'o', 'm', 'm', 'e', 'n', 't', 0, 'h', 'i'});
  if (s.colour == 3) {
    std::vector<uint8_t> plte, trns;
    for (size_t i = 0; i < (s.plteEntries ? s.plteEntries : s.paletteSize) * 3; ++i) plte.push_back(next());
    putChunk(out, "PLTE", plte);
    // Palette entries past the end of tRNS are opaque, so a short list mixes translucent and solid
    // colours in one picture.
    for (size_t i = 0; i < s.transparent; ++i) trns.push_back(static_cast<uint8_t>(i * 37));
    if (!trns.empty()) putChunk(out, "tRNS", trns);
  }
  // A colour key holds two bytes for each channel: six for RGB, two for grey.
  if (s.colourKey) putChunk(out, "tRNS", std::vector<uint8_t>(s.colour == 2 ? 6 : 2, 0));
  // Adding one keeps the step above zero and the count within idatPieces: 100 bytes in 5 pieces
  // give a step of 21, so four chunks of 21 and one of 16.
  const size_t piece = packed.size() / s.idatPieces + 1;
  for (size_t at = 0; at < packed.size(); at += piece)
    putChunk(out, "IDAT",
             std::vector<uint8_t>(packed.begin() + at, packed.begin() + std::min(packed.size(), at + piece)));
  putChunk(out, "IEND", {});
  return out;
}

// Asks stb for four channels whatever the file holds, so its pixels compare directly with ours.
// They are copied out before stb's own buffer is freed.
std::optional<Image> viaStb(const std::vector<uint8_t>& png) {
  int w = 0, h = 0, comp = 0;
  stbi_uc* px = stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &w, &h, &comp, 4);
  if (!px) return std::nullopt;
  Image img;
  img.width = w;
  img.height = h;
  img.rgba.assign(px, px + static_cast<size_t>(w) * h * 4);
  stbi_image_free(px);
  return img;
}

std::string describe(const PngSpec& s) {
  return "colour " + std::to_string(s.colour) + ", filter " + std::to_string(s.filter) + ", " +
         std::to_string(s.width) + "x" + std::to_string(s.height) + ", " + std::to_string(s.idatPieces) +
         " IDAT, palette " + std::to_string(s.paletteSize) + "/" + std::to_string(s.transparent);
}

}  // namespace

TEST(PngDecoderTest, CommonLayoutsDecodeDirectlyToTheGeneralDecodersPixels) {
  std::vector<PngSpec> cases;
  for (int colour : {0, 2, 3, 4, 6})
    for (int filter : {0, 1, 2, 3, 4, -1}) {
      PngSpec s;
      s.colour = colour;
      s.filter = filter;
      s.idatPieces = filter == -1 ? 5 : 1;
      s.extraChunk = filter == 2;
      if (colour == 3) {
        s.paletteSize = 200;
        s.transparent = filter == 3 ? 0 : 57;
      }
      cases.push_back(s);
    }
  // One pixel wide and one row high, and a full palette wholly transparent.
  cases.push_back({.colour = 6, .width = 1, .height = 9, .filter = -1});
  cases.push_back({.colour = 2, .width = 31, .height = 1, .filter = 4});
  cases.push_back({.colour = 3, .filter = -1, .idatPieces = 3, .paletteSize = 256, .transparent = 256});
  for (const auto& s : cases) {
    SCOPED_TRACE(describe(s));
    const auto png = writePng(s);
    const auto expected = viaStb(png);
    ASSERT_TRUE(expected);
    // A refusal here is a failure even though decodeImage could still succeed, since these layouts
    // are the ones the direct path must handle.
    const auto direct = decodePlainPng(png.data(), png.size(), kMaxSide);
    ASSERT_TRUE(direct) << "the common path refused it";
    EXPECT_EQ(direct->width, s.width);
    EXPECT_EQ(direct->height, s.height);
    EXPECT_TRUE(direct->rgba == expected->rgba);
    const auto decoded = decodeImage(png);
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(decoded->rgba == expected->rgba);
  }
}

TEST(PngDecoderTest, OtherLayoutsGoToTheGeneralDecoder) {
  const std::vector<PngSpec> cases = {
      {.colour = 6, .depth = 16, .filter = -1},
      {.colour = 0, .depth = 16, .filter = 1},
      {.colour = 2, .filter = 3, .colourKey = true},
      {.colour = 0, .filter = 4, .colourKey = true},
  };
  for (const auto& s : cases) {
    SCOPED_TRACE(describe(s) + ", depth " + std::to_string(s.depth));
    const auto png = writePng(s);
    // These 16-bit and colour-keyed files are valid, so the refusal must stay invisible to
    // callers: decodeImage still has to return the reference pixels.
    EXPECT_FALSE(decodePlainPng(png.data(), png.size(), kMaxSide));
    const auto expected = viaStb(png);
    const auto decoded = decodeImage(png);
    ASSERT_TRUE(expected && decoded);
    EXPECT_TRUE(decoded->rgba == expected->rgba);
  }
}

TEST(PngDecoderTest, DamagedFilesFallBackOrAreRefusedWithAReason) {
  const PngSpec spec{.colour = 3, .filter = -1, .idatPieces = 2, .paletteSize = 16, .transparent = 4};
  const auto good = writePng(spec);
  // The offsets of the parts of the file the damage goes into.
  constexpr size_t kIhdr = 16, kFirstChunk = 33;
  // Each change works on a fresh copy of the good file, so damage does not add up from case to
  // case. Chunk checksums are not recomputed after an edit.
  auto with = [&](auto change) {
    auto png = good;
    change(png);
    return png;
  };
  auto findChunk = [](const std::vector<uint8_t>& png, const char* type) {
    // Steps from chunk to chunk, starting after the 8-byte signature. Each step is the body length
    // plus 12 for length, type and checksum; IHDR has 13 body bytes, so the walk goes from 8 to
    // 33. The bound keeps the length and type reads inside the file.
    for (size_t at = 8; at + 8 <= png.size();) {
      if (std::memcmp(&png[at + 4], type, 4) == 0) return at;
      at += 12 + ((size_t{png[at]} << 24) | (size_t{png[at + 1]} << 16) | (size_t{png[at + 2]} << 8) | png[at + 3]);
    }
    return std::string::npos;
  };
  const size_t idat = findChunk(good, "IDAT"), plte = findChunk(good, "PLTE");
  ASSERT_NE(idat, std::string::npos);
  struct Case {
    const char* what;
    std::vector<uint8_t> png;
  };
  // Offsets count from the width field, so kIhdr + 9 is the colour type, after two four-byte sides
  // and the depth. Setting byte kIhdr + 1 to 1 turns the width 13 into 65549, far above kMaxSide.
  std::vector<Case> cases = {
      {"zero width", with([&](auto& p) { std::memset(&p[kIhdr], 0, 4); })},
      {"a side above the limit", with([&](auto& p) { p[kIhdr + 1] = 0x01; })},
      {"an unknown colour type", with([&](auto& p) { p[kIhdr + 9] = 5; })},
      {"a chunk longer than the file", with([&](auto& p) { std::memset(&p[kFirstChunk], 0xff, 4); })},
      {"no palette", with([&](auto& p) { std::memcpy(&p[plte + 4], "xXxX", 4); })},
      {"damaged deflate data", with([&](auto& p) { std::memset(&p[idat + 8], 0x5a, 6); })},
      {"an unknown critical chunk", with([&](auto& p) { std::memcpy(&p[plte + 4], "ABCD", 4); })},
      {"no IEND", std::vector<uint8_t>(good.begin(), good.end() - 12)},
  };
  for (size_t cut : {size_t{9}, size_t{30}, kFirstChunk + 6, idat + 10, good.size() / 2, good.size() - 14})
    cases.push_back({"truncated", std::vector<uint8_t>(good.begin(), good.begin() + cut)});
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.what) + ", " + std::to_string(c.png.size()) + " bytes");
    const auto direct = decodePlainPng(c.png.data(), c.png.size(), kMaxSide);
    std::string error;
    const auto decoded = decodeImage(c.png, &error);
    const auto general = viaStb(c.png);
    if (direct) {
      // Taken by the common path: what the general decoder makes of it, if it makes anything.
      ASSERT_TRUE(decoded);
      // The direct path may accept a damaged file that stb rejects, so pixels are compared only
      // when both produced some.
      if (general) {
        EXPECT_TRUE(direct->rgba == general->rgba);
      }
    } else if (decoded) {
      ASSERT_TRUE(general);
      EXPECT_TRUE(decoded->rgba == general->rgba);
    } else {
      EXPECT_FALSE(error.empty());
    }
    if (decoded) {
      EXPECT_EQ(decoded->rgba.size(), static_cast<size_t>(decoded->width) * decoded->height * 4);
    }
  }
  EXPECT_FALSE(decodePlainPng(nullptr, 0, kMaxSide));

  // Indices beyond a short palette: transparent black, not whatever the general decoder leaves there.
  PngSpec shortPalette = spec;
  // Indices still run from 0 to 15 while only entries 0 to 4 are written, so about eleven in
  // sixteen pixels point past the palette.
  shortPalette.plteEntries = 5;
  const auto png = writePng(shortPalette);
  const auto img = decodeImage(png);
  ASSERT_TRUE(img);
  size_t beyond = 0;
  for (size_t i = 0; i < img->rgba.size(); i += 4) {
    const bool cleared = img->rgba[i] == 0 && img->rgba[i + 1] == 0 && img->rgba[i + 2] == 0 && img->rgba[i + 3] == 0;
    beyond += cleared;
  }
  // The size counts four bytes a pixel, so an eighth of it is half the pixels: for 13 x 7 the
  // bound is 45 of 91.
  EXPECT_GT(beyond, img->rgba.size() / 8);
}
