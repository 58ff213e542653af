#include "session/net/TextLimits.h"

#include <string_view>

namespace game {

namespace {

bool continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Bytes of the UTF-8 character at i: its whole sequence, or 1 where the sequence is broken.
size_t charBytes(std::string_view s, size_t i) {
  const auto c = static_cast<unsigned char>(s[i]);
  const size_t n = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 1;
  if (i + n > s.size()) return 1;
  for (size_t k = 1; k < n; ++k)
    if (!continuation(static_cast<unsigned char>(s[i + k]))) return 1;
  return n;
}

bool tagStart(char c) { return c == '/' || c == '!' || c == '?' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

bool TextLimits::cut(std::string& text, size_t maxChars) {
  size_t i = 0, chars = 0;
  while (i < text.size() && chars < maxChars) {
    i += charBytes(text, i);
    ++chars;
  }
  if (i >= text.size()) return false;
  text.resize(i);
  return true;
}

bool TextLimits::cutMarkup(std::string& text, size_t maxChars) {
  const std::string_view s = text;
  size_t i = 0, chars = 0;
  while (i < s.size()) {
    size_t next = i;
    bool shown = true;
    if (s[i] == '<' && i + 1 < s.size() && tagStart(s[i + 1])) {
      // Up to the next '>'; a '<' before it makes this one plain text. Each scan ends at the next '<', so the
      // whole walk stays linear.
      size_t j = i + 1;
      while (j < s.size() && s[j] != '>' && s[j] != '<') ++j;
      if (j < s.size() && s[j] == '>') {
        next = j + 1;
        shown = false;
      }
    } else if (s[i] == '&') {
      const size_t semi = s.substr(i + 1, 10).find(';');
      if (semi != std::string_view::npos) next = i + semi + 2;
    }
    if (next == i) next = i + charBytes(s, i);
    if (shown && chars == maxChars) break;
    if (next > MARKUP_BYTES) break;
    chars += shown;
    i = next;
  }
  if (i >= text.size()) return false;
  text.resize(i);
  return true;
}

}  // namespace game
