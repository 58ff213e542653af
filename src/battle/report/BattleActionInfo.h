#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "battle/report/BattlePos.h"
#include "session/net/MsgKey.h"

namespace game {

// One record of a report's action stream. Positions are kept as seen from the left: the record takes the
// report's side flag first, and setting a position mirrors it when the player defended.
// Its type is one of MsgKey's BattleAction_ kinds.
class BattleActionInfo {
 public:
  static constexpr int32_t ACTION_DAMAGE_COMMON = 0;
  static constexpr int32_t ACTION_DAMAGE_KNOCKING = 1;
  static constexpr int32_t ACTION_DAMAGE_BOUT = 2;

  // As wide as the wire sends them (type, bout count, drop kind and positions a byte, the fury two), so a
  // long report's array stays small.
  int32_t Common_Hp = 0;
  int32_t Common_Flags = 0;
  int32_t Skill_Id = 0;
  int32_t Buff_Id = 0;
  int32_t DropCard_Id = 0;
  int32_t DropItem_Id = 0;
  int32_t DropEquip_Id = 0;
  int16_t Goddess_Fury = 0;
  int8_t Common_Type = 0;
  int8_t Bout_Cnt = 0;
  int8_t DropItem_Type = -1;
  int8_t isLeft = 0;

 private:
  int8_t srcPos_ = -1;
  int8_t desPos_ = 0;

 public:
  int32_t Common_SrcPos() const { return srcPos_; }
  int32_t Skill_DesPos() const { return desPos_; }
  void setCommon_SrcPos(int32_t pos) { srcPos_ = static_cast<int8_t>(BattlePos::swapLeftRight(isLeft, pos)); }
  void setSkill_DesPos(int32_t pos) { desPos_ = static_cast<int8_t>(BattlePos::swapLeftRight(isLeft, pos)); }

  // Bytes that follow the type byte in a record of this type; an unknown type has none.
  static constexpr size_t fieldBytes(int32_t type) {
    return type >= 0 && static_cast<size_t>(type) < kFieldBytes.size() ? kFieldBytes[static_cast<size_t>(type)] : 0;
  }
  // Reads the fields of Common_Type (already set, as isLeft) from p, which the caller has checked holds
  // fieldBytes(Common_Type) bytes. kMirror is isLeft == 1, a template argument so the stream's loop carries no
  // test of it.
  template <bool kMirror>
  void readFields(const uint8_t* p);
  // All fields as they stand, positions not mirrored again.
  void clone(const BattleActionInfo& other) { *this = other; }

 private:
  // By type, from BattleAction_Unknow to BattleAction_AddFury; static so no read rebuilds it on the stack.
  static constexpr std::array<uint8_t, 15> kFieldBytes{0, 5, 1, 9, 1, 1, 5, 5, 5, 6, 5, 5, 6, 5, 3};
};

namespace reportbytes {
// Bodies are little-endian; the compiler folds these into single loads.
inline int8_t le8(const uint8_t* p) { return static_cast<int8_t>(p[0]); }
inline int16_t le16(const uint8_t* p) { return static_cast<int16_t>(static_cast<uint16_t>(p[0] | p[1] << 8)); }
inline int32_t le32(const uint8_t* p) {
  return static_cast<int32_t>(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
}
// A position byte as seen from the left when the report was sent from the right: one load, no branches.
inline constexpr std::array<int8_t, 256> kMirrored = [] {
  std::array<int8_t, 256> t{};
  for (int b = 0; b < 256; ++b)
    t[static_cast<size_t>(b)] = static_cast<int8_t>(BattlePos::swapLeftRight(1, static_cast<int8_t>(b)));
  return t;
}();
}  // namespace reportbytes

template <bool kMirror>
inline void BattleActionInfo::readFields(const uint8_t* p) {
  using reportbytes::le16;
  using reportbytes::le32;
  using reportbytes::le8;
  auto pos = [](const uint8_t* b) { return kMirror ? reportbytes::kMirrored[*b] : le8(b); };
  switch (Common_Type) {
    case MsgKey::BattleAction_Skill:
      srcPos_ = pos(p);
      Skill_Id = le32(p + 1);
      break;
    case MsgKey::BattleAction_Dodge:
    case MsgKey::BattleAction_Death:
      srcPos_ = pos(p);
      break;
    case MsgKey::BattleAction_Damage:
      srcPos_ = pos(p);
      Common_Hp = le32(p + 1);
      Common_Flags = le32(p + 5);
      break;
    case MsgKey::BattleAction_Bout:
      Bout_Cnt = le8(p);
      break;
    case MsgKey::BattleAction_AddBuff:
    case MsgKey::BattleAction_RemoveBuff:
      srcPos_ = pos(p);
      Buff_Id = le32(p + 1);
      break;
    case MsgKey::BattleAction_SuckHp:
    case MsgKey::BattleAction_Revive:
      srcPos_ = pos(p);
      Common_Hp = le32(p + 1);
      break;
    case MsgKey::BattleAction_Rebound:
      srcPos_ = pos(p);
      desPos_ = pos(p + 1);
      Common_Hp = le32(p + 2);
      break;
    case MsgKey::BattleAction_DropCard:
      srcPos_ = pos(p);
      DropCard_Id = le32(p + 1);
      break;
    case MsgKey::BattleAction_DropItem:
      srcPos_ = pos(p);
      DropItem_Type = le8(p + 1);
      DropItem_Id = le32(p + 2);
      break;
    case MsgKey::BattleAction_DropEquip:
      srcPos_ = pos(p);
      DropEquip_Id = le32(p + 1);
      break;
    case MsgKey::BattleAction_AddFury:
      srcPos_ = pos(p);
      Goddess_Fury = le16(p + 1);
      break;
    default:
      break;
  }
}

}  // namespace game
