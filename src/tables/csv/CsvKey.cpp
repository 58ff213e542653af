/*
 * Sorts keys into list positions and texts so that a number and its decimal text meet: 7, 7.0 and
 * "7" all become index 7, while "07" stays a text key.
 */
#include "tables/csv/CsvKey.h"

#include <cmath>

#include "tables/csv/CsvValue.h"

namespace game {

CsvKey::CsvKey(double v) {
  if (std::trunc(v) == v && v >= 0 && v < static_cast<double>(kNoIndex)) {
    index_ = static_cast<uint32_t>(v);
  } else {
    own(csv::numberToText(v));
  }
}

CsvKey& CsvKey::operator=(const CsvKey& other) {
  if (this == &other) return *this;
  index_ = other.index_;
  minusOne_ = other.minusOne_;
  owned_ = other.owned_;
  // A view into the other key's own buffer must be moved to this key's copy, or it would dangle
  // once the other key is gone.
  bool ownText = !other.owned_.empty() && other.text_.data() == other.owned_.data();
  text_ = ownText ? std::string_view(owned_) : other.text_;
  return *this;
}

uint32_t CsvKey::indexOf(std::string_view text) {
  // Canonical decimal text of a list position: digits only, no leading zero.
  if (text.empty() || text.size() > 10 || (text.size() > 1 && text[0] == '0')) return kNoIndex;
  uint64_t v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return kNoIndex;
    v = v * 10 + static_cast<uint64_t>(c - '0');
  }
  // Ten digits can exceed 32 bits, as 9999999999 does, hence the 64-bit sum.
  return v < kNoIndex ? static_cast<uint32_t>(v) : kNoIndex;
}

void CsvKey::setText(std::string_view text) {
  index_ = indexOf(text);
  if (index_ != kNoIndex) return;
  minusOne_ = text.find('-') != std::string_view::npos && csv::textToNumber(text) == -1;
  text_ = text;
}

void CsvKey::own(std::string text) {
  owned_ = std::move(text);
  setText(owned_);
}

}  // namespace game
