#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace game {

// What a player mail's title and body may carry into the reader's rich text: font colours, bold, underline
// and line breaks. Every other tag (links, pictures, "{card}"-style object tags) goes with its text kept,
// banned words are masked, and the visible text is cut to the label's length. Names are escaped whole.
class MailText {
 public:
  static constexpr size_t TITLE_CHARS = 12;
  static constexpr size_t BODY_CHARS = 300;

  // Mark-up safe to hand to a rich-text label.
  static std::string playerMarkup(std::string_view text, size_t maxChars);
  // The same text without any tag, for plain labels.
  static std::string playerPlain(std::string_view text, size_t maxChars);
};

}  // namespace game
