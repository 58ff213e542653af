#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace game {

// One opponent row (864, 870), or the player's own row in a division.
struct QualifyTargetData {
  int32_t worldId = 0;
  int32_t serverId = 0;
  int32_t actorId = 0;
  int32_t cardId = 0;
  std::string name;
  int32_t level = 0;
  int32_t order = 0;
  int32_t score = 0;
  int32_t flag = 0;
};

// One row of a division board (866).
struct QualifyRankData {
  int32_t ranking = 0;
  int32_t actorId = 0;
  int32_t serverId = 0;
  int32_t cardId = 0;
  int32_t level = 0;
  std::string Name;
  int32_t winNum = 0;
  int32_t loseNum = 0;
  int32_t score = 0;
  int32_t stayTime = 0;
};

// One of the player's fight records (863).
struct QualifyRecordData {
  int32_t reportId = 0;
  int32_t time = 0;
  std::string targetName;
  int32_t targetServerId = 0;
  int32_t score = 0;
  int32_t result = 0;
  int32_t targetOrder = 0;
  int32_t area = 0;
};

using QualifyTargetPtr = std::shared_ptr<QualifyTargetData>;
using QualifyTargetList = std::vector<QualifyTargetPtr>;
using QualifyRankPtr = std::shared_ptr<QualifyRankData>;
using QualifyRankList = std::vector<QualifyRankPtr>;

}  // namespace game
