#pragma once
#include "tables/info/ConfigInfoBase.h"

namespace game {

// Rows of "equipmentexp" by equipment level.
class EquipmentExpInfo : public ConfigInfoBase {
 public:
  static CsvRowPtr getRecord(const CsvKey& index) { return CsvManager::Instance().equipmentExpCsv().getRecord(index); }
};

}  // namespace game
