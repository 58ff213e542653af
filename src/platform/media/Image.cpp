#include "platform/media/Image.h"

#include <stb_image.h>
#include <zlib.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>

#include "platform/core/Log.h"
#include "platform/media/PngDecoder.h"

namespace platform::media {

namespace {

// Anything larger is not a texture this client could use; refuse before allocating.
constexpr int kMaxSide = 8192;

bool startsWith(const uint8_t* data, size_t size, const char* magic, size_t n) {
  return size >= n && std::memcmp(data, magic, n) == 0;
}

void fail(std::string* error, std::string reason) {
  if (error) *error = std::move(reason);
}

void putBe32(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// Length, type, data and the CRC over type and data.
void putChunk(std::vector<uint8_t>& out, const char* type, const uint8_t* data, size_t n) {
  putBe32(out, static_cast<uint32_t>(n));
  const size_t at = out.size();
  out.insert(out.end(), type, type + 4);
  if (n) out.insert(out.end(), data, data + n);
  putBe32(out, static_cast<uint32_t>(crc32(0, out.data() + at, static_cast<uInt>(n + 4))));
}

}  // namespace

ImageType sniffImageType(const uint8_t* data, size_t size) {
  if (!data) return ImageType::Unknown;
  if (startsWith(data, size, "\x89PNG\r\n\x1a\n", 8)) return ImageType::Png;
  if (startsWith(data, size, "\xff\xd8\xff", 3)) return ImageType::Jpeg;
  if (startsWith(data, size, "GIF87a", 6) || startsWith(data, size, "GIF89a", 6)) return ImageType::Gif;
  if (startsWith(data, size, "ATF", 3)) return ImageType::Atf;
  return ImageType::Unknown;
}

std::optional<Image> decodeImage(const uint8_t* data, size_t size, std::string* error) {
  ImageType type = sniffImageType(data, size);
  if (type == ImageType::Atf) {
    fail(error, "ATF textures are not supported");
    return std::nullopt;
  }
  if (type == ImageType::Unknown) {
    fail(error, "unknown image format");
    return std::nullopt;
  }
  if (size > static_cast<size_t>(INT_MAX)) {
    fail(error, "image data too large");
    return std::nullopt;
  }
  if (type == ImageType::Png)
    if (auto img = decodePlainPng(data, size, kMaxSide)) return img;
  const int len = static_cast<int>(size);
  int w = 0, h = 0, comp = 0;
  if (!stbi_info_from_memory(data, len, &w, &h, &comp)) {
    fail(error, std::string("bad image header: ") + stbi_failure_reason());
    return std::nullopt;
  }
  if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) {
    fail(error, "image dimensions out of range: " + std::to_string(w) + "x" + std::to_string(h));
    return std::nullopt;
  }
  stbi_uc* pixels = stbi_load_from_memory(data, len, &w, &h, &comp, 4);
  if (!pixels) {
    fail(error, std::string("image decode failed: ") + stbi_failure_reason());
    return std::nullopt;
  }
  Image img;
  img.width = w;
  img.height = h;
  img.rgba.assign(pixels, pixels + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  stbi_image_free(pixels);
  return img;
}

std::optional<Image> decodeImage(const std::vector<uint8_t>& bytes, std::string* error) {
  return decodeImage(bytes.data(), bytes.size(), error);
}

bool allOpaque(const Image& img) {
  const uint8_t* p = img.rgba.data();
  const size_t n = img.rgba.size() / 4;
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    unsigned all = 255;
    for (size_t k = 0; k < 8; ++k) all &= p[(i + k) * 4 + 3];
    if (all != 255) return false;
  }
  for (; i < n; ++i)
    if (p[i * 4 + 3] != 255) return false;
  return true;
}

namespace {

// Eight pixels from p on are all opaque (alpha 255 in every fourth byte).
bool eightOpaque(const uint8_t* p) {
  uint64_t words[4];
  std::memcpy(words, p, sizeof words);
  constexpr uint64_t kAlpha = 0xFF000000FF000000ull;  // bytes 3 and 7 of each pair of pixels
  return (words[0] & words[1] & words[2] & words[3] & kAlpha) == kAlpha;
}

}  // namespace

OpaqueInterior findOpaqueInterior(const Image& pixels, bool opaque) {
  OpaqueInterior out{};
  const int w = pixels.width, h = pixels.height;
  if (w < 3 || h < 3 || pixels.rgba.size() < static_cast<size_t>(w) * h * 4) return out;
  const int cx = w / 2;
  // Per row, the run of opaque pixels through the middle column, [left, right).
  std::vector<int> left(static_cast<size_t>(h), opaque ? 0 : cx), right(static_cast<size_t>(h), opaque ? w : cx);
  for (int y = 0; !opaque && y < h; ++y) {
    const uint8_t* row = &pixels.rgba[static_cast<size_t>(y) * w * 4];
    if (row[cx * 4 + 3] != 255) continue;
    // Eight pixels a step while they are all opaque, then one at a time to the run's end.
    int l = cx, r = cx + 1;
    while (l >= 8 && eightOpaque(row + (l - 8) * 4)) l -= 8;
    while (l > 0 && row[(l - 1) * 4 + 3] == 255) --l;
    while (r + 8 <= w && eightOpaque(row + r * 4)) r += 8;
    while (r < w && row[r * 4 + 3] == 255) ++r;
    left[static_cast<size_t>(y)] = l;
    right[static_cast<size_t>(y)] = r;
  }
  // Rows taken symmetrically from the middle out, the run narrowing as they go. A pixel in from every side
  // keeps bilinear samples off the transparent neighbours.
  std::vector<PixelRect> rects;
  int l = 0, r = w;
  for (int top = h / 2; top >= 0; --top) {
    const int bottom = h - top;
    for (int y : {top, bottom - 1}) {
      l = std::max(l, left[static_cast<size_t>(y)]);
      r = std::min(r, right[static_cast<size_t>(y)]);
    }
    if (r - l > 2 && bottom - top > 2) rects.push_back({l + 1, top + 1, r - l - 2, bottom - top - 2});
  }
  if (rects.empty()) return out;
  // Taller as they go, never wider.
  const auto area = [](const PixelRect& rect) { return int64_t{rect.width} * rect.height; };
  const double widest = rects.front().width, tallest = rects.back().height;
  for (const PixelRect& rect : rects) {
    if (area(rect) > area(out[0])) out[0] = rect;
    if (rect.width >= 0.9 * widest) out[2] = rect;
    if (rect.height >= 0.9 * tallest && out[3].empty()) out[3] = rect;
  }
  out[1] = rects.back();
  return out;
}

std::vector<uint8_t> encodePng(const Image& image) {
  std::vector<uint8_t> out;
  if (image.empty() || image.width > kMaxSide || image.height > kMaxSide ||
      image.rgba.size() < static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4) {
    log::warn("encodePng: image {}x{} with {} bytes is not valid RGBA", image.width, image.height, image.rgba.size());
    return out;
  }
  // Rows with the "sub" filter, deflated at the fastest level: screenshots are written while the loop waits.
  const size_t row = static_cast<size_t>(image.width) * 4;
  z_stream z{};
  if (deflateInit(&z, Z_BEST_SPEED) != Z_OK) {
    log::warn("encodePng: zlib cannot start");
    return out;
  }
  // Not zeroed: zeroing the bound (as large as the raw rows) touched every page of it, where the packed rows
  // fill a fraction.
  const uLong bound = deflateBound(&z, static_cast<uLong>((row + 1) * image.height));
  std::unique_ptr<uint8_t[]> idat(new uint8_t[bound]);
  std::vector<uint8_t> line(row + 1);
  z.next_out = idat.get();
  z.avail_out = static_cast<uInt>(bound);
  int rc = Z_OK;
  for (int y = 0; y < image.height && rc == Z_OK; ++y) {
    const uint8_t* src = image.rgba.data() + row * y;
    line[0] = 1;
    std::memcpy(&line[1], src, 4);
    for (size_t i = 4; i < row; ++i) line[i + 1] = static_cast<uint8_t>(src[i] - src[i - 4]);
    z.next_in = line.data();
    z.avail_in = static_cast<uInt>(line.size());
    rc = deflate(&z, y + 1 == image.height ? Z_FINISH : Z_NO_FLUSH);
    if (rc == Z_STREAM_END) break;
  }
  const size_t packed = z.total_out;
  deflateEnd(&z);
  if (rc != Z_STREAM_END) {
    log::warn("encodePng: zlib failed ({})", rc);
    return out;
  }
  uint8_t ihdr[13] = {};
  for (int i = 0; i < 4; ++i) {
    ihdr[i] = static_cast<uint8_t>(static_cast<uint32_t>(image.width) >> (24 - 8 * i));
    ihdr[4 + i] = static_cast<uint8_t>(static_cast<uint32_t>(image.height) >> (24 - 8 * i));
  }
  ihdr[8] = 8;  // bits per channel
  ihdr[9] = 6;  // RGBA
  out.reserve(packed + 64);
  const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  out.insert(out.end(), signature, signature + 8);
  putChunk(out, "IHDR", ihdr, sizeof ihdr);
  putChunk(out, "IDAT", idat.get(), packed);
  putChunk(out, "IEND", nullptr, 0);
  return out;
}

}  // namespace platform::media
