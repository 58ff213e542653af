#pragma once
#include "tables/info/ConfigInfoBase.h"

namespace game {

// Rows of "goddessConfig" found by the goddess card id.
class GoddessInfo : public ConfigInfoBase {
 public:
  static CsvRowPtr readConfig(const CsvValue& id) {
    return CsvManager::Instance().goddessConfigCsv().findRowByIndex(id, "Csv_CardId");
  }
};

}  // namespace game
