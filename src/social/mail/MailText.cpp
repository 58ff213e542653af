#include "social/mail/MailText.h"

#include "tables/text/DataFilterModel.h"
#include "tables/text/Utf16.h"
#include "tables/utils/WordMatchUtil.h"

namespace game {

std::string MailText::playerPlain(std::string_view text, size_t maxChars) {
  // Masked before the cut, so a banned word at the end is never left half shown.
  const std::u16string masked = utf16::fromUtf8(DataFilterModel::getInstance().macthFilterString(text));
  std::u16string kept;
  size_t chars = 0;
  for (char16_t unit : masked) {
    const bool trail = unit >= 0xDC00 && unit <= 0xDFFF;
    if (!trail && chars++ == maxChars) break;
    kept += unit;
  }
  return utf16::toUtf8(kept);
}

std::string MailText::playerMarkup(std::string_view text, size_t maxChars) {
  return WordMatchUtil::asText(playerPlain(text, maxChars));
}

}  // namespace game
