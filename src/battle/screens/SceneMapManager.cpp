/*
 * Creates battle maps and starts their scrolls, shortening the scroll time to suit the battle's
 * speed level.
 */
#include "battle/screens/SceneMapManager.h"

#include "battle/BattleSceneModel.h"
#include "battle/screens/SceneMap.h"
#include "platform/core/Singleton.h"
#include "session/models/ModenManager.h"

namespace game {

SceneMapManager& SceneMapManager::getInstance() { return platform::Singleton<SceneMapManager>::getInstance(); }

std::shared_ptr<SceneMap> SceneMapManager::getMapByBarrierId(int32_t mapId, std::function<void()> complete) {
  return getMapByMapInfo(std::make_shared<SceneMapInfo>(mapId), std::move(complete));
}

std::shared_ptr<SceneMap> SceneMapManager::getMapByMapInfo(std::shared_ptr<SceneMapInfo> mapInfo,
                                                           std::function<void()> complete) {
  auto map = std::make_shared<SceneMap>(std::move(mapInfo));
  // When the textures are already held, complete runs inside this call, before the caller has
  // received the map, so it must not rely on the returned pointer.
  if (complete) map->setIsComplete(std::move(complete));
  return map;
}

// Levels 2 and 3 speed the scroll up by less than their number; from 4 on the factor is the level
// itself.
double SceneMapManager::speedFactor(int32_t level) {
  switch (level) {
    case 1:
      return 1;
    case 2:
      return 1.4;
    case 3:
      return 1.8;
    default:
      // A level of 0 or below would stretch the scroll without end.
      return level > 0 ? level : 1;
  }
}

void SceneMapManager::moveMap(SceneMap* map, int32_t srcX, int32_t desX, double speed, int32_t curBarrier,
                              std::function<void()> callback) {
  // Without a map the callback is not run either.
  if (!map) return;
  const int32_t level = ModenManager::getInstance().initBattleSceneModel().getCurSpeedMultiple();
  // The level is read once, at the start: 2.8 seconds at level 2 become 2, and 1.8 seconds at
  // level 3 become 1.
  map->move(srcX, desX, speed / speedFactor(level), curBarrier, std::move(callback));
}

}  // namespace game
