#include "social/mail/MailText.h"

#include <cctype>
#include <cstdint>
#include <vector>

#include "platform/text/HtmlText.h"
#include "tables/text/DataFilterModel.h"
#include "tables/text/Utf16.h"
#include "tables/utils/WordMatchUtil.h"

namespace game {

namespace {

using utf16::fromUtf8;
using utf16::toUtf8;

// The text split into kept tags (already rewritten) and visible text.
struct Token {
  bool tag = false;
  std::string text;
};

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The value of attribute name inside a tag's text, quoted or bare; empty when absent.
std::string attribute(std::string_view tag, std::string_view name) {
  const std::string low = lower(tag);
  size_t at = 0;
  while ((at = low.find(name, at)) != std::string::npos) {
    const bool startsWord = at > 0 && std::isspace(static_cast<unsigned char>(low[at - 1]));
    size_t p = at + name.size();
    at = p;
    if (!startsWord) continue;
    while (p < tag.size() && tag[p] == ' ') ++p;
    if (p >= tag.size() || tag[p] != '=') continue;
    ++p;
    while (p < tag.size() && tag[p] == ' ') ++p;
    if (p >= tag.size()) return {};
    const char quote = tag[p] == '"' || tag[p] == '\'' ? tag[p] : 0;
    if (quote) ++p;
    size_t end = p;
    while (end < tag.size() && (quote ? tag[end] != quote : !std::isspace(static_cast<unsigned char>(tag[end])))) ++end;
    return std::string(tag.substr(p, end - p));
  }
  return {};
}

// The kept form of a tag's inner text, or empty when the tag is dropped.
std::string keptTag(std::string_view inner) {
  const bool closing = !inner.empty() && inner[0] == '/';
  std::string_view rest = closing ? inner.substr(1) : inner;
  size_t n = 0;
  while (n < rest.size() && std::isalpha(static_cast<unsigned char>(rest[n]))) ++n;
  const std::string name = lower(rest.substr(0, n));
  const std::string_view after = rest.substr(n);
  const bool bare = after.empty() || after == "/" || after.find_first_not_of(" /") == std::string_view::npos;
  if (name == "br") return closing ? std::string() : "<br>";
  if (name == "b" || name == "u") {
    if (!bare) return {};
    return closing ? "</" + name + ">" : "<" + name + ">";
  }
  if (name == "font") {
    if (closing) return "</font>";
    if (!after.empty() && !std::isspace(static_cast<unsigned char>(after[0])) && after[0] != '/') return {};
    uint32_t rgb = 0;
    if (!platform::text::parseMarkupColor(attribute(after, "color"), rgb)) return "<font>";
    static const char* hex = "0123456789ABCDEF";
    std::string out = "<font color='#";
    for (int shift = 20; shift >= 0; shift -= 4) out += hex[(rgb >> shift) & 0xF];
    return out + "'>";
  }
  return {};
}

// "{card}", "{/item}" …: a word of letters in braces.
bool objectTag(std::string_view inner) {
  if (!inner.empty() && inner[0] == '/') inner.remove_prefix(1);
  if (inner.empty()) return false;
  for (char c : inner)
    if (!std::isalpha(static_cast<unsigned char>(c))) return false;
  return true;
}

std::vector<Token> tokenize(std::string_view text) {
  std::vector<Token> out;
  auto visible = [&out](std::string_view s) {
    if (out.empty() || out.back().tag) out.push_back({false, {}});
    out.back().text += s;
  };
  size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    const bool tagStart = c == '{' || (c == '<' && i + 1 < text.size() &&
                                       (text[i + 1] == '/' || std::isalpha(static_cast<unsigned char>(text[i + 1]))));
    if (tagStart) {
      const size_t end = text.find(c == '<' ? '>' : '}', i + 1);
      if (end != std::string_view::npos) {
        const std::string_view inner = text.substr(i + 1, end - i - 1);
        if (c == '<') {
          if (std::string kept = keptTag(inner); !kept.empty()) out.push_back({true, std::move(kept)});
          i = end + 1;
          continue;
        }
        if (objectTag(inner)) {
          i = end + 1;
          continue;
        }
      }
    }
    visible(text.substr(i, 1));
    ++i;
  }
  return out;
}

std::string render(std::string_view text, size_t maxChars, bool keepTags) {
  std::vector<Token> tokens = tokenize(text);
  // Banned words are found over the whole visible text, so a tag cannot split one.
  std::u16string shown;
  for (const Token& t : tokens)
    if (!t.tag) shown += fromUtf8(t.text);
  std::vector<bool> masked(shown.size(), false);
  for (const FilterHit& hit : DataFilterModel::getInstance().match(toUtf8(shown))) {
    const size_t len = fromUtf8(hit.text).size();
    for (size_t k = hit.index; k < hit.index + len && k < masked.size(); ++k) masked[k] = true;
  }
  std::string out;
  size_t at = 0, chars = 0;
  for (const Token& t : tokens) {
    if (t.tag) {
      if (keepTags) out += t.text;
      continue;
    }
    std::u16string part = fromUtf8(t.text);
    std::u16string kept;
    for (size_t k = 0; k < part.size(); ++k, ++at) {
      const bool lead = part[k] >= 0xD800 && part[k] <= 0xDBFF;
      if (chars >= maxChars) break;
      if (!lead) ++chars;
      kept += masked[at] ? u'*' : part[k];
    }
    out += keepTags ? WordMatchUtil::asText(toUtf8(kept)) : toUtf8(kept);
    if (chars >= maxChars) break;
  }
  return out;
}

}  // namespace

std::string MailText::playerMarkup(std::string_view text, size_t maxChars) { return render(text, maxChars, true); }

std::string MailText::playerPlain(std::string_view text, size_t maxChars) { return render(text, maxChars, false); }

}  // namespace game
