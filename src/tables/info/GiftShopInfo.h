#pragma once
#include "tables/info/ConfigInfoBase.h"

namespace game {

// Rows of "gift" by gift pack id.
class GiftShopInfo : public ConfigInfoBase {
 public:
  static CsvRowPtr getRecord(const CsvKey& index) { return CsvManager::Instance().giftCsv().getRecord(index); }
};

}  // namespace game
