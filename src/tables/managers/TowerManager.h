#pragma once
#include "tables/csv/CsvData.h"

namespace game {

// Tower floors and the enemy card shown for a floor.
class TowerManager {
 public:
  static TowerManager& getInstance();

  CsvRowPtr getTowerInfoById(const CsvKey& id);
  // The card row of the last id of the floor's first monster group in text order ("9" after "10").
  CsvRowPtr getCardById(const CsvKey& id);
};

}  // namespace game
