#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace game {

// One ladder fight of the player (547).
struct RecordInfo {
  int32_t actorId = 0;   // the opponent
  int32_t time = 0;      // seconds since the fight
  int32_t isAttack = 0;  // 1: the player attacked
  int32_t myOrder = 0;
  int32_t destOrder = 0;
  std::string destName;
  int32_t result = 0;  // 1: the player won
  int32_t reportId = 0;
};

using RecordInfoPtr = std::shared_ptr<RecordInfo>;

}  // namespace game
