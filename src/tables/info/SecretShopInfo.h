#pragma once
#include "tables/info/ConfigInfoBase.h"

namespace game {

// One slot of the secret shop: its "secretshop" row and whether it was bought.
class SecretShopInfo : public ConfigInfoBase {
 public:
  explicit SecretShopInfo(const CsvKey& id) {
    _pCsvData = &_pCsvMgr->secretshopCsv();
    pCsv = _pCsvData->getRecord(id);
  }

  int Shop_HasBuy = 0;  // non-zero once bought
  int Item_Index = -1;  // place 0 to 8 in the shop list
};

}  // namespace game
