#pragma once
#include "tables/info/ConfigInfoBase.h"

namespace game {

// Rows of "coef" by coefficient name, such as "CardReliveGold".
class CoefInfo : public ConfigInfoBase {
 public:
  static CsvRowPtr getRecord(const CsvKey& index) { return CsvManager::Instance().coefCsv().getRecord(index); }
};

}  // namespace game
