/*
 * Trims by moving an index past blanks at one end and copying the rest; text of blanks alone gives
 * an empty string.
 */
#include "tables/text/CustomStringUtil.h"

namespace game {

namespace {
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
}  // namespace

std::string CustomStringUtil::ltrim(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && isBlank(text[i])) ++i;
  return std::string(text.substr(i));
}

std::string CustomStringUtil::rtrim(std::string_view text) {
  // Counting down to a length rather than an index lets the loop stop at 0 without wrapping.
  size_t n = text.size();
  while (n > 0 && isBlank(text[n - 1])) --n;
  return std::string(text.substr(0, n));
}

}  // namespace game
