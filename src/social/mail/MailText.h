#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "session/net/TextLimits.h"

namespace game {

// A player mail's title and body as the list and the reader show them: the text as its writer typed it, never
// read as mark-up, with banned words masked and the text cut to the label's length. System mails come from the
// server and are shown as sent.
class MailText {
 public:
  static constexpr size_t TITLE_CHARS = TextLimits::MAIL_TITLE;
  static constexpr size_t BODY_CHARS = TextLimits::MAIL_BODY;

  // For plain labels.
  static std::string playerPlain(std::string_view text, size_t maxChars);
  // The same text escaped for a rich-text label, so that any tag in it shows as typed.
  static std::string playerMarkup(std::string_view text, size_t maxChars);
};

}  // namespace game
