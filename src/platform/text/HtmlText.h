#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/TextFormat.h"

namespace platform::text {

// Largest font size mark-up may ask for; larger (or smaller than 1) sizes are clamped.
inline constexpr float kMaxMarkupFontSize = 127;

struct SpanStyle {
  std::string font;
  float size = 12;
  uint32_t color = 0;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool baseColor = true;  // no <font color> applies: the colour follows the field's format
  int link = -1;          // index into StyledText::links, -1 outside links

  bool operator==(const SpanStyle&) const = default;
};

// [begin, end) of StyledText::text in one style.
struct StyleRun {
  size_t begin = 0;
  size_t end = 0;
  SpanStyle style;
};

// Text with its styles: runs cover `text` in order without gaps; "\n" stands for every line break.
struct StyledText {
  std::u32string text;
  std::vector<StyleRun> runs;
  std::vector<std::string> links;  // data of each link: the href after "event:"
  SpanStyle base;                  // the field's own style (for empty text)

  const SpanStyle& styleAt(size_t index) const;
};

SpanStyle styleFromFormat(const TextFormat& format);

// Plain text in one style; "\r\n" and "\r" become "\n".
StyledText makePlainText(std::string_view utf8, const TextFormat& format);

// Rich text: <font color size>, <b>, <i>, <u>, <a href='event:...'>, <br>, entities. Unknown tags are dropped
// with their content kept, stray closing tags are ignored, unclosed tags end with the text, and a '<' that
// does not start a well-formed tag is shown as it stands.
StyledText parseHtmlText(std::string_view markup, const TextFormat& format);

// "#RRGGBB" or "0xRRGGBB" (either case); false for anything else.
bool parseMarkupColor(std::string_view s, uint32_t& out);

}  // namespace platform::text
