#pragma once
#include "tables/csv/CsvData.h"

namespace game {

// Buff and buff-skill rows for the battle and the card screens.
class BuffMananger {
 public:
  static BuffMananger& getInstance();

  CsvRowPtr getBuffInfoById(const CsvKey& buffId);
  // The buff-skill row whose own id this is (not a buff id, despite the name).
  CsvRowPtr getBuffSkillInfoById(const CsvKey& buffId);
};

}  // namespace game
