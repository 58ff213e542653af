/*
 * Checks the image codec on bytes built in memory: type sniffing, decoding to four-byte RGBA, PNG
 * encoding and the refusal of bad input. PNG is lossless, so its round trip is compared byte for
 * byte, while the JPEG test checks only size and opacity. The GIF is assembled by hand with a
 * known palette, which lets its decoded pixels be compared with a literal list. Failure cases also
 * look at the error text where the reason matters.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/media/Image.h"

// The writer's declarations only; the implementation lives in platform_media.
#include <stb_image_write.h>

using namespace platform::media;

namespace {

// Squares of four pixels alternate between opaque and half-transparent, so alpha is exercised as
// well as colour. The green and blue ramps wrap past 255: x = 36 gives 288, stored as 32.
Image checker(int w, int h) {
  Image img;
  img.width = w;
  img.height = h;
  img.rgba.resize(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* p = &img.rgba[(static_cast<size_t>(y) * w + x) * 4];
      bool on = ((x / 4) + (y / 4)) % 2 == 0;
      p[0] = on ? 255 : 0;
      p[1] = static_cast<uint8_t>(x * 8);
      p[2] = static_cast<uint8_t>(y * 8);
      p[3] = static_cast<uint8_t>(on ? 255 : 128);
    }
  return img;
}

std::vector<uint8_t> writeJpeg(const Image& img) {
  std::vector<uint8_t> out;
  stbi_write_jpg_to_func(
      [](void* ctx, void* data, int n) {
        // The writer may hand over its output in several pieces, so each call appends to the
        // vector.
        auto* v = static_cast<std::vector<uint8_t>*>(ctx);
        v->insert(v->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + n);
      },
      &out, img.width, img.height, 4, img.rgba.data(), 95);
  return out;
}

// A 2 x 2 GIF89a, global palette {red, green, blue, white}, pixels 0 1 / 2 3, LZW min code size 2.
std::vector<uint8_t> tinyGif() {
  std::vector<uint8_t> g = {'G', 'I', 'F', '8', '9', 'a', 2,   0,   2, 0, 0x81, 0, 0, 255, 0, 0, 0, 255,
                            0,   0,   0,   255, 255, 255, 255, ',', 0, 0, 0,    0, 2, 0,   2, 0, 0};
  // Codes clear=4, 0, 1, 2, 3, end=5, packed LSB first; the width grows to 4 bits once the table reaches 8.
  const int codes[] = {4, 0, 1, 2, 3, 5};
  const int widths[] = {3, 3, 3, 3, 4, 4};
  std::vector<uint8_t> lzw;
  uint32_t acc = 0;
  int bits = 0;
  for (int i = 0; i < 6; ++i) {
    // New codes go in above the bits still waiting, and full bytes leave from the low end. The
    // widths add up to 20 bits, giving 0x44, 0x34 and a last byte 0x05 from the four bits left
    // over.
    acc |= static_cast<uint32_t>(codes[i]) << bits;
    bits += widths[i];
    while (bits >= 8) {
      lzw.push_back(static_cast<uint8_t>(acc & 0xff));
      acc >>= 8;
      bits -= 8;
    }
  }
  if (bits) lzw.push_back(static_cast<uint8_t>(acc));
  // The image data is the minimum code size, one length-prefixed block, and a zero length that
  // ends the blocks; the semicolon closes the file.
  g.push_back(2);
  g.push_back(static_cast<uint8_t>(lzw.size()));
  g.insert(g.end(), lzw.begin(), lzw.end());
  g.push_back(0);
  g.push_back(';');
  return g;
}

}  // namespace

TEST(ImageTest, PngRoundTripIsExact) {
  // Noise makes every filtered byte wrap around somewhere; one pixel is the smallest image.
  Image noise = checker(37, 5);
  uint32_t seed = 12345;
  // Unsigned overflow wraps by definition, so the noise is the same on every run.
  for (auto& b : noise.rgba) b = static_cast<uint8_t>((seed = seed * 1103515245 + 12345) >> 16);
  for (const Image& src : {checker(13, 7), noise, checker(1, 1)}) {
    std::vector<uint8_t> png = encodePng(src);
    ASSERT_FALSE(png.empty());
    EXPECT_EQ(sniffImageType(png.data(), png.size()), ImageType::Png);
    std::string err;
    auto img = decodeImage(png, &err);
    ASSERT_TRUE(img) << err;
    EXPECT_EQ(img->width, src.width);
    EXPECT_EQ(img->height, src.height);
    EXPECT_EQ(img->rgba, src.rgba) << src.width << "x" << src.height;
  }
}

TEST(ImageTest, JpegDecodesToOpaqueRgbaOfTheRightSize) {
  Image src = checker(16, 8);
  std::vector<uint8_t> jpg = writeJpeg(src);
  ASSERT_FALSE(jpg.empty());
  EXPECT_EQ(sniffImageType(jpg.data(), jpg.size()), ImageType::Jpeg);
  auto img = decodeImage(jpg);
  ASSERT_TRUE(img);
  EXPECT_EQ(img->width, 16);
  EXPECT_EQ(img->height, 8);
  ASSERT_EQ(img->rgba.size(), 16u * 8 * 4);
  // The source has pixels with alpha 128, but JPEG stores no alpha, so each decoded pixel must
  // come back as 255.
  for (size_t i = 3; i < img->rgba.size(); i += 4) ASSERT_EQ(img->rgba[i], 255);
}

TEST(ImageTest, GifFirstFrameDecodes) {
  std::vector<uint8_t> gif = tinyGif();
  EXPECT_EQ(sniffImageType(gif.data(), gif.size()), ImageType::Gif);
  std::string err;
  auto img = decodeImage(gif, &err);
  ASSERT_TRUE(img) << err;
  ASSERT_EQ(img->width, 2);
  ASSERT_EQ(img->height, 2);
  const std::vector<uint8_t> want = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
  EXPECT_EQ(img->rgba, want);
}

TEST(ImageTest, TypeComesFromTheBytesNotTheName) {
  // A JPEG stored under a .png name still decodes; the sniffer looks only at content.
  std::vector<uint8_t> jpg = writeJpeg(checker(4, 4));
  EXPECT_TRUE(decodeImage(jpg));
  const std::string text = "<html>not an image</html>";
  EXPECT_EQ(sniffImageType(reinterpret_cast<const uint8_t*>(text.data()), text.size()), ImageType::Unknown);
  EXPECT_EQ(sniffImageType(nullptr, 0), ImageType::Unknown);
}

TEST(ImageTest, RefusesAtfUnknownTruncatedAndHugeImages) {
  std::string err;
  const std::vector<uint8_t> atf = {'A', 'T', 'F', 0, 0, 0, 0x20, 0xff, 0x02, 0x0a, 0x0a, 0x01};
  EXPECT_EQ(sniffImageType(atf.data(), atf.size()), ImageType::Atf);
  EXPECT_FALSE(decodeImage(atf, &err));
  EXPECT_NE(err.find("ATF"), std::string::npos);

  err.clear();
  EXPECT_FALSE(decodeImage(std::vector<uint8_t>{1, 2, 3, 4}, &err));
  EXPECT_FALSE(err.empty());

  std::vector<uint8_t> png = encodePng(checker(8, 8));
  // The cuts leave the signature alone, part of IHDR, half the file, and a file without its
  // 12-byte IEND and the byte before it.
  for (size_t cut : {size_t{8}, size_t{20}, png.size() / 2, png.size() - 13}) {
    std::vector<uint8_t> part(png.begin(), png.begin() + cut);
    EXPECT_FALSE(decodeImage(part)) << "cut at " << cut;
  }

  // A header claiming 9000 x 10 pixels: refused from the header, before any allocation.
  std::vector<uint8_t> huge = png;
  const uint8_t w[4] = {0, 0, 0x23, 0x28};  // 9000, big-endian, in IHDR
  // Offset 16 is the width: 8 signature bytes, then 4 of length and 4 of type. The height stays 8,
  // which is why the message is searched for 9000x8. The checksum is not renewed, so that text is
  // what shows the size caused the refusal.
  std::memcpy(&huge[16], w, 4);
  err.clear();
  EXPECT_FALSE(decodeImage(huge, &err));
  EXPECT_NE(err.find("9000x8"), std::string::npos) << err;
}

TEST(ImageTest, EncodeRefusesInconsistentImages) {
  Image bad;
  bad.width = 4;
  bad.height = 4;
  // A 4 x 4 picture needs 64 bytes, so 10 contradict its size.
  bad.rgba.resize(10);
  EXPECT_TRUE(encodePng(bad).empty());
  EXPECT_TRUE(encodePng(Image{}).empty());
}
