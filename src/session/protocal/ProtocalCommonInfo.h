#pragma once
#include <cstdint>

#include "session/net/IProtocal.h"

namespace game {

// The server's general pushes: activity states (118), the server's opening time (90) and its combine time (635).
class ProtocalCommonInfo : public IProtocal {
 public:
  static constexpr int32_t ACTIVITY_WORLD_BOSS = 1;
  // The camp war of the home server (kind 0); 6 is the cross-server one (kind 1).
  static constexpr int32_t ACTIVITY_HOME_CAMP_WAR = 2;
  static constexpr int32_t ACTIVITY_BURN_BOSS = 5;
  static constexpr int32_t ACTIVITY_CAMP_WAR = 6;

  static ProtocalCommonInfo& getInstance();
  void init(MsgMap& map) override;

  // Seconds, as message 90 gives it.
  int32_t openTime = 0;
  // Seconds; 0 until message 635 arrives.
  int32_t combineTime = 0;
  // Whole days since the server opened, by the server clock; 0 before message 90.
  int32_t serverOpenDays() const;

  void backActivityState(Order& body);
  void backServerOpenTime(Order& body);
  void backCombineTime(Order& body);
};

}  // namespace game
