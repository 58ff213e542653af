#pragma once
#include <cstdint>

#include "tables/csv/CsvData.h"

namespace game {

// Prices that grow with level or amount, from the named rows of "coef" (columns Param1 to Param4).
class CoefManager {
 public:
  static CoefManager& getInstance();

  // Gold to revive a fallen card of that level during a battle.
  int32_t getReliveGold(double level);
  // Gold that feeding cards costs for the total experience they add.
  int32_t getCardDevourGold(double exp);
  // Gold to re-roll a card's buff skill.
  int32_t getCardBuffSkillLearnGold();
  CsvRowPtr getCoefInfoById(const CsvKey& id);

 private:
  CsvRowPtr need(const char* name);
};

}  // namespace game
