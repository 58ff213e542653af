#include "devserver/EquipmentWorld.h"

#include <algorithm>
#include <string>

#include "devserver/GameSession.h"
#include "devserver/GrowthWorld.h"
#include "session/net/MsgKey.h"
#include "session/records/Attr.h"

namespace devserver {

namespace equipmentworld {

using game::Attr;
using game::MsgKey;
using peer::Body;

namespace {

constexpr int32_t kOneKey = 1;
constexpr int32_t kOneKeyOutput = 2;  // a decomposition of the output area

int32_t heldOf(const Role& role, int32_t itemId) {
  for (const auto& [id, n] : role.items)
    if (id == itemId) return n;
  return 0;
}

void takeItem(Role& role, int32_t itemId) {
  for (auto& [id, n] : role.items)
    if (id == itemId && n > 0) --n;
}

size_t countAt(const Role& role, int32_t pos) {
  return static_cast<size_t>(
      std::count_if(role.equipment.begin(), role.equipment.end(), [pos](const OwnedEquip& e) { return e.pos == pos; }));
}

// The first box cell no item holds, or -1.
int32_t freeCell(const Role& role) {
  for (int32_t cell = 0; cell < kBoxCells; ++cell)
    if (std::none_of(role.equipment.begin(), role.equipment.end(),
                     [cell](const OwnedEquip& e) { return e.pos == 2 && e.index == cell; }))
      return cell;
  return -1;
}

void reindexOutput(Role& role) {
  int32_t i = 0;
  for (auto& e : role.equipment)
    if (e.pos == 1) e.index = i++;
}

OwnedEquip make(Role& role, int32_t technician) {
  OwnedEquip e;
  e.guid = role.nextEquipGuid++;
  const int32_t quality = std::clamp(technician, 0, 6);
  e.equipId = 30000 + 100 * quality + (e.guid % 6) + 1;
  e.pos = 1;
  return e;
}

std::vector<Message> onMake(Role& role, const Bytes& body, GameSession& session) {
  BodyReader r(body);
  int32_t index = 0, type = 0;
  if (!r.i32(index) || !r.i8(type)) {
    session.note("message 675 shorter than its index and kind; answered with the bag as it stands");
    return {growthworld::itemBag(role)};
  }
  // One technician makes one item; the one-key make lets every available technician make one.
  std::vector<int32_t> makers;
  if (type == kOneKey) {
    for (int32_t t = 0; t < 5; ++t)
      if (role.techStates[static_cast<size_t>(t)] == 1) makers.push_back(t + 1);
  } else if (index >= 1 && index <= 5 && role.techStates[static_cast<size_t>(index - 1)] == 1) {
    makers.push_back(index);
  }
  std::vector<OwnedEquip> made;
  for (int32_t t : makers) {
    if (heldOf(role, kHammer) <= 0 || static_cast<int32_t>(countAt(role, 1)) >= kOutputCap) break;
    takeItem(role, kHammer);
    auto e = make(role, t);
    e.index = static_cast<int32_t>(countAt(role, 1));
    role.equipment.push_back(e);
    made.push_back(e);
  }
  if (made.empty()) session.note("message 675 made nothing (no hammer, no technician or a full output area)");
  return {sync(made), growthworld::itemBag(role)};
}

std::vector<Message> onGet(Role& role, const Bytes& body) {
  BodyReader r(body);
  int32_t guid = 0, type = 0;
  if (!r.i32(guid) || !r.i8(type)) return {{MsgKey::MsgId_EquipGet, Body().i32(0).i8(0).i8(0).bytes()}};
  std::vector<Message> out;
  for (auto& e : role.equipment) {
    if (e.pos != 1 || (type != kOneKey && e.guid != guid) || qualityOf(e.equipId) < 1) continue;
    const int32_t cell = freeCell(role);
    if (cell < 0) break;
    e.pos = 2;
    e.index = cell;
    out.push_back({MsgKey::MsgId_EquipGet, Body().i32(e.guid).i8(1).i8(cell).bytes()});
  }
  reindexOutput(role);
  if (out.empty()) out.push_back({MsgKey::MsgId_EquipGet, Body().i32(guid).i8(0).i8(0).bytes()});
  return out;
}

std::vector<Message> onSell(Role& role, const Bytes& body) {
  BodyReader r(body);
  int32_t guid = 0, type = 0;
  if (!r.i32(guid) || !r.i8(type)) return {{MsgKey::MsgId_EquipSell, Body().i32(0).i8(0).bytes()}};
  std::vector<Message> out;
  auto sold = [&](const OwnedEquip& e) {
    return e.pos == 1 && (type == kOneKey ? qualityOf(e.equipId) <= 0 : e.guid == guid);
  };
  for (const auto& e : role.equipment)
    if (sold(e)) out.push_back({MsgKey::MsgId_EquipSell, Body().i32(e.guid).i8(1).bytes()});
  if (out.empty()) return {{MsgKey::MsgId_EquipSell, Body().i32(guid).i8(0).bytes()}};
  role.gold += kSellGold * static_cast<int32_t>(out.size());
  std::erase_if(role.equipment, sold);
  reindexOutput(role);
  out.push_back(script::playerUpdate(role, {{Attr::Player_Gold, role.gold, {}}}));
  return out;
}

std::vector<Message> onDecompose(Role& role, const Bytes& body) {
  BodyReader r(body);
  int32_t guid = 0, type = 0;
  if (!r.i32(guid) || !r.i8(type)) return {{MsgKey::MsgId_EquipDecompose, Body().i32(0).i8(0).bytes()}};
  auto gone = [&](const OwnedEquip& e) {
    const int32_t q = qualityOf(e.equipId);
    if (type == kOneKeyOutput) return e.pos == 1 && q >= 1 && q < 3;
    if (e.pos != 2 || e.lock == 1) return false;
    return type == kOneKey ? q < 3 : e.guid == guid;
  };
  std::vector<Message> out;
  for (const auto& e : role.equipment) {
    if (!gone(e)) continue;
    role.equipPower += 10 * (qualityOf(e.equipId) + 1) + e.power;
    out.push_back({MsgKey::MsgId_EquipDecompose, Body().i32(e.guid).i8(1).bytes()});
  }
  if (out.empty()) return {{MsgKey::MsgId_EquipDecompose, Body().i32(guid).i8(0).bytes()}};
  std::erase_if(role.equipment, gone);
  reindexOutput(role);
  out.push_back(script::playerUpdate(role, {{Attr::Player_EquipPower, role.equipPower, {}}}));
  return out;
}

std::vector<Message> onSummon(Role& role, GameSession& session) {
  auto& fourth = role.techStates[3];
  if (fourth == 1 || role.money < kSummonPrice) {
    session.note("message 670: technician 4 not summoned (already there or too few diamonds)");
    return {techStatus(role)};
  }
  role.money -= kSummonPrice;
  fourth = 1;
  return {script::playerUpdate(role, {{Attr::Player_Money, role.money, {}}}), techStatus(role)};
}

}  // namespace

int32_t qualityOf(int32_t equipId) { return (equipId - 30000) / 100; }
int32_t slotOf(int32_t equipId) { return (equipId - 30001) % 100; }

void veteran(Role& role) {
  const OwnedCard* wearer = nullptr;
  for (const auto& c : role.cards)
    if (c.formationPos >= 0 && c.cardId != growthworld::kVeteranTarget) {
      wearer = &c;
      break;
    }
  struct Piece {
    int32_t id, pos, level, rush;
  };
  static constexpr Piece kPieces[] = {{30201, 1, 1, 0}, {30001, 1, 1, 0}, {30305, 1, 1, 0}, {30101, 2, 3, 0},
                                      {30203, 2, 5, 1}, {30406, 2, 2, 0}, {30601, 3, 7, 3}, {30402, 3, 4, 0}};
  int32_t output = 0, box = 0;
  for (const auto& p : kPieces) {
    if (p.pos == 3 && !wearer) continue;
    OwnedEquip e;
    e.equipId = p.id;
    e.guid = role.nextEquipGuid++;
    e.pos = p.pos;
    e.level = p.level;
    e.rushLevel = p.rush;
    e.index = p.pos == 1 ? output++ : p.pos == 2 ? box++ : 0;
    if (p.pos == 3) e.cardGuid = wearer->guid;
    role.equipment.push_back(e);
  }
  role.items.emplace_back(kHammer, kVeteranHammers);
  role.equipPower = kVeteranPower;
}

Message sync(const std::vector<OwnedEquip>& items) {
  Body b;
  b.u32(static_cast<uint32_t>(items.size()));
  for (const auto& e : items) {
    b.u32(static_cast<uint32_t>(e.equipId)).u32(static_cast<uint32_t>(e.guid)).i32(e.cardGuid).i32(0);
    b.i8(e.level).u32(static_cast<uint32_t>(e.power)).i8(e.lock).i8(e.pos).i8(e.index).i8(0).u32(0).i32(e.rushLevel);
  }
  return {MsgKey::MsgId_EquipSync, b.bytes()};
}

Message techStatus(const Role& role) {
  Body b;
  for (int32_t s : role.techStates) b.i8(s);
  return {MsgKey::MsgId_TechStatus, b.bytes()};
}

std::vector<Message> entry(const Role& role) { return {sync(role.equipment), techStatus(role)}; }

std::vector<Message> onMessage(GameSession& session, int32_t id, const Bytes& body) {
  auto role = session.role();
  if (!role) return {};
  std::vector<Message> out;
  switch (id) {
    case MsgKey::MsgId_EquipCreateNew:
      out = onMake(*role, body, session);
      break;
    case MsgKey::MsgId_EquipGet:
      out = onGet(*role, body);
      break;
    case MsgKey::MsgId_EquipSell:
      out = onSell(*role, body);
      break;
    case MsgKey::MsgId_EquipDecompose:
      out = onDecompose(*role, body);
      break;
    case MsgKey::MsgId_TechStatus:
      out = onSummon(*role, session);
      break;
    default:
      return {};
  }
  session.storeRole(*role);
  return out;
}

}  // namespace equipmentworld

}  // namespace devserver
