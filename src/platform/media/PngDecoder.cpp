#include "platform/media/PngDecoder.h"

#include <stb_image.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <array>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace platform::media {

namespace {

uint32_t be32(const uint8_t* p) {
  return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

bool isType(const uint8_t* type, const char* name) { return std::memcmp(type, name, 4) == 0; }

// The predictor in the form that compiles to conditional moves: |p-a| = |b-c|, |p-b| = |a-c|, |p-c| = |a+b-2c|.
inline uint8_t paeth(int a, int b, int c) {
  const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
  const int bc = pb <= pc ? b : c;
  return static_cast<uint8_t>(((pa <= pb) & (pa <= pc)) ? a : bc);
}

#if defined(__SSE2__)
// Average and Paeth on RGB and RGBA pixels, a pixel per step with its channels in 16-bit lanes: the channels are
// independent, only the pixels depend on each other. Four bytes are read and written per pixel, so every row
// has a byte of room after it; an RGB pixel's fourth byte is the next pixel's, written over on the next step.
__m128i loadPixel(const uint8_t* p) {
  uint32_t v = 0;
  std::memcpy(&v, p, 4);
  return _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(v)), _mm_setzero_si128());
}

void storePixel(uint8_t* p, __m128i v) {
  const uint32_t packed = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(v, v)));
  std::memcpy(p, &packed, 4);
}

inline __m128i select(__m128i mask, __m128i yes, __m128i no) {
  return _mm_or_si128(_mm_and_si128(mask, yes), _mm_andnot_si128(mask, no));
}

inline __m128i abs16(__m128i v) { return _mm_max_epi16(v, _mm_sub_epi16(_mm_setzero_si128(), v)); }

template <size_t B>
void averagePixels(const uint8_t* __restrict src, uint8_t* __restrict dst, const uint8_t* __restrict up, size_t n) {
  const __m128i low = _mm_set1_epi16(0xff);
  __m128i left = _mm_setzero_si128();
  for (size_t i = 0; i < n; i += B) {
    const __m128i sum = _mm_add_epi16(loadPixel(src + i), _mm_srli_epi16(_mm_add_epi16(left, loadPixel(up + i)), 1));
    left = _mm_and_si128(sum, low);
    storePixel(dst + i, left);
  }
}

template <size_t B>
void paethPixels(const uint8_t* __restrict src, uint8_t* __restrict dst, const uint8_t* __restrict up, size_t n) {
  const __m128i low = _mm_set1_epi16(0xff);
  __m128i a = _mm_setzero_si128(), c = _mm_setzero_si128();
  for (size_t i = 0; i < n; i += B) {
    const __m128i b = loadPixel(up + i);
    // |p-a| = |b-c|, |p-b| = |a-c|, |p-c| = |a+b-2c|; ties go to a, then b.
    const __m128i bc = _mm_sub_epi16(b, c), ac = _mm_sub_epi16(a, c);
    const __m128i pa = abs16(bc), pb = abs16(ac), pc = abs16(_mm_add_epi16(bc, ac));
    const __m128i least = _mm_min_epi16(_mm_min_epi16(pa, pb), pc);
    const __m128i guess = select(_mm_cmpeq_epi16(least, pa), a, select(_mm_cmpeq_epi16(least, pb), b, c));
    a = _mm_and_si128(_mm_add_epi16(loadPixel(src + i), guess), low);
    c = b;
    storePixel(dst + i, a);
  }
}
#endif

// One row's filter undone from `src` into `dst`, `up` being the row above already undone (zeros above the
// first). The B channels of a pixel are independent: kept apart, they run side by side. Not inlined, so that
// the rows stay apart (restrict) and the byte loops vectorise.
template <size_t B>
[[gnu::noinline]] bool unfilter(uint8_t filter, const uint8_t* __restrict src, uint8_t* __restrict dst,
                                const uint8_t* __restrict up, size_t n) {
  switch (filter) {
    case 0:
      std::memcpy(dst, src, n);
      return true;
    case 1: {
      uint8_t left[B] = {};
      for (size_t i = 0; i < n; i += B)
        for (size_t k = 0; k < B; ++k) left[k] = dst[i + k] = static_cast<uint8_t>(src[i + k] + left[k]);
      return true;
    }
    case 2:
      for (size_t i = 0; i < n; ++i) dst[i] = static_cast<uint8_t>(src[i] + up[i]);
      return true;
    case 3: {
#if defined(__SSE2__)
      if constexpr (B >= 3) {
        averagePixels<B>(src, dst, up, n);
        return true;
      }
#endif
      uint8_t left[B] = {};
      for (size_t i = 0; i < n; i += B)
        for (size_t k = 0; k < B; ++k)
          left[k] = dst[i + k] = static_cast<uint8_t>(src[i + k] + ((left[k] + up[i + k]) >> 1));
      return true;
    }
    case 4: {
#if defined(__SSE2__)
      if constexpr (B >= 3) {
        paethPixels<B>(src, dst, up, n);
        return true;
      }
#endif
      uint8_t left[B] = {}, upLeft[B] = {};
      for (size_t i = 0; i < n; i += B)
        for (size_t k = 0; k < B; ++k) {
          const uint8_t above = up[i + k];
          left[k] = dst[i + k] = static_cast<uint8_t>(src[i + k] + paeth(left[k], above, upLeft[k]));
          upLeft[k] = above;
        }
      return true;
    }
    default:
      return false;
  }
}

bool unfilterRow(size_t channels, uint8_t filter, const uint8_t* src, uint8_t* dst, const uint8_t* up, size_t n) {
  switch (channels) {
    case 1:
      return unfilter<1>(filter, src, dst, up, n);
    case 2:
      return unfilter<2>(filter, src, dst, up, n);
    case 3:
      return unfilter<3>(filter, src, dst, up, n);
    default:
      return unfilter<4>(filter, src, dst, up, n);
  }
}

}  // namespace

std::optional<Image> decodePlainPng(const uint8_t* data, size_t size, int maxSide) {
  // The signature, then IHDR first: length 13, type, 13 bytes, CRC.
  constexpr size_t kHeader = 8 + 8 + 13 + 4;
  if (!data || size < kHeader || size > static_cast<size_t>(INT_MAX)) return std::nullopt;
  if (std::memcmp(data, "\x89PNG\r\n\x1a\n", 8) != 0 || be32(data + 8) != 13 || !isType(data + 12, "IHDR"))
    return std::nullopt;
  const uint8_t* ihdr = data + 16;
  const uint32_t width = be32(ihdr), height = be32(ihdr + 4);
  const uint8_t depth = ihdr[8], colour = ihdr[9];
  if (width == 0 || height == 0 || width > static_cast<uint32_t>(maxSide) || height > static_cast<uint32_t>(maxSide))
    return std::nullopt;
  if (depth != 8 || ihdr[10] != 0 || ihdr[11] != 0 || ihdr[12] != 0) return std::nullopt;
  size_t channels = 0;
  switch (colour) {
    case 0:
      channels = 1;
      break;
    case 2:
      channels = 3;
      break;
    case 3:
      channels = 1;
      break;
    case 4:
      channels = 2;
      break;
    case 6:
      channels = 4;
      break;
    default:
      return std::nullopt;
  }
  const size_t w = width, h = height, stride = w * channels;
  const size_t rawSize = h * (stride + 1);
  if (rawSize > static_cast<size_t>(INT_MAX)) return std::nullopt;

  std::vector<uint8_t> packed;
  std::array<uint8_t, 256 * 4> palette{};
  size_t paletteSize = 0;
  for (size_t at = kHeader;;) {
    if (size - at < 12) return std::nullopt;  // no IEND
    const uint32_t length = be32(data + at);
    const uint8_t* type = data + at + 4;
    if (length > size - at - 12) return std::nullopt;
    const uint8_t* body = data + at + 8;
    if (isType(type, "IDAT")) {
      packed.insert(packed.end(), body, body + length);
    } else if (isType(type, "PLTE")) {
      if (colour == 3) {
        if (length % 3 != 0 || length > 256 * 3 || paletteSize) return std::nullopt;
        paletteSize = length / 3;
        for (size_t i = 0; i < paletteSize; ++i) {
          palette[i * 4] = body[i * 3];
          palette[i * 4 + 1] = body[i * 3 + 1];
          palette[i * 4 + 2] = body[i * 3 + 2];
          palette[i * 4 + 3] = 255;
        }
      }
    } else if (isType(type, "tRNS")) {
      // A colour key on grey or RGB pixels is the general decoder's.
      if (colour != 3 || !paletteSize || length > paletteSize) return std::nullopt;
      for (size_t i = 0; i < length; ++i) palette[i * 4 + 3] = body[i];
    } else if (isType(type, "IEND")) {
      break;
    } else if ((type[0] & 0x20) == 0) {
      return std::nullopt;  // a critical chunk this path does not know
    }
    at += 12 + static_cast<size_t>(length);
  }
  if (packed.empty() || packed.size() > static_cast<size_t>(INT_MAX) || (colour == 3 && !paletteSize))
    return std::nullopt;
  // Deflate expands at most about 1032 times: a header claiming more rows than the data can hold is damaged,
  // found before the rows' memory is taken.
  if (rawSize / 1032 > packed.size()) return std::nullopt;
  // Every byte is written by the inflate or the picture is refused: no zeroing first. One byte of room after.
  std::unique_ptr<uint8_t[]> raw(new uint8_t[rawSize + 1]);
  raw[rawSize] = 0;
  const int got =
      stbi_zlib_decode_buffer(reinterpret_cast<char*>(raw.get()), static_cast<int>(rawSize),
                              reinterpret_cast<const char*>(packed.data()), static_cast<int>(packed.size()));
  if (got != static_cast<int>(rawSize)) return std::nullopt;

  Image img;
  img.width = static_cast<int>(w);
  img.height = static_cast<int>(h);
  // Each row is undone into one of two scratch rows (the other holds the row above), widened to RGBA where it
  // is not, and appended: the picture's memory is written once, never zeroed first.
  img.rgba.reserve(w * h * 4);
  const size_t pitch = stride + 1;
  std::vector<uint8_t> rows(3 * pitch, 0), wide(colour == 6 ? 0 : w * 4);
  const uint8_t* up = rows.data();
  for (size_t y = 0; y < h; ++y) {
    const uint8_t* line = raw.get() + y * (stride + 1);
    uint8_t* dst = rows.data() + (y % 2 + 1) * pitch;
    if (!unfilterRow(channels, line[0], line + 1, dst, up, stride)) return std::nullopt;
    up = dst;
    uint8_t* out = wide.data();
    switch (colour) {
      case 6:
        break;
      case 2:
        for (size_t x = 0; x < w; ++x, out += 4, dst += 3) {
          out[0] = dst[0];
          out[1] = dst[1];
          out[2] = dst[2];
          out[3] = 255;
        }
        break;
      case 0:
        for (size_t x = 0; x < w; ++x, out += 4) {
          out[0] = out[1] = out[2] = dst[x];
          out[3] = 255;
        }
        break;
      case 4:
        for (size_t x = 0; x < w; ++x, out += 4, dst += 2) {
          out[0] = out[1] = out[2] = dst[0];
          out[3] = dst[1];
        }
        break;
      default:  // palette; an index beyond it is transparent black (the general decoder would read unset entries)
        for (size_t x = 0; x < w; ++x, out += 4) std::memcpy(out, &palette[dst[x] * 4], 4);
        break;
    }
    const uint8_t* row = colour == 6 ? up : wide.data();
    img.rgba.insert(img.rgba.end(), row, row + w * 4);
  }
  return img;
}

}  // namespace platform::media
