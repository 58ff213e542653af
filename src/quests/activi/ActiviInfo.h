#pragma once
#include <cstdint>

namespace game {

// Servers opened before this time (2013-12-06 00:00:00 UTC) have no ranking seasons 2 and 3.
struct ActiviInfo {
  static constexpr int64_t NEW_OPENSYSTEM_TIME = 1386288000;
};

}  // namespace game
