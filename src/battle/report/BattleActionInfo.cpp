#include "battle/report/BattleActionInfo.h"

#include "battle/report/BattlePos.h"
#include "session/net/Order.h"

namespace game {

void BattleActionInfo::setCommon_SrcPos(int32_t pos) { srcPos_ = BattlePos::swapLeftRight(isLeft, pos); }
void BattleActionInfo::setSkill_DesPos(int32_t pos) { desPos_ = BattlePos::swapLeftRight(isLeft, pos); }

void BattleActionInfo::readFields(Order& body) {
  switch (Common_Type) {
    case MsgKey::BattleAction_Skill:
      setCommon_SrcPos(body.readByte());
      Skill_Id = body.readInt();
      break;
    case MsgKey::BattleAction_Dodge:
    case MsgKey::BattleAction_Death:
      setCommon_SrcPos(body.readByte());
      break;
    case MsgKey::BattleAction_Damage:
      setCommon_SrcPos(body.readByte());
      Common_Hp = body.readInt();
      Common_Flags = body.readInt();
      break;
    case MsgKey::BattleAction_Bout:
      Bout_Cnt = body.readByte();
      break;
    case MsgKey::BattleAction_AddBuff:
    case MsgKey::BattleAction_RemoveBuff:
      setCommon_SrcPos(body.readByte());
      Buff_Id = body.readInt();
      break;
    case MsgKey::BattleAction_SuckHp:
    case MsgKey::BattleAction_Revive:
      setCommon_SrcPos(body.readByte());
      Common_Hp = body.readInt();
      break;
    case MsgKey::BattleAction_Rebound:
      setCommon_SrcPos(body.readByte());
      setSkill_DesPos(body.readByte());
      Common_Hp = body.readInt();
      break;
    case MsgKey::BattleAction_DropCard:
      setCommon_SrcPos(body.readByte());
      DropCard_Id = body.readInt();
      break;
    case MsgKey::BattleAction_DropItem:
      setCommon_SrcPos(body.readByte());
      DropItem_Type = body.readByte();
      DropItem_Id = body.readInt();
      break;
    case MsgKey::BattleAction_DropEquip:
      setCommon_SrcPos(body.readByte());
      DropEquip_Id = body.readInt();
      break;
    case MsgKey::BattleAction_AddFury:
      setCommon_SrcPos(body.readByte());
      Goddess_Fury = body.readShort();
      break;
    default:
      break;
  }
}

}  // namespace game
