#pragma once
#include "tables/info/ConfigInfoBase.h"

namespace game {

// One entry of the badge shop ("shop" table).
class BadgeShopInfo : public ConfigInfoBase {
 public:
  explicit BadgeShopInfo(const CsvKey& id) {
    _pCsvData = &_pCsvMgr->shopCsv();
    pCsv = _pCsvData->getRecord(id);
  }
};

}  // namespace game
