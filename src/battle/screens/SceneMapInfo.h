#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace game {

// Which pictures a battle map uses and where they stand for each wave. A map's pictures are the numbered files
// of its folder; only the first number of mapSuffix is used: the main picture n and the second picture n + 1.
class SceneMapInfo {
 public:
  explicit SceneMapInfo(int32_t id = 0);

  int32_t mapId = 0;
  std::vector<int32_t> mapPosArr{-222, 959, 2140};
  std::vector<int32_t> mapPosArr1{369, 1550, 2731};
  std::vector<std::string> filePathArr, filePathArr1;
  std::vector<std::string> fileNameArr, fileNameArr1;

  // Fills the file lists from the numbers, with the paths of mapId's folder as it is now.
  void setMapSuffix(const std::vector<int32_t>& suffix);
  void dispose();
};

}  // namespace game
