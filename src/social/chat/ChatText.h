#pragma once
#include <string>
#include <string_view>

namespace game {

// What chat does with text that other players wrote before it goes into mark-up.
class ChatText {
 public:
  ChatText() = delete;
  // Most characters of a received text that a line lays out.
  static constexpr size_t MAX_SHOWN_CHARS = 200;

  // A name or other plain text as mark-up that shows it as it stands (quotes, brackets, ampersands).
  static std::string escape(std::string_view text);
  // A received text as line mark-up: font colours, bold, underline and line breaks stay; links, sizes,
  // object tags ({card} ...) and unknown tags go with their text kept; a stray "<" shows as itself; the text is
  // cut to MAX_SHOWN_CHARS characters first.
  static std::string sanitize(std::string_view text);
  // The first n characters (UTF-8), never a broken sequence.
  static std::string cut(std::string_view text, size_t n);
};

}  // namespace game
