/*
 * Turns a map id and picture numbers into the paths and texture names SceneMap loads.
 */
#include "battle/screens/SceneMapInfo.h"

#include "shell/config/UrlManager.h"

namespace game {

// The default gives main names 2, 2, 3 and second names 3, 3, 4, of which the first pair, 2 and 3,
// is loaded.
SceneMapInfo::SceneMapInfo(int32_t id) : mapId(id) { setMapSuffix({2, 2, 3}); }

void SceneMapInfo::setMapSuffix(const std::vector<int32_t>& suffix) {
  filePathArr.clear();
  filePathArr1.clear();
  fileNameArr.clear();
  fileNameArr1.clear();
  const std::string folder = std::to_string(mapId);
  for (int32_t n : suffix) {
    filePathArr.push_back(UrlManager::getMapUrl(folder, std::to_string(n)));
    filePathArr1.push_back(UrlManager::getMapUrl(folder, std::to_string(n + 1)));
    fileNameArr.push_back(std::to_string(n));
    fileNameArr1.push_back(std::to_string(n + 1));
  }
}

// SceneMap calls this on the object it was given, so a shared one is emptied for its other holders
// too. setMapSuffix refills the file lists but not the positions.
void SceneMapInfo::dispose() {
  mapPosArr.clear();
  mapPosArr1.clear();
  filePathArr.clear();
  filePathArr1.clear();
  fileNameArr.clear();
  fileNameArr1.clear();
}

}  // namespace game
