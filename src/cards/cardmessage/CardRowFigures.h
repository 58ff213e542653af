#pragma once
#include <algorithm>
#include <cstdint>

#include "tables/csv/CsvRow.h"

namespace game {

// A card row's own figures at its table level: the physical base plus the level times the larger of the physical
// and spell growth (hundredths per level), cut to whole numbers; HP from its own base and growth.
struct CardRowFigures {
  static constexpr double ATTACK_SCALE = 10000;
  static constexpr double DEFENSE_SCALE = 10000;
  static constexpr double HP_SCALE = 60000;

  int64_t attack = 0;
  int64_t defense = 0;
  int64_t hp = 0;

  static CardRowFigures of(const CsvRow& row) {
    const double level = row.getNumber("Csv_Level");
    auto grown = [&](const char* base, const char* grow1, const char* grow2) {
      const double grow = grow2 ? std::max(row.getNumber(grow1), row.getNumber(grow2)) : row.getNumber(grow1);
      return static_cast<int64_t>(level * grow / 100 + row.getNumber(base));
    };
    return {grown("Csv_PhysicalAttack", "Csv_GrowPhysicalAttack", "Csv_GrowSpellAttack"),
            grown("Csv_PhysicalDefense", "Csv_GrowPhysicalDefense", "Csv_GrowSpellDefense"),
            grown("Csv_MaxHP", "Csv_GrowMaxHP", nullptr)};
  }
};

}  // namespace game
