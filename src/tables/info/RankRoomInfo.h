#pragma once
#include "tables/info/ConfigInfoBase.h"

namespace game {

// Rows of "rankRoom" by arena room id.
class RankRoomInfo : public ConfigInfoBase {
 public:
  static CsvRowPtr getRecord(const CsvKey& index) { return CsvManager::Instance().rankRoomCsv().getRecord(index); }
};

}  // namespace game
