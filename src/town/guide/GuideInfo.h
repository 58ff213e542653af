#pragma once
#include <cstdint>
#include <map>
#include <memory>

#include "platform/codec/Json.h"

namespace game {

// The guide ids, with the thresholds and priorities that open them.
struct GuideIDs {
  static constexpr int32_t ID_FIRSTFIGHT = 1;
  static constexpr int32_t ID_DEPLOY = 2;
  static constexpr int32_t ID_STRENGTH = 3;
  static constexpr int32_t ID_TOWER = 4;
  static constexpr int32_t ID_BADGE = 5;
  static constexpr int32_t ID_SELTEAM = 6;
  static constexpr int32_t ID_FULLWAR = 7;
  static constexpr int32_t ID_FIRSTPAY = 8;
  static constexpr int32_t ID_GIVECARD = 9;
  static constexpr int32_t ID_LIMITTIMEGIFT = 10;
  static constexpr int32_t ID_LIMITNUMGIFT = 11;
  static constexpr int32_t ID_GODEGG = 12;
  static constexpr int32_t ID_ADVANCE = 13;
  static constexpr int32_t ID_QUEST = 14;
  static constexpr int32_t ID_ADVANCE2 = 15;
  static constexpr int32_t ID_STRENGTH2 = 16;

  static constexpr int32_t ID_TOWER_NEED_BARRIER = 9;
  static constexpr int32_t ID_BADGE_NEED_COUNT = 10;
  static constexpr int32_t ID_FIRSTPAY_NEED_LV = 11;
  static constexpr int32_t ID_GIVECARD_NEED_LV = 12;
  static constexpr int32_t ID_LIMITTIMEGIFT_NEED_LV = 13;
  static constexpr int32_t ID_LIMITNUMGIFT_NEED_LV = 14;

  static constexpr int32_t ID_QUEST_PRIORITY = -3;
  static constexpr int32_t ID_ADVANCE2_PRIORITY = -2;
  static constexpr int32_t ID_STRENGTH2_PRIORITY = -1;
};

// The codes with which screens report tutorial events.
struct GuideTrigger {
  static constexpr int32_t TOUCH_GUIDE = 1;
  static constexpr int32_t PICK_BOX = 2;
  static constexpr int32_t SKIP_GUIDE = 3;
  static constexpr int32_t TEAM_SELECT = 4;
  static constexpr int32_t STRENGTH_CARD = 5;
  static constexpr int32_t BADGESHOP_BUY = 6;
  static constexpr int32_t GODEGG = 7;
  static constexpr int32_t ADVANCE = 8;
};

// The guide table, built into the program. A row is an object with its "Type" and the parameters its step
// reads; rows are shared, so an entry opened without parameters sees what a step writes on its row.
class GuideInfo {
 public:
  using Row = std::shared_ptr<platform::codec::Json>;

  static GuideInfo& getInstance();
  GuideInfo();

  // The row of an id, or nullptr.
  Row getGuide(int32_t id) const;

 private:
  std::map<int32_t, Row> rows_;
};

}  // namespace game
