/*
 * Turns a pattern into an ordered list of included and excluded ranges and tests characters
 * against it. The last matching range decides, and a character no range matches gets the default
 * set by the pattern's first entry.
 */
#include "platform/controls/TextRestrict.h"

#include "platform/text/Utf8.h"

namespace platform {

TextRestrict::TextRestrict(std::string_view utf8Pattern) : pattern_(utf8Pattern) {
  const std::u32string p = text::decodeUtf8(utf8Pattern);
  bool include = true;
  bool first = true;
  for (size_t i = 0; i < p.size(); ++i) {
    char32_t c = p[i];
    if (c == U'^') {
      if (first) defaultAllow_ = true;
      include = !include;
      first = false;
      continue;
    }
    if (c == U'\\' && i + 1 < p.size()) c = p[++i];
    char32_t to = c;
    // A "-" between two characters makes a range; at either end it is itself.
    if (i + 2 < p.size() && p[i + 1] == U'-') {
      char32_t end = p[i + 2];
      size_t skip = 2;
      if (end == U'\\' && i + 3 < p.size()) {
        end = p[i + 3];
        skip = 3;
      }
      to = end;
      i += skip;
    }
    // allows() needs from <= to, so a range written backwards, such as "9-0", is turned round.
    if (to < c) std::swap(c, to);
    if (first) defaultAllow_ = false;
    first = false;
    rules_.push_back({c, to, include});
  }
  if (rules_.empty() && !p.empty()) defaultAllow_ = true;  // "^" alone excludes nothing
}

bool TextRestrict::allows(char32_t c) const {
  if (rules_.empty()) return true;
  bool ok = defaultAllow_;
  // With "a-z^m", m is allowed by the first range and refused by the second; 5 matches neither and
  // keeps the default, false.
  for (const Rule& r : rules_)
    if (c >= r.from && c <= r.to) ok = r.include;
  return ok;
}

std::u32string TextRestrict::filter(std::u32string_view text) const {
  std::u32string out;
  for (char32_t c : text)
    if (allows(c)) out.push_back(c);
  return out;
}

}  // namespace platform
