#pragma once
#include "tables/info/ConfigInfoBase.h"

namespace game {

// Rows of "coinStore" by coin-shop entry id.
class BurnBossShopInfo : public ConfigInfoBase {
 public:
  static CsvRowPtr getRecord(const CsvKey& index) { return CsvManager::Instance().coinStoreCsv().getRecord(index); }
};

}  // namespace game
