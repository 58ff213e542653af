/*
 * Works out gold prices from the parameters of named coefficient rows. The price methods fetch
 * their row through need(), which logs a missing one, and then return 0.
 */
#include "tables/managers/CoefManager.h"

#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "tables/info/CoefInfo.h"

namespace game {

CoefManager& CoefManager::getInstance() { return platform::Singleton<CoefManager>::getInstance(); }

CsvRowPtr CoefManager::getCoefInfoById(const CsvKey& id) { return CoefInfo::getRecord(id); }

CsvRowPtr CoefManager::need(const char* name) {
  CsvRowPtr row = CoefInfo::getRecord(name);
  if (!row) platform::log::warn("coef: no row \"{}\", price reads 0", name);
  return row;
}

int32_t CoefManager::getReliveGold(double level) {
  CsvRowPtr row = need("CardReliveGold");
  if (!row) return 0;
  // Quadratic in the level: parameters 2, 10 and 5 at level 3 give 18 + 30 + 5 = 53.
  return csv::toInt32(row->getNumber("Csv_Param1") * level * level + row->getNumber("Csv_Param2") * level +
                      row->getNumber("Csv_Param3"));
}

int32_t CoefManager::getCardDevourGold(double exp) {
  CsvRowPtr row = need("CardDevourGold");
  if (!row) return 0;
  // Param1 is the price per 10000 experience: 500 with 30000 experience costs 1500.
  return csv::toInt32(row->getNumber("Csv_Param1") * exp / 10000);
}

int32_t CoefManager::getCardBuffSkillLearnGold() {
  CsvRowPtr row = need("CardStudyBuffSkillGold");
  if (!row) return 0;
  return csv::toInt32(row->getNumber("Csv_Param1"));
}

}  // namespace game
