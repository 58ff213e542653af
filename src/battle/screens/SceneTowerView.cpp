/*
 * Chooses the tower map from the table row of the floor that the towerNextLevel hook reports, and
 * asks for the tower's bout kind.
 */
#include "battle/screens/SceneTowerView.h"

#include "battle/BattleHooks.h"
#include "battle/BattleSceneModel.h"
#include "battle/screens/SceneMapManager.h"
#include "platform/core/Log.h"
#include "tables/info/TowerInfo.h"

namespace game {

namespace {
constexpr int32_t kFallbackMap = 1000;
}

std::shared_ptr<SceneMap> SceneTowerView::initSceneMap(std::function<void()> complete) {
  // An unset hook means floor 1; a floor without a row falls back to map 1000 after a warning.
  const auto& next = BattleHooks::instance().towerNextLevel;
  const int32_t floor = next ? next() : 1;
  auto row = TowerInfo::getRecord(floor);
  if (!row) platform::log::warn("tower floor {} has no row; map {}", floor, kFallbackMap);
  return _mapMan.getMapByBarrierId(row ? row->getInt32("Csv_MapId") : kFallbackMap, std::move(complete));
}

int32_t SceneTowerView::initSceneUI() const { return BattleSceneModel::TOWER_BOUT; }

}  // namespace game
