/*
 * A text field with its format given as plain arguments, plus tag expansion, cutting to width and
 * an outline. Cutting is the involved part: it estimates the cut from one layout, then checks it
 * by measuring the real text.
 */
#include "uikit/widgets/MyLabel.h"

#include <cmath>

#include "platform/core/Utf8.h"
#include "platform/display/FragmentFilter.h"
#include "platform/text/TextLayout.h"
#include "tables/utils/WordMatchUtil.h"

namespace game {

namespace {
platform::TextFormat formatOf(uint32_t color, const std::string& halign, float size, bool bold,
                              const std::string& valign, const std::string& font, bool underline) {
  platform::TextFormat f;
  f.font = font;
  f.size = size;
  f.color = color;
  f.bold = bold;
  f.underline = underline;
  // An unknown alignment name falls back to left, and below to top, rather than failing.
  f.hAlign = platform::parseHAlign(halign).value_or(platform::HAlign::Left);
  f.vAlign = platform::parseVAlign(valign).value_or(platform::VAlign::Top);
  return f;
}
}  // namespace

MyLabel::MyLabel(const std::string& text, double width, uint32_t color, const std::string& halign, double height,
                 float fontSize, bool bold, const std::string& valign, const std::string& fontName,
                 const std::string& isAutoSize, bool line)
    : platform::TextField(std::trunc(width), std::trunc(height), text,
                          formatOf(color, halign, fontSize, bold, valign, fontName, line)) {
  setAutoSize(platform::parseAutoSize(isAutoSize).value_or(platform::TextFieldAutoSize::None));
  setTouchable(false);
}

void MyLabel::setHtmltext(const std::string& markup) { setHtmlText(WordMatchUtil::matchTxt(markup)); }

void MyLabel::setTextFitted(const std::string& text) {
  const bool wrap = wordWrap();
  // Wrapping is off while measuring, so the width is that of one line; the caller's setting is put
  // back at the end.
  setWordWrap(false);
  setText(text);
  const double room = width() - 2 * platform::text::kTrueTypeGutter;
  if (textWidth() > room) {
    // One layout of the whole text with the ellipsis behind it gives every prefix's width: the cut is found in
    // one pass, however long the text.
    const std::u32string chars = platform::decodeUtf8(text);
    setText(text + ELLIPSIS);
    const auto& laid = layout().chars;
    size_t keep = chars.size();
    // The sum needs one laid-out entry per character plus the ellipsis. If the counts differ, keep
    // stays at the full length and the halving below finds the cut.
    if (laid.size() == chars.size() + 1) {
      // The ellipsis is paid for first: with room 100, an ellipsis of 10 and characters of 20, the
      // sum runs 30, 50, 70, 90 and stops at 4 characters.
      double used = laid.back().advance;
      keep = 0;
      while (keep < chars.size() && used + laid[keep].advance <= room) used += laid[keep++].advance;
    }
    auto fits = [&](size_t n) {
      setText(platform::encodeUtf8(std::u32string_view(chars).substr(0, n)) + ELLIPSIS);
      return textWidth() <= room;
    };
    // Kerning against the ellipsis (or line breaks the sum did not see) can still push it over: then halve.
    if (!fits(keep)) {
      // hi is a length known not to fit and lo the longest found to fit, with 0 taken for granted.
      size_t lo = 0, hi = keep;
      while (lo + 1 < hi) {
        const size_t mid = lo + (hi - lo) / 2;
        (fits(mid) ? lo : hi) = mid;
      }
      // The last try may have been one that was too long, so the text is set again to lo
      // characters; at 0 only the ellipsis remains.
      fits(lo);
    }
  }
  setWordWrap(wrap);
}

void MyLabel::Glow(uint32_t color, double alpha, double blurX, double blurY, double strength, int) {
  // The filter is given a single blur, so the larger of the two counts.
  const double blur = std::max(blurX, blurY);
  setFilter(std::make_shared<platform::DropShadowFilter>(0, M_PI / 4, color, alpha, blur, strength));
}

}  // namespace game
