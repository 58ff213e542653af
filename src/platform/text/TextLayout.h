#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/text/Font.h"
#include "platform/text/HtmlText.h"
#include "platform/text/TextFormat.h"

namespace platform::text {

// Inner margin of TrueType text boxes (bitmap-font boxes have none).
inline constexpr float kTrueTypeGutter = 2;
// Distance between the default tab stops.
inline constexpr float kTabStop = 36;

struct TextRect {
  float x = 0, y = 0, width = 0, height = 0;
  bool contains(float px, float py) const { return px >= x && px < x + width && py >= y && py < y + height; }
};

struct LayoutOptions {
  float width = 100;  // the box, gutter included
  float height = 100;
  bool wordWrap = true;
  TextFieldAutoSize autoSize = TextFieldAutoSize::None;
  HAlign hAlign = HAlign::Left;
  VAlign vAlign = VAlign::Top;
  float leading = 0;
  float letterSpacing = 0;
  float gutter = kTrueTypeGutter;
};

// A glyph to draw: source texels on a page of its font, destination in the field's local space.
struct LaidGlyph {
  Font* font = nullptr;
  int page = 0;
  int srcX = 0, srcY = 0, srcW = 0, srcH = 0;
  TextRect dst;
  uint32_t color = 0;
  bool baseColor = true;
  uint32_t charIndex = 0;
};

struct LaidRule {  // underline
  TextRect rect;
  uint32_t color = 0;
  bool baseColor = true;
};

struct LaidLine {
  size_t begin = 0, end = 0;  // chars of the line, its break ("\n") included
  float x = 0, y = 0;         // left edge after alignment, top
  float width = 0;            // without trailing blanks of a wrapped line
  float ascent = 0, descent = 0;
  bool hardBreak = false;  // ends with "\n"
  float height() const { return ascent + descent; }
};

struct LaidChar {
  uint32_t line = 0;
  float x = 0;        // pen position, local space
  float advance = 0;  // 0 for breaks and control characters
  int link = -1;
};

using FontResolver = std::function<Font*(const std::string& name)>;

struct TextLayout {
  std::vector<LaidLine> lines;  // at least one, even for empty text
  std::vector<LaidChar> chars;  // one per character of the text
  std::vector<LaidGlyph> glyphs;
  std::vector<LaidRule> rules;
  float textWidth = 0;  // widest line
  float textHeight = 0;
  float width = 0, height = 0;  // the box after auto-size
  float gutter = 0;

  int numLines() const { return static_cast<int>(lines.size()); }
  // Index of the character whose box holds the point, -1 when none does.
  int charIndexAtPoint(float x, float y) const;
  // Insertion point nearest to the point, 0..chars.size().
  int caretIndexAtPoint(float x, float y) const;
  // Box of one character; empty rectangle for an index out of range.
  TextRect charBounds(int index) const;
  // A 1-pixel-wide caret before the character `index` (index == chars.size(): after the last one).
  TextRect caretRect(int index) const;
  int lineOfChar(int index) const;
  // Link index at the point, -1 when the point is not on a linked character.
  int linkAtPoint(float x, float y) const;
};

TextLayout layoutText(const StyledText& text, const LayoutOptions& options, const FontResolver& fonts);

// Line-breaking classes, exposed for tests.
bool isCjk(char32_t c);
bool noBreakBefore(char32_t c);
bool noBreakAfter(char32_t c);

}  // namespace platform::text
