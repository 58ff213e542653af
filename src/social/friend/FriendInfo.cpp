/*
 * Decodes three binary forms of a player record into one structure, sharing the readers for the
 * name, card, equipment and tail. Fields carry no tags, so the order of the read calls is the
 * format itself and must not change. Each form ends in finish(), which needs the card id, the
 * equipment and the actor id in place. A record cut short throws midway: fields read so far stay
 * changed and finish() does not run.
 */
#include "social/friend/FriendInfo.h"

#include <algorithm>

#include "cards/ProtocalCardInfo.h"
#include "session/net/Order.h"
#include "session/protocal/ProtocalLoginState.h"
#include "tables/utils/Utils.h"

namespace game {

namespace {

constexpr int32_t kRushQuality = 16;
constexpr int32_t kEquipSlots = 6;

// A fixed name field: the text up to the first zero byte; the whole field is consumed.
std::string readName(Order& order) {
  const auto raw = order.readRaw(FriendInfo::NAME_BYTES);
  // Without a zero byte all 64 bytes become the name.
  const auto end = std::find(raw.begin(), raw.end(), uint8_t{0});
  return std::string(raw.begin(), end);
}

}  // namespace

FriendInfo::FriendInfo() {
  Friend_Type = TYPE_FRIEND;
  Common_Card = std::make_shared<Card>();
}

// Both records then point to the same Card, so a later change to it shows in both. This record's
// own equipment list stays as it was, even though the shared card carries the other's equipment.
void FriendInfo::clone(const FriendInfo& other) {
  Common_ActorId = other.Common_ActorId;
  Common_ActorName = other.Common_ActorName;
  Common_Card = other.Common_Card;
  Friend_Type = other.Friend_Type;
  Common_ActorLevel = other.Common_ActorLevel;
  Common_FightPower = other.Common_FightPower;
  Common_LastLogin = other.Common_LastLogin;
  Common_WorldId = other.Common_WorldId;
  Common_Camp = other.Common_Camp;
  Common_Rank = other.Common_Rank;
  Friend_GroupFlags = other.Friend_GroupFlags;
  Friend_SendStamina = other.Friend_SendStamina;
  Friend_AcceptStamina = other.Friend_AcceptStamina;
  Friend_SendStaminaTime = other.Friend_SendStaminaTime;
  Friend_AcceptStaminaTime = other.Friend_AcceptStaminaTime;
  Friend_BattleTime = other.Friend_BattleTime;
}

// Fills the existing card in place, so a record that shares its card through clone() changes too.
void FriendInfo::readCard(Order& order) {
  auto& c = *Common_Card;
  c.Card_Id = static_cast<uint32_t>(order.readInt());
  c.Card_Guid = Utils::readerGuid(order);
  c.Card_BuffSkill = static_cast<uint32_t>(order.readShort());
  c.Card_CaptainSkill = static_cast<uint32_t>(order.readShort());
  c.Card_SkillLevel = order.readByte();
  c.Card_Level = order.readByte();
}

// Six slots of five four-byte values make the 120 bytes of EQUIP_BYTES.
void FriendInfo::readEquipment(Order& order) {
  Friend_Equip_Arr.clear();
  for (int32_t slot = 0; slot < kEquipSlots; ++slot) {
    const int32_t id = order.readInt();
    // The level feeds the stat growth, the recast value the card's stat sums.
    const int32_t level = order.readCount("equipment level");
    const int32_t attrType = order.readInt();
    const int32_t recastVal = order.readCount("recast value");
    const int32_t rushLevel = order.readInt();
    // An empty slot is dropped after its five values are read, which keeps the next slot aligned.
    // List positions are therefore not slot numbers: ids 7, 0, 9 put the third slot's item at
    // index 1.
    if (id == 0) continue;
    auto e = std::make_shared<EquipmentInfo>(id);
    e->level = level;
    e->attrType = attrType;  // before the value: the type decides the stat it raises
    e->setRecastVal(recastVal);
    e->rushLevel = rushLevel;
    Friend_Equip_Arr.push_back(std::move(e));
  }
}

void FriendInfo::readTail(Order& order) {
  order.readInt();  // the rush level, not used
  Common_Card->setCard_Server_Hp(order.readInt());
  Common_Card->setCard_Attack(order.readInt());
}

void FriendInfo::finish() {
  auto& c = *Common_Card;
  // The table row may be missing for an unknown card id, hence the null test before the quality is
  // read.
  c.pCsv = Card::getRecord(c.Card_Id);
  *c.Card_Equipment_Array = Friend_Equip_Arr;
  if (c.pCsv && c.pCsv->getInt32("Csv_Quality") == kRushQuality && ProtocalLoginState::getInstance().fromWorldId() == 0)
    ProtocalCardInfo::getInstance().getRushLevel(0, Common_ActorId);
}

// The parts add up to 252 bytes: 84 up to the rank, 18 for the card, 18 for flags, stamina and
// times, 120 for equipment and 12 for the tail. Friend_State is not set here.
void FriendInfo::readForFriendInfo(Order& order) {
  Common_ActorId = order.readInt();
  Common_ActorName = readName(order);
  Common_ActorLevel = order.readShort();
  Common_FightPower = order.readInt();
  Common_LastLogin = order.readInt();
  Common_WorldId = order.readInt();
  Common_Camp = order.readByte();
  Common_Rank = order.readByte();
  readCard(order);
  Friend_GroupFlags = order.readInt();
  Friend_SendStamina = order.readByte();
  Friend_AcceptStamina = order.readByte();
  Friend_SendStaminaTime = order.readInt();
  Friend_AcceptStaminaTime = order.readInt();
  Friend_BattleTime = order.readInt();
  readEquipment(order);
  readTail(order);
  finish();
}

void FriendInfo::readForAssistInfo(Order& order) {
  Common_ActorId = order.readInt();
  Common_ActorName = readName(order);
  Common_ActorLevel = order.readShort();
  Common_FightPower = order.readInt();
  readCard(order);
  readEquipment(order);
  readTail(order);
  Friend_Type = TYPE_RISK;
  finish();
}

// The record starts after the actor id, so the caller must set Common_ActorId beforehand; finish()
// may pass it on in the rush level request.
void FriendInfo::readForFindInfo(Order& order, int32_t state) {
  Common_ActorName = readName(order);
  Common_ActorLevel = order.readShort();
  Common_FightPower = order.readInt();
  Common_LastLogin = order.readInt();
  Common_WorldId = order.readInt();
  Common_Camp = order.readByte();
  Common_Rank = order.readByte();
  readCard(order);
  readEquipment(order);
  readTail(order);
  Friend_State = state;
  finish();
}

}  // namespace game
