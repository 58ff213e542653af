/*
 * Matches alignment and auto-size words exactly, case included, so "Left" yields nullopt instead
 * of a default and the caller decides what an unknown word means. The three parsers are
 * independent of each other and keep no state.
 */
#include "platform/text/TextFormat.h"

namespace platform {

std::optional<HAlign> parseHAlign(std::string_view s) {
  if (s == "left") return HAlign::Left;
  if (s == "center") return HAlign::Center;
  if (s == "right") return HAlign::Right;
  return std::nullopt;
}

std::optional<VAlign> parseVAlign(std::string_view s) {
  if (s == "top") return VAlign::Top;
  if (s == "center") return VAlign::Center;
  if (s == "bottom") return VAlign::Bottom;
  return std::nullopt;
}

std::optional<TextFieldAutoSize> parseAutoSize(std::string_view s) {
  if (s == "none") return TextFieldAutoSize::None;
  if (s == "horizontal") return TextFieldAutoSize::Horizontal;
  if (s == "vertical") return TextFieldAutoSize::Vertical;
  if (s == "bothDirections") return TextFieldAutoSize::BothDirections;
  return std::nullopt;
}

}  // namespace platform
