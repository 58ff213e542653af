/*
 * Supplies the layer list with the possible drops of a layer and sends the request to reset one.
 * getDropList goes from the layer's floors to their monsters and on to each monster's drop
 * columns, reading the tower type from the shared model, so its result depends on the tower
 * selected at the time.
 */
#include "campaign/tower/TowerListCtrl.h"

#include <algorithm>
#include <string>

#include "campaign/ProtocalTowerInfo.h"
#include "campaign/TowerModel.h"
#include "cards/CardPartModen.h"
#include "platform/core/Singleton.h"
#include "session/models/ModenManager.h"
#include "shell/screens/ScreenManager.h"
#include "tables/csv/CsvValue.h"
#include "tables/managers/TowerManager.h"

namespace game {

namespace {

// Turns a cell such as "3|7" into {3, 7}; an empty cell gives no ids.
std::vector<int32_t> idsOf(const std::string& text) {
  std::vector<int32_t> out;
  if (text.empty()) return out;
  for (const auto& part : csv::splitPipe(text)) out.push_back(csv::toInt32(csv::textToNumber(part)));
  return out;
}

}  // namespace

TowerListCtrl& TowerListCtrl::getInstance() { return platform::Singleton<TowerListCtrl>::getInstance(); }

TowerListCtrl::TowerListCtrl() { m_moduleName = ScreenManager::TOWER_LIST; }

TowerModel& TowerListCtrl::model() const { return ModenManager::getInstance().initTowerModel(); }

void TowerListCtrl::openView(std::any) { AModuleCtrl::openView(); }

std::vector<TowerDrop> TowerListCtrl::getDropList(int32_t layer) const {
  std::vector<TowerDrop> list;
  // A purgatory layer has floors of its own, 1000 + (layer - 1) * 10 + floor.
  const bool purgatory = model().towerType == TowerModel::Tower_Dif;
  const int32_t floors = purgatory ? TowerModel::NUMBER_1 : TowerModel::NUMBER;
  // Floor ids run from first + 1 to first + floors: purgatory layer 2 has first = 1010 and covers
  // 1011 to 1020.
  const int32_t first = (purgatory ? 1000 : 0) + (layer - 1) * floors;
  auto add = [&list](int32_t id, int32_t type) {
    // Ids up to 10000 are not listed. Duplicates are judged by id alone, so an id found first as a
    // card keeps that type.
    if (id <= 10000) return;
    if (std::any_of(list.begin(), list.end(), [id](const TowerDrop& d) { return d.itemId == id; })) return;
    list.push_back({id, type});
  };
  for (int32_t f = 1; f <= floors; ++f) {
    const CsvRowPtr floor = TowerManager::getInstance().getTowerInfoById(first + f);
    if (!floor) continue;
    std::vector<int32_t> monsters;
    // Repeated monsters are skipped within one floor only; repeats across floors are caught by
    // add.
    for (int32_t id : idsOf(floor->getString("Csv_MonsterGroup3")))
      if (id != 0 && std::find(monsters.begin(), monsters.end(), id) == monsters.end()) monsters.push_back(id);
    for (int32_t id : monsters) {
      const CsvRowPtr card = CardPartModen::getCardConfigById(id);
      if (!card) continue;
      // Card drops count only for cards of type 5, item drops for every monster found.
      if (card->getInt("Csv_Type") == 5)
        for (int32_t drop : idsOf(card->getString("Csv_CardDropInfo"))) add(drop, CARD_DROP);
      for (int32_t drop : idsOf(card->getString("Csv_ItemDropInfo"))) add(drop, ITEM_DROP);
    }
  }
  return list;
}

void TowerListCtrl::resetlayer(int32_t layer) {
  auto& m = model();
  // Stored before the request goes out, so it holds the floor count as it stood before the reset.
  m.preRestLevel = m.getCurrenBarrier();
  ProtocalTowerInfo::getInstance().resetLayer(layer, m.towerType);
}

}  // namespace game
