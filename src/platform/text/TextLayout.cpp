/*
 * Turns styled text into positioned lines, characters, glyph quads and underlines. layoutText
 * works in passes that build on each other: measure every character, break into ranges, stack the
 * lines, size the box, align, then emit glyphs and rules. Character positions start relative to
 * their line and become field coordinates only in the alignment pass, so whatever draws or
 * hit-tests must come after it. The TextLayout queries below read the finished result and change
 * nothing.
 */
#include "platform/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform::text {

namespace {

// Only space and tab count, so a no-break space (U+00A0) is not trimmed where a line wraps.
bool isBlank(char32_t c) { return c == U' ' || c == U'\t'; }
bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

// Needs i >= 1. In "ab cd" the break falls before "c", not before the space, so blanks stay at the
// end of the line they follow.
bool canBreakBefore(const std::u32string& t, size_t i) {
  const char32_t prev = t[i - 1], c = t[i];
  if (isBlank(c)) return false;
  if (isBlank(prev)) return true;
  if (noBreakBefore(c) || noBreakAfter(prev)) return false;
  return isCjk(c) || isCjk(prev);
}

struct Measure {
  Font* font = nullptr;
  float scale = 1;
  const Glyph* glyph = nullptr;
  float advance = 0;
  LineMetrics metrics;
};

// styleAt() for indices that only grow: the runs are walked once instead of searched for every character.
class StyleCursor {
 public:
  explicit StyleCursor(const StyledText& st) : st_(st) {}
  // The cursor never moves back, so a smaller index than the last one would get the wrong run.
  // Past the final run it keeps returning that run's style.
  const SpanStyle& at(size_t i) {
    if (st_.runs.empty()) return st_.base;
    while (run_ + 1 < st_.runs.size() && i >= st_.runs[run_].end) ++run_;
    return st_.runs[run_].style;
  }

 private:
  const StyledText& st_;
  size_t run_ = 0;
};

}  // namespace

bool isCjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

namespace {
// Letters, digits and the common ideographs are in neither list below: most characters need no search.
bool plainLetter(char32_t c) {
  // Setting bit 0x20 folds ASCII capitals onto small letters: 'A' (0x41) becomes 'a' (0x61).
  return (c >= U'0' && c <= U'9') || ((c | 0x20) >= U'a' && (c | 0x20) <= U'z') || (c >= 0x4E00 && c <= 0x9FFF);
}
}  // namespace

bool noBreakBefore(char32_t c) {
  if (plainLetter(c)) return false;
  // The ASCII marks matter next to CJK characters, where a break would otherwise be allowed;
  // between Latin letters there is none to forbid.
  static constexpr std::u32string_view kClosing = U"，。、；：？！）】》」』〉〕〗〙〛”’…—～·．，％］｝,.;:!?)]}%";
  return kClosing.find(c) != std::u32string_view::npos;
}

bool noBreakAfter(char32_t c) {
  if (plainLetter(c)) return false;
  static constexpr std::u32string_view kOpening = U"（【《「『〈〔〖〘〚“‘［｛([{";
  return kOpening.find(c) != std::u32string_view::npos;
}

TextLayout layoutText(const StyledText& st, const LayoutOptions& o, const FontResolver& fonts) {
  TextLayout L;
  L.gutter = o.gutter;
  const std::u32string& t = st.text;
  const size_t n = t.size();

  auto measureStyle = [&](const SpanStyle& s, Measure& m) {
    m.font = fonts ? fonts(s.font) : nullptr;
    m.scale = m.font ? m.font->scale(s.size) : 1;
    // Without a font the line still gets a height from the size, so empty or unresolved text keeps
    // room for a caret.
    m.metrics = m.font ? m.font->metrics(s.size, s.bold, s.italic) : LineMetrics{s.size * 0.8f, s.size * 0.2f};
  };

  std::vector<Measure> m(n);
  for (const StyleRun& run : st.runs) {
    Measure base;
    measureStyle(run.style, base);
    for (size_t i = run.begin; i < run.end && i < n; ++i) {
      Measure& mi = m[i];
      mi = base;
      const char32_t c = t[i];
      // Such characters keep the run's line metrics but have no glyph and no advance. A tab gets
      // its width during line breaking, because that depends on the pen position.
      if (isControl(c) || !mi.font) continue;
      mi.glyph = mi.font->glyph(c, run.style.size, run.style.bold, run.style.italic);
      if (mi.glyph) mi.advance = mi.glyph->advance * mi.scale + o.letterSpacing;
      // Kerning widens or narrows the previous character's advance, and only within one run, since
      // a neighbouring run may use another font or size.
      if (i > run.begin && m[i - 1].glyph && mi.glyph) m[i - 1].advance += mi.font->kerning(t[i - 1], c) * mi.scale;
    }
  }

  // Greedy line breaking; a line that must break without an opportunity breaks between characters.
  const bool wrap = o.wordWrap && (o.autoSize == TextFieldAutoSize::None || o.autoSize == TextFieldAutoSize::Vertical);
  // Infinity makes the overflow test below fail for every character, so only "\n" ends a line.
  // When wrapping, a width of 100 with a gutter of 2 leaves 96.
  const float maxW = wrap ? std::max(0.0f, o.width - 2 * o.gutter) : std::numeric_limits<float>::infinity();
  std::vector<float> adv(n, 0);
  std::vector<std::pair<size_t, size_t>> ranges;
  {
    size_t i = 0, lineStart = 0, bp = std::string::npos;
    float x = 0;
    while (i < n) {
      const char32_t c = t[i];
      // The break belongs to the line it ends. "a\n" gives the ranges [0,2) and [2,2), the second
      // being the empty line a caret can stand on.
      if (c == U'\n') {
        adv[i] = 0;
        ranges.emplace_back(lineStart, i + 1);
        lineStart = ++i;
        x = 0;
        bp = std::string::npos;
        continue;
      }
      if (i > lineStart && canBreakBefore(t, i)) bp = i;
      // A tab runs to the next stop: at x = 40 it advances 32, to 72; exactly on a stop it
      // advances a full 36.
      const float a = c == U'\t' ? (std::floor(x / kTabStop) + 1) * kTabStop - x : m[i].advance;
      // Blanks may hang over the edge instead of wrapping. Requiring i > lineStart puts at least
      // one character on each line, so the loop moves on even in a box narrower than a glyph.
      if (!isBlank(c) && i > lineStart && x + a > maxW + 0.001f) {
        const size_t at = bp != std::string::npos ? bp : i;
        ranges.emplace_back(lineStart, at);
        // Going back to the break re-measures what follows from x = 0, which tabs need. With
        // 10-wide characters and maxW 35, "ab cd" overflows at "c" and restarts at index 3.
        lineStart = i = at;
        x = 0;
        bp = std::string::npos;
        continue;
      }
      adv[i] = a;
      x += a;
      ++i;
    }
    // Runs for empty text too, so there is at least one line; caretRect and caretIndexAtPoint
    // depend on that.
    ranges.emplace_back(lineStart, n);
  }

  // Lines: metrics, widths, pen positions.
  L.chars.resize(n);
  StyleCursor linkStyles(st);
  for (size_t li = 0; li < ranges.size(); ++li) {
    auto [b, e] = ranges[li];
    LaidLine line;
    line.begin = b;
    line.end = e;
    if (b == e) {
      Measure mm;
      // An empty line has no characters to take its height from, so the style at its position
      // supplies it.
      measureStyle(st.styleAt(b), mm);
      line.ascent = mm.metrics.ascent;
      line.descent = mm.metrics.descent;
    }
    float x = 0;
    for (size_t i = b; i < e; ++i) {
      // The tallest ascent and deepest descent win separately, which lets mixed sizes share one
      // baseline.
      line.ascent = std::max(line.ascent, m[i].metrics.ascent);
      line.descent = std::max(line.descent, m[i].metrics.descent);
      L.chars[i].line = static_cast<uint32_t>(li);
      L.chars[i].x = x;
      L.chars[i].advance = adv[i];
      L.chars[i].link = linkStyles.at(i).link;
      x += adv[i];
    }
    line.hardBreak = e > b && t[e - 1] == U'\n';
    const bool softBreak = li + 1 < ranges.size() && !line.hardBreak;
    size_t visibleEnd = e;
    if (visibleEnd > b && t[visibleEnd - 1] == U'\n') --visibleEnd;
    // Blanks at a wrap are left out of the width so that centred and right-aligned lines line up
    // by their visible text; blanks before "\n" or at the end of the text still count.
    if (softBreak)
      while (visibleEnd > b && isBlank(t[visibleEnd - 1])) --visibleEnd;
    line.width = visibleEnd > b ? L.chars[visibleEnd - 1].x + adv[visibleEnd - 1] : 0;
    L.lines.push_back(line);
  }

  float y = 0;
  for (size_t li = 0; li < L.lines.size(); ++li) {
    L.textWidth = std::max(L.textWidth, L.lines[li].width);
    L.lines[li].y = y;
    // Leading goes between lines only: three lines of height 12 with leading 4 make 44.
    y += L.lines[li].height() + (li + 1 < L.lines.size() ? o.leading : 0);
  }
  L.textHeight = y;

  const bool autoW = o.autoSize == TextFieldAutoSize::Horizontal || o.autoSize == TextFieldAutoSize::BothDirections;
  const bool autoH = o.autoSize == TextFieldAutoSize::Vertical || o.autoSize == TextFieldAutoSize::BothDirections;
  // The box can be fixed only now that the text size is known, and alignment needs the final box.
  L.width = autoW ? L.textWidth + 2 * o.gutter : o.width;
  L.height = autoH ? L.textHeight + 2 * o.gutter : o.height;

  // Alignment; text larger than its box starts at the box's start edge.
  const float hf = o.hAlign == HAlign::Left ? 0 : o.hAlign == HAlign::Center ? 0.5f : 1;
  const float vf = o.vAlign == VAlign::Top ? 0 : o.vAlign == VAlign::Center ? 0.5f : 1;
  const float innerW = L.width - 2 * o.gutter, innerH = L.height - 2 * o.gutter;
  const float top = o.gutter + std::max(0.0f, (innerH - L.textHeight) * vf);
  for (LaidLine& line : L.lines) {
    // A 40-wide line centred in a 100-wide box with gutter 2 starts at 2 + (96 - 40) / 2 = 30.
    line.x = o.gutter + std::max(0.0f, (innerW - line.width) * hf);
    line.y += top;
    for (size_t i = line.begin; i < line.end; ++i) L.chars[i].x += line.x;
  }

  // Glyph quads and underlines.
  L.glyphs.reserve(n);
  // A fresh cursor is needed because the first one has already walked to the end of the text.
  StyleCursor glyphStyles(st);
  for (const LaidLine& line : L.lines) {
    const float baseline = line.y + line.ascent;
    // Underlines stop before trailing blanks on every line, including those that end with "\n".
    size_t visibleEnd = line.end;
    while (visibleEnd > line.begin && (t[visibleEnd - 1] == U'\n' || isBlank(t[visibleEnd - 1]))) --visibleEnd;
    for (size_t i = line.begin; i < line.end; ++i) {
      const Measure& mi = m[i];
      const SpanStyle& s = glyphStyles.at(i);
      // A character without a bitmap, such as a space, only moves the pen and adds no quad.
      if (mi.glyph && mi.glyph->page >= 0 && mi.glyph->width > 0) {
        LaidGlyph g;
        g.font = mi.font;
        g.page = mi.glyph->page;
        g.srcX = mi.glyph->srcX, g.srcY = mi.glyph->srcY, g.srcW = mi.glyph->srcW, g.srcH = mi.glyph->srcH;
        g.dst = {L.chars[i].x + mi.glyph->left * mi.scale, baseline + mi.glyph->top * mi.scale,
                 mi.glyph->width * mi.scale, mi.glyph->height * mi.scale};
        g.color = s.color;
        g.baseColor = s.baseColor;
        g.charIndex = static_cast<uint32_t>(i);
        L.glyphs.push_back(g);
      }
      if (s.underline && i < visibleEnd && adv[i] > 0) {
        const float thick = std::max(1.0f, std::round(s.size / 14));
        // The offset uses the line's descent rather than the character's, so underlines of
        // different sizes on a line share one height. A descent of 10 puts the rule 4 below the
        // baseline.
        const float off = std::max(1.0f, std::round(line.descent * 0.35f));
        const TextRect r{L.chars[i].x, std::round(baseline + off), adv[i], thick};
        LaidRule* last = L.rules.empty() ? nullptr : &L.rules.back();
        // Touching pieces of equal look grow into one rectangle, giving one rule per underlined
        // stretch instead of one per character.
        if (last && last->color == s.color && last->baseColor == s.baseColor && last->rect.y == r.y &&
            last->rect.height == r.height && std::abs(last->rect.x + last->rect.width - r.x) < 0.01f) {
          last->rect.width += r.width;
        } else {
          L.rules.push_back({r, s.color, s.baseColor});
        }
      }
    }
  }
  return L;
}

int TextLayout::lineOfChar(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= chars.size()) return -1;
  return static_cast<int>(chars[index].line);
}

TextRect TextLayout::charBounds(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= chars.size()) return {};
  const LaidChar& c = chars[index];
  const LaidLine& l = lines[c.line];
  // The box spans the full line height, not the glyph's ink.
  return {c.x, l.y, c.advance, l.height()};
}

int TextLayout::charIndexAtPoint(float x, float y) const {
  for (const LaidLine& l : lines) {
    // Ranges are half-open, so adjoining lines never both claim a point; one in the leading
    // between lines hits nothing.
    if (y < l.y || y >= l.y + l.height()) continue;
    for (size_t i = l.begin; i < l.end; ++i)
      if (chars[i].advance > 0 && x >= chars[i].x && x < chars[i].x + chars[i].advance) return static_cast<int>(i);
    return -1;
  }
  return -1;
}

int TextLayout::caretIndexAtPoint(float x, float y) const {
  size_t li = 0;
  while (li + 1 < lines.size() && y >= lines[li].y + lines[li].height()) ++li;
  const LaidLine& l = lines[li];
  const size_t end = l.end;
  for (size_t i = l.begin; i < end; ++i) {
    // The caret stops before the "\n", since the index after it belongs to the next line: far
    // right of "ab" in "ab\ncd" gives 2, not 3.
    if (l.hardBreak && i == end - 1) return static_cast<int>(i);
    // The middle of the character decides: with x = 10 and advance 8, a point at 13 lands before
    // it and one at 14 after it.
    if (x < chars[i].x + chars[i].advance / 2) return static_cast<int>(i);
  }
  return static_cast<int>(end);
}

TextRect TextLayout::caretRect(int index) const {
  // Needs at least one line. A negative index keeps this start position on the first line.
  const LaidLine* l = &lines.front();
  float x = l->x;
  if (index >= 0 && static_cast<size_t>(index) < chars.size()) {
    l = &lines[chars[index].line];
    x = chars[index].x;
  } else if (!chars.empty() && index >= 0) {
    const LaidChar& last = chars.back();
    if (last.line + 1 < lines.size()) {  // after a closing break: the empty last line
      l = &lines.back();
      x = l->x;
    } else {
      l = &lines[last.line];
      x = last.x + last.advance;
    }
  }
  return {x, l->y, 1, l->height()};
}

int TextLayout::linkAtPoint(float x, float y) const {
  const int i = charIndexAtPoint(x, y);
  return i < 0 ? -1 : chars[i].link;
}

}  // namespace platform::text
