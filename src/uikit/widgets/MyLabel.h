#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/text/TextField.h"

namespace game {

// The house text label. It never takes touches. Plain text is shown as given; htmltext expands the tagged
// card, item, gift and equipment ids of server and table texts into coloured links first.
//   auto name = std::make_shared<MyLabel>("", 200, 0xFFFFFF, "center", 30, 22, true);
//   name->setHtmltext("{item}10001{/item} x 5");  name->Glow();
class MyLabel : public platform::TextField {
 public:
  explicit MyLabel(const std::string& text = "", double width = 150, uint32_t color = 0xFFFFFF,
                   const std::string& halign = "left", double height = 30, float fontSize = 20, bool bold = false,
                   const std::string& valign = "top", const std::string& fontName = "SourceSansPro",
                   const std::string& isAutoSize = "none", bool line = false);

  static constexpr const char* ELLIPSIS = "…";
  // None is "".
  void setHtmltext(const std::string& markup);
  // Plain text on one line; a text wider than the label is cut and ends in an ellipsis.
  void setTextFitted(const std::string& text);
  // One drop shadow at distance 0 in place of the label's filters: an outline round the glyphs.
  void Glow(uint32_t color = 0x05190A, double alpha = 1, double blurX = 2, double blurY = 2, double strength = 200,
            int quality = 1);
};

using MyLabelPtr = std::shared_ptr<MyLabel>;

}  // namespace game
