/*
 * Looks up tower floors through TowerInfo, and picks a floor's enemy card by splitting its monster
 * group text and reading the chosen id from the card table.
 */
#include "tables/managers/TowerManager.h"

#include <algorithm>

#include "platform/core/Singleton.h"
#include "tables/info/TowerInfo.h"

namespace game {

TowerManager& TowerManager::getInstance() { return platform::Singleton<TowerManager>::getInstance(); }

CsvRowPtr TowerManager::getTowerInfoById(const CsvKey& id) { return TowerInfo::getRecord(id); }

CsvRowPtr TowerManager::getCardById(const CsvKey& id) {
  CsvRowPtr floor = getTowerInfoById(id);
  if (!floor) return nullptr;
  std::string group = floor->getString("Csv_MonsterGroup1");
  if (group.empty()) return nullptr;
  TextList ids = csv::splitPipe(group);
  // Ids are compared as text, so "101|20|3" sorts to 101, 20, 3 and card 3 is taken.
  std::sort(ids.begin(), ids.end());
  return CsvManager::Instance().cardCsv().getRecord(csv::toInt32(csv::textToNumber(ids.back())));
}

}  // namespace game
