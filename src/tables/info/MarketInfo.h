#pragma once
#include "tables/info/ConfigInfoBase.h"

namespace game {

// Rows of "blackmarket" by auction goods id, completed with the goods' name and quality.
class MarketInfo : public ConfigInfoBase {
 public:
  static CsvRowPtr getRecord(const CsvKey& index);
};

}  // namespace game
