#include "battle/report/BattleActionInfo.h"

#include <string>

#include "battle/report/BattlePos.h"
#include "session/net/Order.h"

namespace game {

namespace {
// Bodies are little-endian; the compiler folds these into single loads.
int32_t le8(const uint8_t* p) { return static_cast<int8_t>(p[0]); }
int32_t le16(const uint8_t* p) { return static_cast<int16_t>(static_cast<uint16_t>(p[0] | p[1] << 8)); }
int32_t le32(const uint8_t* p) {
  return static_cast<int32_t>(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
}
}  // namespace

void BattleActionInfo::setCommon_SrcPos(int32_t pos) { srcPos_ = BattlePos::swapLeftRight(isLeft, pos); }
void BattleActionInfo::setSkill_DesPos(int32_t pos) { desPos_ = BattlePos::swapLeftRight(isLeft, pos); }

void BattleActionInfo::readFields(Order& body) {
  const size_t n = fieldBytes(Common_Type);
  if (body.bytesAvailable() < n)
    throw platform::EofError("action record of type " + std::to_string(Common_Type) + " passes the end of the body");
  readFields(body.data() + body.position());
  body.setPosition(body.position() + n);
}

void BattleActionInfo::readFields(const uint8_t* p) {
  switch (Common_Type) {
    case MsgKey::BattleAction_Skill:
      setCommon_SrcPos(le8(p));
      Skill_Id = le32(p + 1);
      break;
    case MsgKey::BattleAction_Dodge:
    case MsgKey::BattleAction_Death:
      setCommon_SrcPos(le8(p));
      break;
    case MsgKey::BattleAction_Damage:
      setCommon_SrcPos(le8(p));
      Common_Hp = le32(p + 1);
      Common_Flags = le32(p + 5);
      break;
    case MsgKey::BattleAction_Bout:
      Bout_Cnt = le8(p);
      break;
    case MsgKey::BattleAction_AddBuff:
    case MsgKey::BattleAction_RemoveBuff:
      setCommon_SrcPos(le8(p));
      Buff_Id = le32(p + 1);
      break;
    case MsgKey::BattleAction_SuckHp:
    case MsgKey::BattleAction_Revive:
      setCommon_SrcPos(le8(p));
      Common_Hp = le32(p + 1);
      break;
    case MsgKey::BattleAction_Rebound:
      setCommon_SrcPos(le8(p));
      setSkill_DesPos(le8(p + 1));
      Common_Hp = le32(p + 2);
      break;
    case MsgKey::BattleAction_DropCard:
      setCommon_SrcPos(le8(p));
      DropCard_Id = le32(p + 1);
      break;
    case MsgKey::BattleAction_DropItem:
      setCommon_SrcPos(le8(p));
      DropItem_Type = le8(p + 1);
      DropItem_Id = le32(p + 2);
      break;
    case MsgKey::BattleAction_DropEquip:
      setCommon_SrcPos(le8(p));
      DropEquip_Id = le32(p + 1);
      break;
    case MsgKey::BattleAction_AddFury:
      setCommon_SrcPos(le8(p));
      Goddess_Fury = le16(p + 1);
      break;
    default:
      break;
  }
}

}  // namespace game
