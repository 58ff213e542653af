/*
 * Converts between UTF-8 and UTF-16 one code point at a time, replacing what is malformed instead
 * of failing. fromUtf8 takes the length from the lead byte, gathers the continuation bits and
 * validates the result before put16 writes it; toUtf8 joins surrogate pairs and leaves the
 * encoding to appendUtf8.
 */
#include "tables/text/Utf16.h"

#include "platform/core/Utf8.h"

namespace game::utf16 {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

void put16(std::u16string& out, char32_t c) {
  if (c < 0x10000) {
    out.push_back(static_cast<char16_t>(c));
  } else {
    // U+1F600 leaves 0xF600, whose upper bits give 0xD83D and lower ten bits 0xDE00.
    c -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
  }
}

}  // namespace

std::u16string fromUtf8(std::string_view s) {
  std::u16string out;
  // Enough for any input: no sequence gives more UTF-16 units than it has bytes.
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    auto b = static_cast<unsigned char>(s[i]);
    size_t len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + len > s.size()) {
      put16(out, b < 0x80 ? b : kReplacement);
      ++i;
      continue;
    }
    char32_t c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    bool ok = true;
    for (size_t k = 1; k < len; ++k) {
      auto t = static_cast<unsigned char>(s[i + k]);
      if ((t & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      c = (c << 6) | (t & 0x3F);
    }
    // The smallest code point allowed per length, which rejects overlong forms. C0 80 decodes to
    // 0, below 0x80, so each of its two bytes becomes U+FFFD.
    static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (!ok || c < kMin[len] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
      put16(out, kReplacement);
      // Only one byte is skipped, so an intact character right after a broken lead byte survives.
      ++i;  // resynchronise on the next byte
      continue;
    }
    put16(out, c);
    i += len;
  }
  return out;
}

std::string toUtf8(std::u16string_view s) {
  std::string out;
  // A single unit needs at most 3 bytes, and a pair needs 4 for its two units.
  out.reserve(s.size() * 3);
  for (size_t i = 0; i < s.size(); ++i) {
    char32_t c = s[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = kReplacement;
    }
    platform::appendUtf8(out, c);
  }
  return out;
}

}  // namespace game::utf16
