/*
 * Turns mark-up or plain UTF-8 into StyledText, that is UTF-32 characters plus runs of equal
 * style. parseHtmlText() goes from one '<' to the next: the text between passes through
 * decodeEntities() into Builder, and parseTag() reads the tag. Each opening tag pushes the current
 * style on a stack, and its closing tag brings that style back. Malformed input does not stop the
 * parse; the first problem and a count of the others end up in a single log line.
 */
#include "platform/text/HtmlText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <utility>

#include "platform/core/Log.h"
#include "platform/text/Utf8.h"

namespace platform::text {

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
// The cast matters: std::isalnum is undefined for negative values, which bytes of multi-byte UTF-8
// have where char is signed.
bool isNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == ':'; }
std::string lower(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return r;
}

struct Tag {
  std::string name;  // lower case
  bool closing = false;
  bool selfClosing = false;
  std::vector<std::pair<std::string, std::string>> attrs;  // names lower case, values raw
  // With duplicate attributes the first one wins. The pointer lives only as long as the tag.
  const std::string* attr(std::string_view n) const {
    for (auto& [k, v] : attrs)
      if (k == n) return &v;
    return nullptr;
  }
};

// find() over one text whose answers are kept: a search from a point before the last answer gives that answer
// again without a scan. A text of many '<' that never close is then walked once, not once per '<'.
class Finder {
 public:
  explicit Finder(std::string_view s) : s_(s) {}
  size_t find(std::string_view what, size_t from) {
    Memo* m = nullptr;
    for (Memo& k : memos_)
      if (k.what == what) m = &k;
    if (!m) m = &memos_.emplace_back(Memo{std::string(what), std::string_view::npos, std::string_view::npos});
    // After find(">", 5) answered 20, a search from 12 gets 20 without a scan. One from 21 must
    // scan on, and one from 3 must scan too, since a nearer match may lie before 5. An answer of
    // npos holds for every later start.
    const bool known = m->from != std::string_view::npos && from >= m->from;
    if (known && (m->at == std::string_view::npos || from <= m->at)) return m->at;
    m->from = from;
    m->at = s_.find(what, from);
    return m->at;
  }

 private:
  struct Memo {
    std::string what;
    size_t from;  // the answer holds for searches from here up to it; npos before the first search
    size_t at;
  };
  std::string_view s_;
  std::vector<Memo> memos_;
};

// Parses the tag starting at s[pos] == '<'. Returns the position after '>' or npos when it is not a tag.
size_t parseTag(std::string_view s, size_t pos, Tag& tag, Finder& finder) {
  size_t i = pos + 1;
  const size_t n = s.size();
  if (i >= n) return std::string_view::npos;
  // These return with tag.name still empty, which is how the caller tells them from real tags.
  if (s[i] == '!' || s[i] == '?') {  // comments, declarations: skipped whole
    if (s.substr(i, 3) == "!--") {
      size_t e = finder.find("-->", i + 3);
      return e == std::string_view::npos ? e : e + 3;
    }
    size_t e = finder.find(">", i);
    return e == std::string_view::npos ? e : e + 1;
  }
  if (s[i] == '/') {
    tag.closing = true;
    ++i;
  }
  size_t nameStart = i;
  while (i < n && isNameChar(s[i])) ++i;
  // A name has to begin with a letter, so the '<' in "a < b" or "<3" is reported as no tag and
  // shown as text.
  if (i == nameStart || !std::isalpha(static_cast<unsigned char>(s[nameStart]))) return std::string_view::npos;
  tag.name = lower(s.substr(nameStart, i - nameStart));
  while (true) {
    while (i < n && isSpace(s[i])) ++i;
    if (i >= n) return std::string_view::npos;
    if (s[i] == '>') return i + 1;
    // A slash not followed by '>' is skipped, so "<br / >" still reads as a tag, though not as a
    // self-closing one.
    if (s[i] == '/') {
      if (i + 1 < n && s[i + 1] == '>') {
        tag.selfClosing = true;
        return i + 2;
      }
      ++i;
      continue;
    }
    // A second '<' before any '>' means the first one was stray: in "<b <i>x" the first is shown
    // as text and <i> is still recognised when the caller resumes behind it.
    if (s[i] == '<') return std::string_view::npos;
    size_t an = i;
    while (i < n && isNameChar(s[i])) ++i;
    if (i == an) return std::string_view::npos;
    std::string attrName = lower(s.substr(an, i - an));
    while (i < n && isSpace(s[i])) ++i;
    std::string value;
    if (i < n && s[i] == '=') {
      ++i;
      while (i < n && isSpace(s[i])) ++i;
      if (i >= n) return std::string_view::npos;
      if (s[i] == '\'' || s[i] == '"') {
        // A quoted value runs to its matching quote and may hold '>' or '<'. Without that quote
        // the whole tag is rejected.
        size_t e = finder.find(s.substr(i, 1), i + 1);
        if (e == std::string_view::npos) return e;
        value = std::string(s.substr(i + 1, e - i - 1));
        i = e + 1;
      } else {
        // An unquoted value keeps its slashes unless one directly precedes '>', so in "<a
        // href=x/y/>" the value is "x/y".
        size_t vs = i;
        while (i < n && !isSpace(s[i]) && s[i] != '>' && !(s[i] == '/' && i + 1 < n && s[i + 1] == '>')) ++i;
        value = std::string(s.substr(vs, i - vs));
      }
    }
    tag.attrs.emplace_back(std::move(attrName), std::move(value));
  }
}

// Decodes the entity at s[pos] == '&'; returns its length, 0 when it is not one we know.
size_t decodeEntity(std::string_view s, size_t pos, char32_t& out) {
  // Ten characters cover the longest useful form, "#x10FFFF;", which has nine. For "&lt;" near is
  // 2, semi is pos + 3 and the returned length is 4.
  const size_t near = s.substr(pos + 1, 10).find(';');  // an entity is short: no search past it
  if (near == std::string_view::npos) return 0;
  const size_t semi = pos + 1 + near;
  std::string_view name = s.substr(pos + 1, semi - pos - 1);
  static const std::pair<std::string_view, char32_t> kNamed[] = {{"lt", U'<'},   {"gt", U'>'},    {"amp", U'&'},
                                                                 {"quot", U'"'}, {"apos", U'\''}, {"nbsp", 0xA0}};
  for (auto& [k, v] : kNamed) {
    if (name == k) {
      out = v;
      return semi - pos + 1;
    }
  }
  // At least two characters are required, so digits[0] exists below.
  if (name.size() >= 2 && name[0] == '#') {
    int base = 10;
    std::string_view digits = name.substr(1);
    if (digits[0] == 'x' || digits[0] == 'X') {
      base = 16;
      digits.remove_prefix(1);
    }
    uint32_t v = 0;
    auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v, base);
    // The number must fill the whole entity: "&#12a;" and "&#x;" return 0 and stay in the text as
    // written.
    if (ec != std::errc() || p != digits.data() + digits.size() || digits.empty()) return 0;
    // Zero, values past the Unicode range and surrogate halves are not characters.
    if (v == 0 || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) return 0;
    out = v;
    return semi - pos + 1;
  }
  return 0;
}

// Entities become UTF-8 among the other bytes, and the whole is decoded once at the end. Output is
// not scanned again, so "&amp;lt;" yields the text "&lt;" and not '<'.
std::u32string decodeEntities(std::string_view s) {
  std::string bytes;
  bytes.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    char32_t c;
    size_t len = s[i] == '&' ? decodeEntity(s, i, c) : 0;
    if (len) {
      appendUtf8(bytes, c);
      // The loop adds the last step itself.
      i += len - 1;
    } else {
      bytes.push_back(s[i]);
    }
  }
  return decodeUtf8(bytes);
}

class Builder {
 public:
  explicit Builder(StyledText& out) : out_(out) {}
  void append(const std::u32string& chunk, const SpanStyle& style) {
    for (size_t i = 0; i < chunk.size(); ++i) {
      char32_t c = chunk[i];
      if (c == U'\r') {
        // Drops the "\r" of a pair and lets the "\n" after it make the single break.
        if (i + 1 < chunk.size() && chunk[i + 1] == U'\n') continue;
        c = U'\n';
      }
      put(c, style);
    }
  }
  void put(char32_t c, const SpanStyle& style) {
    const size_t at = out_.text.size();
    out_.text.push_back(c);
    // Extends the last run while the style stays equal, otherwise starts one exactly where the
    // last ended. This keeps runs gapless and in order, which styleAt() relies on for its binary
    // search.
    if (!out_.runs.empty() && out_.runs.back().end == at && out_.runs.back().style == style) {
      out_.runs.back().end = at + 1;
    } else {
      out_.runs.push_back({at, at + 1, style});
    }
  }

 private:
  StyledText& out_;
};

bool parseSize(std::string_view v, float current, float& out) {
  while (!v.empty() && isSpace(v.front())) v.remove_prefix(1);
  while (!v.empty() && isSpace(v.back())) v.remove_suffix(1);
  int sign = 0;
  // std::from_chars takes no leading '+', so the sign is removed by hand; it also marks the size
  // as relative.
  if (!v.empty() && (v[0] == '+' || v[0] == '-')) {
    sign = v[0] == '+' ? 1 : -1;
    v.remove_prefix(1);
  }
  int n = 0;
  auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
  if (ec != std::errc() || p != v.data() + v.size() || v.empty()) return false;
  // From a current size of 12, "+3" gives 15, "-20" is clamped to 1 and "200" to 127.
  float size = sign ? current + static_cast<float>(sign * n) : static_cast<float>(n);
  out = std::clamp(size, 1.0f, kMaxMarkupFontSize);
  return true;
}

}  // namespace

bool parseMarkupColor(std::string_view s, uint32_t& out) {
  while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
  if (!s.empty() && s[0] == '#') {
    s.remove_prefix(1);
  } else if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    s.remove_prefix(2);
  } else {
    return false;
  }
  if (s.size() != 6) return false;
  uint32_t v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v, 16);
  // Parsing stops quietly at a bad digit, as in "12345G", so the end pointer is checked too. On
  // failure out is left untouched.
  if (ec != std::errc() || p != s.data() + s.size()) return false;
  out = v;
  return true;
}

const SpanStyle& StyledText::styleAt(size_t index) const {
  if (runs.empty()) return base;
  // Finds the first run that ends past index. With runs [0,3) and [3,5), index 3 gives the second;
  // index 5 and beyond fall back to the last run's style.
  auto it = std::upper_bound(runs.begin(), runs.end(), index, [](size_t i, const StyleRun& r) { return i < r.end; });
  return it == runs.end() ? runs.back().style : it->style;
}

SpanStyle styleFromFormat(const TextFormat& format) {
  // baseColor stays true and link stays -1, so text outside <font color> and <a> follows the
  // field's colour and is no link.
  SpanStyle s;
  s.font = format.font;
  s.size = format.size;
  s.color = format.color;
  s.bold = format.bold;
  s.italic = format.italic;
  s.underline = format.underline;
  return s;
}

StyledText makePlainText(std::string_view utf8, const TextFormat& format) {
  StyledText out;
  out.base = styleFromFormat(format);
  Builder(out).append(decodeUtf8(utf8), out.base);
  return out;
}

StyledText parseHtmlText(std::string_view s, const TextFormat& format) {
  StyledText out;
  out.base = styleFromFormat(format);
  Builder b(out);
  struct Open {
    std::string name;
    SpanStyle saved;
  };
  std::vector<Open> stack;
  SpanStyle cur = out.base;
  std::string firstProblem;
  int problems = 0;
  auto problem = [&](std::string what) {
    if (problems++ == 0) firstProblem = std::move(what);
  };

  size_t i = 0;
  const size_t n = s.size();
  Finder finder(s);
  while (i < n) {
    size_t lt = s.find('<', i);
    size_t textEnd = lt == std::string_view::npos ? n : lt;
    if (textEnd > i) b.append(decodeEntities(s.substr(i, textEnd - i)), cur);
    if (lt == std::string_view::npos) break;
    Tag tag;
    size_t after = parseTag(s, lt, tag, finder);
    if (after == std::string_view::npos) {
      problem("stray '<' at byte " + std::to_string(lt));
      b.put(U'<', cur);
      i = lt + 1;
      continue;
    }
    i = after;
    if (tag.name.empty()) continue;  // comment or declaration
    if (tag.name == "br") {
      if (!tag.closing) b.put(U'\n', cur);
      continue;
    }
    const bool known = tag.name == "font" || tag.name == "b" || tag.name == "i" || tag.name == "u" || tag.name == "a";
    if (!known) continue;
    if (tag.closing) {
      // Searches from the innermost tag outwards. In "<b><i>x</b>y" the </b> passes over the open
      // <i> and closes both, so y is plain and a later </i> counts as stray.
      auto it = std::find_if(stack.rbegin(), stack.rend(), [&](const Open& o) { return o.name == tag.name; });
      if (it == stack.rend()) {
        problem("stray </" + tag.name + ">");
        continue;
      }
      cur = it->saved;
      // std::next(it).base() is the forward iterator to the element that it names, so the matched
      // tag and all opened after it go.
      stack.erase(std::next(it).base(), stack.end());
      continue;
    }
    // A self-closing tag encloses no text and must not be pushed, as no closing tag would pop it.
    if (tag.selfClosing) continue;
    // Pushed before any attribute is read: even a tag with bad or absent attributes needs its
    // entry to match its closing tag.
    stack.push_back({tag.name, cur});
    if (tag.name == "b") {
      cur.bold = true;
    } else if (tag.name == "i") {
      cur.italic = true;
    } else if (tag.name == "u") {
      cur.underline = true;
    } else if (tag.name == "font") {
      if (auto* c = tag.attr("color")) {
        uint32_t v;
        if (parseMarkupColor(encodeUtf8(decodeEntities(*c)), v)) {
          cur.color = v;
          // Detaches the span from the field's colour, so a later TextField::setColor() leaves it
          // alone.
          cur.baseColor = false;
        } else {
          problem("bad colour '" + *c + "'");
        }
      }
      if (auto* z = tag.attr("size")) {
        float v;
        // Relative sizes build on the enclosing one: two nested size='+2' tags take 12 to 14 and
        // then 16.
        if (parseSize(*z, cur.size, v)) {
          cur.size = v;
        } else {
          problem("bad size '" + *z + "'");
        }
      }
    } else if (tag.name == "a") {
      if (auto* h = tag.attr("href")) {
        std::string href = encodeUtf8(decodeEntities(*h));
        if (href.rfind("event:", 0) == 0) {
          // The index is read before the push, so it names the entry about to be added.
          // "event:buy" is stored as "buy", and two links with equal data still get separate
          // indices.
          cur.link = static_cast<int>(out.links.size());
          out.links.push_back(href.substr(6));
        } else {
          problem("link target '" + href + "' is not an event");  // never opened: only events are raised
        }
      }
    }
  }
  if (problems) {
    log::warn("rich text: {}{}; shown as far as it reads", firstProblem,
              problems > 1 ? fmt::format(" (and {} more)", problems - 1) : std::string());
  }
  return out;
}

}  // namespace platform::text
