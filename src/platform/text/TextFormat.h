#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };
enum class TextFieldAutoSize { None, Horizontal, Vertical, BothDirections };

// "left" / "center" / "right" (and "top" / "center" / "bottom", "none" / "horizontal" / "vertical" /
// "bothDirections"); nullopt for anything else.
std::optional<HAlign> parseHAlign(std::string_view s);
std::optional<VAlign> parseVAlign(std::string_view s);
std::optional<TextFieldAutoSize> parseAutoSize(std::string_view s);

// The look of a text field's text; rich-text mark-up overrides parts of it per span.
struct TextFormat {
  std::string font = "SourceSansPro";
  float size = 12;
  uint32_t color = 0x000000;  // 0xRRGGBB
  bool bold = false;
  bool italic = false;
  bool underline = false;
  HAlign hAlign = HAlign::Left;
  VAlign vAlign = VAlign::Top;
  float leading = 0;        // extra pixels between lines
  float letterSpacing = 0;  // extra pixels after every character

  bool operator==(const TextFormat&) const = default;
};

}  // namespace platform
