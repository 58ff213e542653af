#include "social/chat/ChatText.h"

#include <cctype>

#include "tables/utils/WordMatchUtil.h"

namespace game {

namespace {

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// "#rrggbb" or "0xrrggbb" of a font tag's colour attribute; "" when it has none that is sound.
std::string fontColor(std::string_view attrs) {
  const std::string a = lower(attrs);
  size_t p = a.find("color");
  if (p == std::string::npos) return "";
  p += 5;
  auto skip = [&] {
    while (p < a.size() && (a[p] == ' ' || a[p] == '\'' || a[p] == '"' || a[p] == '=')) ++p;
  };
  skip();
  size_t start = p;
  if (a.compare(p, 1, "#") == 0)
    p += 1;
  else if (a.compare(p, 2, "0x") == 0)
    p += 2;
  else
    return "";
  size_t digits = 0;
  while (p < a.size() && std::isxdigit(static_cast<unsigned char>(a[p])) && digits < 7) ++p, ++digits;
  if (digits != 6) return "";
  return a.substr(start, p - start);
}

// A kept tag as the line's mark-up, or "" to drop it.
std::string keptTag(std::string_view inner) {
  bool closing = !inner.empty() && inner.front() == '/';
  if (closing) inner.remove_prefix(1);
  size_t n = 0;
  while (n < inner.size() && std::isalpha(static_cast<unsigned char>(inner[n]))) ++n;
  const std::string name = lower(inner.substr(0, n));
  if (name == "b" || name == "u") return closing ? "</" + name + ">" : "<" + name + ">";
  if (name == "br") return closing ? "" : "<br>";
  if (name == "font") {
    if (closing) return "</font>";
    const std::string color = fontColor(inner.substr(n));
    // A font without a sound colour still opens, so its closing tag pairs with it.
    return color.empty() ? "<font>" : "<font color='" + color + "'>";
  }
  return "";
}

}  // namespace

std::string ChatText::cut(std::string_view text, size_t n) {
  size_t chars = 0, i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    if ((c & 0xC0) != 0x80) {
      if (chars == n) break;
      ++chars;
    }
    ++i;
  }
  return std::string(text.substr(0, i));
}

std::string ChatText::escape(std::string_view text) {
  // Quotes too: a name also stands inside a link's attribute.
  std::string out;
  for (char c : WordMatchUtil::asText(text)) {
    if (c == '\'')
      out += "&apos;";
    else if (c == '"')
      out += "&quot;";
    else
      out += c;
  }
  return out;
}

std::string ChatText::sanitize(std::string_view raw) {
  const std::string text = cut(raw, MAX_SHOWN_CHARS);
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '<') {
      const size_t close = text.find('>', i + 1);
      const size_t reopen = text.find('<', i + 1);
      const char next = i + 1 < text.size() ? text[i + 1] : '\0';
      const bool tagStart = std::isalpha(static_cast<unsigned char>(next)) || next == '/';
      if (!tagStart || close == std::string::npos || (reopen != std::string::npos && reopen < close)) {
        out += "&lt;";
        ++i;
        continue;
      }
      out += keptTag(std::string_view(text).substr(i + 1, close - i - 1));
      i = close + 1;
      continue;
    }
    if (c == '>') {
      out += "&gt;";
      ++i;
      continue;
    }
    if (c == '{') {
      // Object tags ({card}, {/item} ...) would become links and table names: the text between stays.
      size_t j = i + 1;
      if (j < text.size() && text[j] == '/') ++j;
      size_t k = j;
      while (k < text.size() && std::isalpha(static_cast<unsigned char>(text[k]))) ++k;
      if (k > j && k < text.size() && text[k] == '}') {
        i = k + 1;
        continue;
      }
    }
    out += c;
    ++i;
  }
  return out;
}

}  // namespace game
