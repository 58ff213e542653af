#pragma once
#include "tables/info/ConfigInfoBase.h"

namespace game {

// Rows of "goddessConstellation" by star id.
class GoddessConstellationInfo : public ConfigInfoBase {
 public:
  static CsvRowPtr readConfig(const CsvKey& id) {
    return CsvManager::Instance().goddessConstellationCsv().getRecord(id.text());
  }
};

}  // namespace game
