#pragma once
#include "tables/info/ConfigInfoBase.h"

namespace game {

// Battle reward boxes: "secretboxPerfect" for perfect clears, else "secretbox".
class RewardInfo : public ConfigInfoBase {
 public:
  // Any true value (true, a non-zero number, a non-empty text) reads the perfect-clear table.
  static CsvRowPtr getRecord(const CsvKey& index, const CsvValue& isPrefect = {}) {
    auto& mgr = CsvManager::Instance();
    return csv::truthy(isPrefect) ? mgr.secretboxPerfectCsv().getRecord(index) : mgr.secretboxCsv().getRecord(index);
  }

  // Whether the reward boxes being shown come from the perfect-clear table.
  static inline bool isPerfect = false;
};

}  // namespace game
