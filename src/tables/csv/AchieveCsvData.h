#pragma once
#include "tables/csv/CsvData.h"

namespace game {

// "quest": a plain table under a class of its own.
class AchieveCsvData : public CsvData {
 public:
  using CsvData::CsvData;
};

}  // namespace game
