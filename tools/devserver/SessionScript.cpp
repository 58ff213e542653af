/*
 * Translates between the server's records and the bytes of its messages. BodyReader takes client
 * bodies apart field by field, while the script functions build the server's messages, mostly from
 * a role and the pack. Cards and players travel as attribute blocks: putValue() picks the wire
 * type by attribute id, and the slot comes from that id. gameEntry() joins these builders into the
 * ordered sequence that brings a client into the game.
 */
#include "devserver/SessionScript.h"

#include <algorithm>
#include <map>

#include "devserver/CampaignWorld.h"
#include "devserver/CardWorld.h"
#include "devserver/EquipmentWorld.h"
#include "devserver/GrowthWorld.h"
#include "session/net/MsgKey.h"
#include "session/records/Attr.h"

namespace devserver {

using game::Attr;
using game::MsgKey;
using peer::Block;
using peer::Body;

namespace {

constexpr size_t kPlayerSlots = 65;  // id 0, then ids 33 to 96
constexpr size_t kCardSlots = 33;    // ids 0 to 32
constexpr int32_t kLeadership = 20;
constexpr int32_t kEntityCard = 1;
constexpr int32_t kEntityPlayer = 2;

// Closes the gap between id 0 and id 33: 33 goes to slot 1 and 96 to slot 64, the last one. Ids 1
// to 32 belong to cards and must not be passed, since they would give a slot out of range.
size_t playerSlot(int32_t attr) { return static_cast<size_t>(attr == Attr::Entity_Uid ? 0 : attr - 32); }

// Writes one attribute in the type its id has on the wire. String attributes use the text and
// ignore the number; the other types do the reverse. The number is 64 bits wide so that signed and
// unsigned 32-bit values both fit before they are narrowed.
void putValue(Block& block, size_t slot, int32_t attr, int64_t number, const std::string& text) {
  switch (Attr::wire(attr)) {
    case Attr::Wire::String:
      block.str(slot, text);
      break;
    case Attr::Wire::Uint:
      block.u32(slot, static_cast<uint32_t>(number));
      break;
    case Attr::Wire::Number:
      block.guid(slot, static_cast<int32_t>(number));
      break;
    case Attr::Wire::Int:
      block.i32(slot, static_cast<int32_t>(number));
      break;
  }
}

}  // namespace

bool BodyReader::i8(int32_t& out) {
  if (remaining() < 1) return false;
  // Sign-extended: 0xFF reads as -1, not 255.
  out = static_cast<int8_t>(body_[at_]);
  at_ += 1;
  return true;
}

bool BodyReader::i32(int32_t& out) {
  // A failed read leaves both the position and the output untouched, as in the other readers here.
  if (remaining() < 4) return false;
  uint32_t v = 0;
  // Little-endian, gathered from the highest byte down: 01 02 00 00 gives 0x0201, which is 513.
  for (int i = 3; i >= 0; --i) v = (v << 8) | body_[at_ + static_cast<size_t>(i)];
  out = static_cast<int32_t>(v);
  at_ += 4;
  return true;
}

bool BodyReader::text(std::string& out) {
  if (remaining() < 2) return false;
  size_t n = body_[at_] | (body_[at_ + 1] << 8);
  // The two length bytes are known to be there, so the subtraction cannot wrap below zero. A
  // length of 0 is refused like one that runs past the end.
  if (n == 0 || remaining() - 2 < n) return false;
  auto first = body_.begin() + static_cast<ptrdiff_t>(at_ + 2);
  auto end = first + static_cast<ptrdiff_t>(n);
  // The text ends at its first zero byte, but the position moves by the full length: a length of 4
  // with "abc" and a zero gives "abc" and moves on by 6.
  out.assign(first, std::find(first, end, uint8_t(0)));
  at_ += 2 + n;
  return true;
}

namespace script {

// The complete block of a card, for lists that introduce it; cardUpdate() covers changes to a card
// already sent.
Bytes cardBlock(const OwnedCard& card, const CardStats& stats) {
  std::map<int32_t, int64_t> v = {
      {Attr::Card_Id, card.cardId},
      {Attr::Card_Guid, card.guid},
      {Attr::Card_CaptainSkill, card.captainSkill},
      {Attr::Card_BuffSkill, card.buffSkill},
      {Attr::Card_SkillLevel, card.skillLevel},
      {Attr::Card_SkillExp, card.skillExp},
      {Attr::Card_Lock, cardworld::lockOf(card)},
      {Attr::Card_Level, card.level},
      {Attr::Card_Exp, card.exp},
      {Attr::Card_RushLevel, card.rushLevel},
      {Attr::Card_FightPower, script::cardFightPower(stats)},
      {Attr::Card_CurHP, stats.maxHp},
      {Attr::Card_MaxHP, stats.maxHp},
      {Attr::Card_PhysicalAttack, stats.physicalAttack},
      {Attr::Card_SpellAttack, stats.spellAttack},
      {Attr::Card_PhysicalDefense, stats.physicalDefense},
      {Attr::Card_SpellDefense, stats.spellDefense},
      {Attr::Card_Present, stats.present},
      {Attr::Card_Dodge, stats.dodge},
      {Attr::Card_Fatal, stats.fatal},
  };
  Block block(kCardSlots);
  block.uid(static_cast<uint32_t>(card.guid), kEntityCard);
  // Slot 0 already holds the uid. All other slots are written, with 0 for attributes the map does
  // not name.
  for (int32_t attr = 1; attr < static_cast<int32_t>(kCardSlots); ++attr) {
    auto it = v.find(attr);
    putValue(block, static_cast<size_t>(attr), attr, it == v.end() ? 0 : it->second, {});
  }
  return block.bytes();
}

// The pack's values for the card at its level and rush level, plus the hit points of worn
// equipment. Empty when the pack has no values for that combination, which callers must allow for.
std::optional<CardStats> cardStats(const Role& role, const OwnedCard& card, const PackData& pack) {
  auto stats = pack.statsAt(card.cardId, card.level, card.rushLevel);
  if (!stats) return std::nullopt;
  stats->maxHp += equipmentworld::wornHp(role, card.guid, pack);
  return stats;
}

Message cardUpdate(const Role& role, const OwnedCard& card, const PackData& pack) {
  Block block(kCardSlots);
  block.u32(Attr::Card_Id, static_cast<uint32_t>(card.cardId))
      .i32(Attr::Card_Level, card.level)
      .i32(Attr::Card_Exp, card.exp)
      .i32(Attr::Card_RushLevel, card.rushLevel);
  // Without stats the update still goes out, carrying the id, level, experience and rush level
  // alone.
  if (auto s = cardStats(role, card, pack))
    block.i32(Attr::Card_FightPower, cardFightPower(*s))
        .i32(Attr::Card_MaxHP, s->maxHp)
        .i32(Attr::Card_CurHP, s->maxHp)
        .i32(Attr::Card_PhysicalAttack, s->physicalAttack)
        .i32(Attr::Card_SpellAttack, s->spellAttack)
        .i32(Attr::Card_PhysicalDefense, s->physicalDefense)
        .i32(Attr::Card_SpellDefense, s->spellDefense)
        .i32(Attr::Card_Present, s->present)
        .i32(Attr::Card_Dodge, s->dodge)
        .i32(Attr::Card_Fatal, s->fatal);
  Body body;
  // The same three-number head as in playerUpdate(), with the card's guid in place of the actor
  // id.
  body.u32(kEntityCard).u32(static_cast<uint32_t>(card.guid)).u32(kEntityCard).raw(block.bytes());
  return {MsgKey::MsgId_Entity_UpdateEntity, body.bytes()};
}

int32_t leadership() { return kLeadership; }

int32_t cardFightPower(const CardStats& s) {
  // Only the larger attack counts, so 120 physical and 80 spell add 120. Hit points are multiplied
  // before the integer division to keep precision: 750 add 100, and 100 add 13.
  return std::max(s.physicalAttack, s.spellAttack) + s.physicalDefense + s.spellDefense + s.present + s.dodge +
         s.fatal + s.maxHp * 10 / 75;
}

Message handshake(int32_t seed, int32_t worldId, int32_t versionCode) {
  return {MsgKey::MsgId_Gateway_Handshake, Body().i32(seed).i32(worldId).i32(versionCode).bytes()};
}

Message switchState(int32_t state) { return {MsgKey::MsgId_Login_SwitchState, Body().i32(state).bytes()}; }

Message loginResponse(int32_t code, const std::string& text) {
  return {MsgKey::MsgId_Login_LoginResponse, Body().i32(code).str(text).bytes()};
}

Message timestamp(int32_t serverSeconds, int32_t clientSeconds) {
  return {MsgKey::MsgId_Login_Timestamp, Body().i32(serverSeconds).i32(clientSeconds).bytes()};
}

Message inviteCheck(bool valid) { return {MsgKey::MsgId_Login_CheckInviteId, Body().i8(valid ? 1 : 0).bytes()}; }

// The complete player block. Its fight power is computed from the formation on the spot rather
// than read from the role.
Message createPlayer(const Role& role, const PackData& pack) {
  std::map<int32_t, int64_t> v = {
      {Attr::Player_UserId, role.userId},
      {Attr::Player_ActorId, role.actorId},
      {Attr::Player_Gender, role.gender},
      {Attr::Player_Camp, role.camp},
      {Attr::Player_Rank, role.rank},
      {Attr::Player_Honour, role.honour},
      {Attr::Player_Exp, role.exp},
      {Attr::Player_Level, role.level},
      {Attr::Player_Leadership, kLeadership},
      {Attr::Player_Stamina, role.stamina},
      {Attr::Player_Money, role.money},
      {Attr::Player_Pay, role.pay},
      {Attr::Player_Gold, role.gold},
      {Attr::Player_FightPower, script::fightPowerOf(role, pack)},
      // Both count the places bought; the level's own places come from the level table.
      {Attr::Player_BagSize, role.purchases.bagPlaces},
      {Attr::Player_FriendLimit, role.purchases.friends},
      {Attr::Player_Right, role.right},
      {Attr::Player_FreeStudyCount, role.freeStudyUsed},
      {Attr::Player_LastLogin, role.lastLogin},
      {Attr::Player_EquipGridNum, role.equipGrids},
      {Attr::Player_EquipPower, role.equipPower},
      {Attr::Player_Barrier, role.barrier},
      {Attr::Player_EliteBarrier, role.eliteBarrier},
      {Attr::Player_HellBarrier, role.hellBarrier},
      {Attr::Player_GoddessStarId, role.goddessStarId},
      {Attr::Player_GoddessActStarTimes, role.goddessStarTimes},
  };
  Block block(kPlayerSlots);
  block.uid(static_cast<uint32_t>(role.actorId), kEntityPlayer);
  // Walks every id between the two ends, so an attribute missing from the map is still sent, as 0
  // or as an empty text.
  for (int32_t attr = Attr::Player_UserId; attr <= Attr::Player_GoddessActStarTimes; ++attr) {
    auto it = v.find(attr);
    // Name and guide are the two texts filled in here; they are not in the map because it holds
    // numbers only.
    std::string text = attr == Attr::Player_Name ? role.name : attr == Attr::Player_Guide ? role.guide : "";
    putValue(block, playerSlot(attr), attr, it == v.end() ? 0 : it->second, text);
  }
  return {MsgKey::MsgId_Entity_CreatePlayer, block.bytes()};
}

Message cardList(const Role& role, const PackData& pack) {
  Body body;
  // Blocks are collected first because the count precedes them and cards without stats are left
  // out: three cards, one of them unknown to the pack, give a count of 2.
  std::vector<Bytes> blocks;
  for (const auto& c : role.cards)
    if (auto stats = cardStats(role, c, pack)) blocks.push_back(cardBlock(c, *stats));
  body.i32(static_cast<int32_t>(blocks.size()));
  for (const auto& b : blocks) body.raw(b);
  return {MsgKey::MsgId_Card_UpdateCards, body.bytes()};
}

Message formation(const Role& role) {
  std::vector<const OwnedCard*> placed;
  for (const auto& c : role.cards)
    if (c.formationPos >= 0) placed.push_back(&c);
  Body body;
  body.i8(0).i8(0).i32(0).i8(static_cast<int32_t>(placed.size()));
  for (const auto* c : placed) body.i32(c->guid).i32(0).i8(c->formationPos);
  return {MsgKey::MsgId_Formation_Update, body.bytes()};
}

// Sums the placed cards alone. A placed card without stats adds nothing.
int32_t fightPowerOf(const Role& role, const PackData& pack) {
  int32_t sum = 0;
  for (const auto& c : role.cards)
    if (c.formationPos >= 0)
      if (auto stats = cardStats(role, c, pack)) sum += cardFightPower(*stats);
  return sum;
}

Message playerUpdate(const Role& role, const std::vector<PlayerValue>& values) {
  Block block(kPlayerSlots);
  // Just the given attributes are set. Their ids must be ones playerSlot() accepts.
  for (const auto& v : values) putValue(block, playerSlot(v.attr), v.attr, v.number, v.text);
  Body body;
  body.u32(kEntityPlayer).u32(static_cast<uint32_t>(role.actorId)).u32(kEntityPlayer).raw(block.bytes());
  return {MsgKey::MsgId_Entity_UpdateEntity, body.bytes()};
}

Message serverOpenTime(int32_t opened, int32_t now) {
  return {MsgKey::MsgId_Common_ServerOpenTime, Body().i32(opened).i32(now).bytes()};
}

// Everything a client receives on entering, in sending order. The two state switches enclose the
// data, so the last one must stay at the end, after the player, cards, formation and bags have
// gone out.
std::vector<Message> gameEntry(const Role& role, const PackData& pack, int32_t now, int32_t worldOpened) {
  std::vector<Message> out = {switchState(MsgKey::State_ConnectStateType_Build), createPlayer(role, pack),
                              cardList(role, pack), cardworld::ownedCards(role), formation(role)};
  for (auto& m : campaignworld::campaignInfo(role)) out.push_back(std::move(m));
  out.push_back(campaignworld::towerInfo(role));
  // The player block above carries the previous login and this update the present one. The role
  // itself is not changed here, so storing the new time is left to the caller.
  out.push_back(playerUpdate(role, {{Attr::Player_LastLogin, now, {}}}));
  out.push_back(growthworld::itemBag(role));
  for (auto& m : equipmentworld::entry(role)) out.push_back(std::move(m));
  // A world without an opening time, 0 or less, gets no such message.
  if (worldOpened > 0) out.push_back(serverOpenTime(worldOpened, now));
  out.push_back(switchState(MsgKey::State_GameInIt));
  return out;
}

}  // namespace script

}  // namespace devserver
