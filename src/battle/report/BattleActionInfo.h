#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "session/net/MsgKey.h"

namespace game {

class Order;

// One record of a report's action stream. Positions are kept as seen from the left: the record takes the
// report's side flag first, and setting a position mirrors it when the player defended.
// Its type is one of MsgKey's BattleAction_ kinds.
class BattleActionInfo {
 public:
  static constexpr int32_t ACTION_DAMAGE_COMMON = 0;
  static constexpr int32_t ACTION_DAMAGE_KNOCKING = 1;
  static constexpr int32_t ACTION_DAMAGE_BOUT = 2;

  int32_t Common_Type = 0;
  int32_t Common_Hp = 0;
  int32_t Common_Flags = 0;
  int32_t Skill_Id = 0;
  int32_t Bout_Cnt = 0;
  int32_t Buff_Id = 0;
  int32_t DropItem_Type = -1;
  int32_t DropCard_Id = 0;
  int32_t DropItem_Id = 0;
  int32_t DropEquip_Id = 0;
  int32_t Goddess_Fury = 0;
  int32_t isLeft = 0;

  int32_t Common_SrcPos() const { return srcPos_; }
  int32_t Skill_DesPos() const { return desPos_; }
  void setCommon_SrcPos(int32_t pos);
  void setSkill_DesPos(int32_t pos);

  // Bytes that follow the type byte in a record of this type; an unknown type has none.
  static size_t fieldBytes(int32_t type) {
    return type >= 0 && static_cast<size_t>(type) < kFieldBytes.size() ? kFieldBytes[static_cast<size_t>(type)] : 0;
  }
  // Reads the fields of Common_Type (already set, as isLeft); a body too short for them throws and keeps
  // its position.
  void readFields(Order& body);
  // The same from p, which the caller has checked holds fieldBytes(Common_Type) bytes.
  void readFields(const uint8_t* p);
  // All fields as they stand, positions not mirrored again.
  void clone(const BattleActionInfo& other) { *this = other; }

 private:
  // By type, from BattleAction_Unknow to BattleAction_AddFury; static so no read rebuilds it on the stack.
  static constexpr std::array<uint8_t, 15> kFieldBytes{0, 5, 1, 9, 1, 1, 5, 5, 5, 6, 5, 5, 6, 5, 3};
  int32_t srcPos_ = -1;
  int32_t desPos_ = 0;
};

}  // namespace game
