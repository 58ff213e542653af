#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "battle/screens/SceneMapInfo.h"

namespace game {

class SceneMap;

// Builds battle maps and starts their scrolls at the duration the battle speed gives.
class SceneMapManager {
 public:
  static SceneMapManager& getInstance();

  // A three-wave map of that folder with the default description.
  std::shared_ptr<SceneMap> getMapByBarrierId(int32_t mapId, std::function<void()> complete);
  std::shared_ptr<SceneMap> getMapByMapInfo(std::shared_ptr<SceneMapInfo> mapInfo, std::function<void()> complete = {});
  // speed is the duration at speed level 1; levels 2 and 3 divide it by 1.4 and 1.8, other levels by themselves.
  void moveMap(SceneMap* map, int32_t srcX, int32_t desX, double speed, int32_t curBarrier,
               std::function<void()> callback = {});
  static double speedFactor(int32_t level);
};

}  // namespace game
