#pragma once
#include "tables/info/ConfigInfoBase.h"

namespace game {

// Rows of "PerfectBarrierBox" by chapter id.
class BattlePerfectBox : public ConfigInfoBase {
 public:
  static CsvRowPtr getRecord(const CsvKey& id) {
    return CsvManager::Instance().perfectBarrierBoxCsv().getRecord(id.text());
  }
};

}  // namespace game
