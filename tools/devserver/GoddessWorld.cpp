#include "devserver/GoddessWorld.h"

#include <algorithm>
#include <cstdlib>

#include "devserver/GameSession.h"
#include "devserver/GrowthWorld.h"
#include "session/net/MsgKey.h"
#include "tables/csv/CsvManager.h"

namespace devserver {

namespace goddessworld {

using game::MsgKey;
using peer::Body;

namespace {

constexpr int32_t kResultOk = 1, kResultRefused = 0;
constexpr int32_t kLockActive = 1, kLockBattle = 2;
constexpr int32_t kEnergyHeld = 300, kEnergyMinutes = 120;
constexpr int32_t kLockNone = 2, kLockMet = 1, kLockUnmet = 0;
constexpr int32_t kLevels[] = {5, 1, 1};
constexpr uint32_t kLocks[] = {kLockActive | kLockBattle, kLockActive, 0};

game::CsvRowPtr cardRow(game::CsvManager& t, int32_t id) { return t.isCsvInit() ? t.cardCsv().getRecord(id) : nullptr; }
game::CsvRowPtr configOf(game::CsvManager& t, int32_t cardId) {
  return t.isCsvInit() ? t.goddessConfigCsv().findRowByIndex(cardId, "Csv_CardId") : nullptr;
}
game::CsvRowPtr coefRow(game::CsvManager& t, const char* key) {
  return t.isCsvInit() ? t.coefCsv().getRecord(std::string(key)) : nullptr;
}
int32_t totalExp(game::CsvManager& t, int32_t level) {
  if (!t.isCsvInit()) return 0;
  auto row = t.expCsv().getRecord(level);
  return row ? row->getInt32("Csv_GoddessTotalExp") : 0;
}
std::vector<int32_t> numbers(const game::CsvRowPtr& row, const char* column) {
  std::vector<int32_t> out;
  if (!row) return out;
  for (const auto& v : row->getList(column)) out.push_back(std::atoi(std::string(v).c_str()));
  return out;
}
int32_t sparItem(game::CsvManager& t) {
  auto row = coefRow(t, "Goddess_SparForValue");
  return row ? row->getInt32("Csv_Param4") : 0;
}

Body& guid(Body& b, int32_t g) { return b.i32(g).i32(0); }
Body& halo(Body& b, const OwnedGoddess& g) {
  guid(b, g.card.guid);
  for (int32_t v : g.halo) b.i32(v);
  return b;
}

CardStats statsOf(const PackData& pack, int32_t id) {
  if (const CardStats* s = pack.card(id)) return *s;
  CardStats s;
  s.id = id;
  return s;
}

OwnedGoddess* find(Role& role, int32_t g) {
  for (auto& o : role.goddesses)
    if (o.card.guid == g) return &o;
  return nullptr;
}

Message result(int32_t id, int32_t value) { return {id, Body().i8(value).bytes()}; }

int32_t itemCount(const Role& role, int32_t id) {
  for (const auto& [item, n] : role.items)
    if (item == id) return n;
  return 0;
}

// The full-level condition of a goddess: none, met (with the goddesses that meet it) or not met.
int32_t lockState(const Role& role, game::CsvManager& t, int32_t cardId, std::vector<uint32_t>& met) {
  const auto pairs = numbers(configOf(t, cardId), "Csv_NeedCardLevel");
  std::vector<int32_t> ids;
  for (size_t i = 1; i < pairs.size(); i += 2)
    if (cardRow(t, pairs[i])) ids.push_back(pairs[i]);
  if (ids.empty()) return kLockNone;
  for (const auto& g : role.goddesses) {
    auto row = cardRow(t, g.card.cardId);
    if (row && std::find(ids.begin(), ids.end(), g.card.cardId) != ids.end() &&
        g.card.level >= row->getInt32("Csv_Level"))
      met.push_back(static_cast<uint32_t>(g.card.cardId));
  }
  return met.empty() ? kLockUnmet : kLockMet;
}

bool meetsActivation(const Role& role, game::CsvManager& t, int32_t cardId, std::string& problem) {
  auto config = configOf(t, cardId);
  if (!config) {
    problem = "goddess card " + std::to_string(cardId) + " has no goddessConfig row";
    return false;
  }
  if (role.level < config->getInt32("Csv_NeedLevel")) {
    problem = "the role's level is below the goddess's";
    return false;
  }
  static const char* kNeeds[] = {"Csv_NeedPEquipScore", "Csv_NeedOEquipScore", "Csv_NeedPCardScore",
                                 "Csv_NeedTCardScore",  "Csv_NeedSCardScore",  "Csv_NeedTower"};
  for (size_t i = 0; i < 6; ++i)
    if (kScores[i] < static_cast<uint32_t>(std::max(0, config->getInt32(kNeeds[i])))) {
      problem = std::string("the role's score is below ") + kNeeds[i];
      return false;
    }
  std::vector<uint32_t> met;
  if (lockState(role, t, cardId, met) == kLockUnmet) {
    problem = "no goddess of the full-level condition reached her top level";
    return false;
  }
  return true;
}

bool readGuid(BodyReader& r, int32_t& g) {
  int32_t high = 0;
  return r.i32(g) && r.i32(high);
}

}  // namespace

void grant(Role& role, const PackData& pack) {
  auto tables = growthworld::tablesOf(pack);
  if (!role.goddessesGiven) {
    role.goddessesGiven = true;
    for (size_t i = 0; i < std::size(kGoddesses); ++i) {
      OwnedGoddess g;
      g.card.guid = kFirstGuid + static_cast<int32_t>(i);
      g.card.cardId = kGoddesses[i];
      g.card.level = kLevels[i];
      g.card.lock = kLocks[i];
      g.skill = statsOf(pack, g.card.cardId).activeSkill;
      const auto row = cardRow(*tables, g.card.cardId);
      const auto pairs = numbers(row, "Csv_GoddessBuffSkill");
      if (pairs.size() >= 2) {
        g.halo[0] = pairs[1];
        auto skill = tables->buffSkillCsv().getRecord(pairs[1]);
        const auto buffs = numbers(skill, "Csv_MatrixBuffId");
        for (size_t s = 0; s < buffs.size() && s < 9; ++s) g.halo[s + 1] = buffs[s];
      }
      g.energy = kEnergyHeld;
      g.minutesToFull = kEnergyMinutes;
      role.goddesses.push_back(g);
    }
  }
  if (role.level >= kStarLevel && role.goddessStarId < kStarsLit) role.goddessStarId = kStarsLit;
  const int32_t spar = sparItem(*tables);
  if (role.level >= kSparLevel && spar > 0 && itemCount(role, spar) == 0) role.items.emplace_back(spar, kSparGiven);
}

Message goddessList(const Role& role, const PackData& pack) {
  Body b;
  b.i32(static_cast<int32_t>(role.goddesses.size()));
  for (const auto& g : role.goddesses) b.raw(script::cardBlock(g.card, statsOf(pack, g.card.cardId)));
  for (const auto& g : role.goddesses) halo(b, g);
  return {MsgKey::MsgId_Goddess_UpdateAll, b.bytes()};
}

Message goddessUpdate(const OwnedGoddess& g, const PackData& pack) {
  return {MsgKey::MsgId_Goddess_UpdateAttr, script::cardBlock(g.card, statsOf(pack, g.card.cardId))};
}

Message haloOf(const OwnedGoddess& g) {
  Body b;
  return {MsgKey::MsgId_Goddess_UpdateGoddessBuff, halo(b, g).bytes()};
}

Message energy(const Role& role) {
  Body b;
  b.i8(0).i32(static_cast<int32_t>(role.goddesses.size()));
  for (const auto& g : role.goddesses) guid(b, g.card.guid).i32(g.energy).i32(g.minutesToFull).i32(0).i32(0);
  return {MsgKey::MsgId_Goddess_UpdateGoddessEnergy, b.bytes()};
}

Message activeSkills(const std::vector<const OwnedGoddess*>& gods, bool quiet) {
  Body b;
  b.i8(quiet ? 1 : 0).i32(static_cast<int32_t>(gods.size()));
  for (const auto* g : gods) guid(b, g->card.guid).i32(g->skill);
  return {MsgKey::MsgId_Goddess_UpdateActSkillId, b.bytes()};
}

std::vector<Message> entry(const Role& role, const PackData& pack) {
  std::vector<const OwnedGoddess*> gods;
  for (const auto& g : role.goddesses) gods.push_back(&g);
  std::vector<Message> out{activeSkills(gods, true), goddessList(role, pack)};
  if (!role.goddesses.empty()) out.push_back(haloOf(role.goddesses.front()));
  out.push_back(energy(role));
  return out;
}

std::vector<Message> answer(Role& role, int32_t id, const Bytes& body, const PackData& pack, std::string& problem) {
  auto tables = growthworld::tablesOf(pack);
  auto& t = *tables;
  BodyReader r(body);
  if (id == MsgKey::MsgId_Goddess_GetScore) {
    int32_t kind = 0;
    if (!r.i8(kind)) {
      problem = "message 829 without its kind";
      return {};
    }
    Body b;
    if (kind >= 1 && kind <= 6) {
      b.i8(kind).u32(kScores[kind - 1]);
    } else {
      b.i8(7);
      for (uint32_t s : kScores) b.u32(s);
    }
    return {{id, b.bytes()}};
  }
  int32_t g = 0;
  if (!readGuid(r, g)) {
    problem = "message " + std::to_string(id) + " without its goddess";
    return {};
  }
  OwnedGoddess* god = find(role, g);
  if (id == MsgKey::MsgId_Goddess_GetLock) {
    std::vector<uint32_t> met;
    const int32_t state = god ? lockState(role, t, god->card.cardId, met) : kLockNone;
    Body b;
    b.i16(state);
    if (state == kLockMet) {
      b.i8(static_cast<int32_t>(met.size()));
      for (uint32_t m : met) b.u32(m);
    }
    return {{id, b.bytes()}};
  }
  if (!god) {
    problem = "goddess " + std::to_string(g) + " is not the role's";
    return {result(id, kResultRefused)};
  }
  auto& card = god->card;
  const bool active = (card.lock & kLockActive) != 0;
  switch (id) {
    case MsgKey::MsgId_Goddess_Active: {
      if (active || !meetsActivation(role, t, card.cardId, problem)) {
        if (active) problem = "the goddess is activated already";
        return {result(id, kResultRefused)};
      }
      card.lock |= kLockActive;
      return {result(id, kResultOk), goddessUpdate(*god, pack)};
    }
    case MsgKey::MsgId_Goddess_Open: {
      if (!active) {
        problem = "the goddess is not activated";
        return {result(id, kResultRefused)};
      }
      std::vector<Message> out{result(id, kResultOk)};
      for (auto& other : role.goddesses)
        if (&other != god && (other.card.lock & kLockBattle)) {
          other.card.lock &= ~static_cast<uint32_t>(kLockBattle);
          out.push_back(goddessUpdate(other, pack));
        }
      card.lock |= kLockBattle;
      out.push_back(goddessUpdate(*god, pack));
      return out;
    }
    case MsgKey::MsgId_Goddess_CloseBattle: {
      if (!(card.lock & kLockBattle)) {
        problem = "the goddess is not in battle";
        return {result(id, kResultRefused)};
      }
      card.lock &= ~static_cast<uint32_t>(kLockBattle);
      return {result(id, kResultOk), goddessUpdate(*god, pack)};
    }
    case MsgKey::MsgId_Goddess_Upgrade: {
      int32_t num = 0;
      if (!r.i32(num)) {
        problem = "message 835 without its count";
        return {};
      }
      auto row = cardRow(t, card.cardId);
      auto coef = coefRow(t, "Goddess_SparForValue");
      const int32_t spar = sparItem(t);
      const int32_t maxLevel = row ? row->getInt32("Csv_Level") : card.level;
      if (!active || num <= 0 || num > itemCount(role, spar) || card.level >= maxLevel || !coef) {
        problem = "level-up refused (not activated, no spar, too many or at the top level)";
        return {result(id, kResultRefused)};
      }
      const int64_t total = totalExp(t, card.level) + card.exp + int64_t{coef->getInt32("Csv_Param1")} * num;
      while (card.level < maxLevel && total >= totalExp(t, card.level + 1)) ++card.level;
      card.exp = card.level >= maxLevel ? 0 : static_cast<int32_t>(total - totalExp(t, card.level));
      for (auto& [item, n] : role.items)
        if (item == spar) n -= num;
      role.items.erase(
          std::remove_if(role.items.begin(), role.items.end(), [](const auto& e) { return e.second <= 0; }),
          role.items.end());
      return {result(id, kResultOk), goddessUpdate(*god, pack), growthworld::itemBag(role)};
    }
    case MsgKey::MsgId_Goddess_FittleSkill: {
      int32_t skill = 0;
      if (!r.i32(skill)) {
        problem = "message 838 without its skill";
        return {};
      }
      // Her own active skill, or one that a lit star brings.
      bool allowed = skill == statsOf(pack, card.cardId).activeSkill;
      for (int32_t star = 1000; star <= role.goddessStarId && !allowed && t.isCsvInit(); ++star)
        if (auto row = t.goddessConstellationCsv().getRecord(star)) allowed = row->getInt32("Csv_ActiveSkill") == skill;
      if (!active || skill <= 0 || !allowed) {
        problem = "skill " + std::to_string(skill) + " is not the goddess's to take";
        return {result(id, kResultRefused)};
      }
      god->skill = skill;
      return {result(id, kResultOk), activeSkills({god}, false)};
    }
    case MsgKey::MsgId_Goddess_SaveBuff: {
      std::array<int32_t, 10> next{};
      for (auto& v : next)
        if (!r.i32(v)) {
          problem = "message 833 shorter than its ten values";
          return {};
        }
      // The same halo skill, and the same buffs in another order.
      auto held = std::vector<int32_t>(god->halo.begin() + 1, god->halo.end());
      auto sent = std::vector<int32_t>(next.begin() + 1, next.end());
      std::sort(held.begin(), held.end());
      std::sort(sent.begin(), sent.end());
      if (next[0] != god->halo[0] || held != sent) {
        problem = "the halo sent is not a new order of the goddess's";
        return {result(id, kResultRefused)};
      }
      god->halo = next;
      return {result(id, kResultOk), haloOf(*god)};
    }
    default:
      problem = "message " + std::to_string(id) + " is not a goddess request";
      return {};
  }
}

std::vector<Message> onMessage(GameSession& session, int32_t id, const Bytes& body) {
  auto role = session.role();
  if (!role) return {};
  std::string problem;
  auto out = answer(*role, id, body, session.pack(), problem);
  if (!problem.empty()) session.note(problem + (out.empty() ? "; dropped" : ""));
  if (!out.empty()) session.storeRole(*role);
  return out;
}

}  // namespace goddessworld

}  // namespace devserver
