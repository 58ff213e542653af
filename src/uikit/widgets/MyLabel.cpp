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
  setWordWrap(false);
  setText(text);
  const double room = width() - 2 * platform::text::kTrueTypeGutter;
  if (textWidth() > room) {
    std::u32string chars = platform::decodeUtf8(text);
    while (!chars.empty()) {
      chars.pop_back();
      setText(platform::encodeUtf8(chars) + ELLIPSIS);
      if (textWidth() <= room) break;
    }
  }
  setWordWrap(wrap);
}

void MyLabel::Glow(uint32_t color, double alpha, double blurX, double blurY, double strength, int) {
  const double blur = std::max(blurX, blurY);
  setFilter(std::make_shared<platform::DropShadowFilter>(0, M_PI / 4, color, alpha, blur, strength));
}

}  // namespace game
