#include "tables/csv/CsvKey.h"

#include <cmath>

#include "tables/csv/CsvValue.h"

namespace game {

CsvKey::CsvKey(double v) {
  if (std::trunc(v) == v && v >= 0 && v < static_cast<double>(kNoIndex)) {
    index_ = static_cast<uint32_t>(v);
  } else {
    setText(csv::numberToText(v));
  }
}

void CsvKey::setText(std::string text) {
  // Canonical decimal text of a list position: digits only, no leading zero.
  bool canonical = !text.empty() && text.size() <= 10 && (text.size() == 1 || text[0] != '0');
  uint64_t v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') {
      canonical = false;
      break;
    }
    v = v * 10 + static_cast<uint64_t>(c - '0');
  }
  if (canonical && v < kNoIndex) {
    index_ = static_cast<uint32_t>(v);
    return;
  }
  minusOne_ = text.find('-') != std::string::npos && csv::textToNumber(text) == -1;
  text_ = std::move(text);
}

}  // namespace game
