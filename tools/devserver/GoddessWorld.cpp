/*
 * Answers a role's goddess requests by changing the role in place and returning the messages that
 * tell the client the outcome. Control runs from onMessage, which fetches the role and stores it
 * again when there is a reply, to answer, which reads the goddess's guid, finds her in
 * role.goddesses and settles the request or hands it to promote, refine or lightStar. The
 * goddesses must already be on the role, which is what grant does, and entry then builds the first
 * messages from them. Prices, levels and conditions come from the tables that
 * growthworld::tablesOf shares for a pack, and a missing row shows up as null or 0. Gold mode is
 * the one setting here that belongs to the process and not to a role.
 */
#include "devserver/GoddessWorld.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>

#include "devserver/GameSession.h"
#include "devserver/GrowthWorld.h"
#include "session/net/MsgKey.h"
#include "session/records/Attr.h"
#include "tables/csv/CsvManager.h"

namespace devserver {

namespace goddessworld {

using game::MsgKey;
using peer::Body;

namespace {

constexpr int32_t kResultOk = 1, kResultRefused = 0;
// Bits of card.lock. The battle bit is set by the open request only on a goddess who has the
// active bit, and promote and refine ask for the active bit too.
constexpr int32_t kLockActive = 1, kLockBattle = 2;
constexpr int32_t kEnergyHeld = 300, kEnergyMinutes = 120;
// The state goes to the client as it stands. Only kLockUnmet stops an activation, so a goddess
// without a condition passes like one whose condition is met.
constexpr int32_t kLockNone = 2, kLockMet = 1, kLockUnmet = 0;
// Read by the same index as kGoddesses in grant, whose loop runs to the size of kGoddesses. A
// goddess added there needs an entry here and in kLocks.
constexpr int32_t kLevels[] = {99, 1, 1};  // the first at her row's top level
constexpr uint32_t kLocks[] = {kLockActive | kLockBattle, kLockActive, 0};

// Null means either that the tables are not loaded or that the id has no row, so callers need just
// one test.
game::CsvRowPtr cardRow(game::CsvManager& t, int32_t id) { return t.isCsvInit() ? t.cardCsv().getRecord(id) : nullptr; }
// Searches by the card id column, where the other lookups go by record key.
game::CsvRowPtr configOf(game::CsvManager& t, int32_t cardId) {
  return t.isCsvInit() ? t.goddessConfigCsv().findRowByIndex(cardId, "Csv_CardId") : nullptr;
}
game::CsvRowPtr coefRow(game::CsvManager& t, const char* key) {
  return t.isCsvInit() ? t.coefCsv().getRecord(std::string(key)) : nullptr;
}
// The exp summed up to a level, not the exp of one level step; 0 without tables or without a row.
int32_t totalExp(game::CsvManager& t, int32_t level) {
  if (!t.isCsvInit()) return 0;
  auto row = t.expCsv().getRecord(level);
  return row ? row->getInt32("Csv_GoddessTotalExp") : 0;
}
// Text that is no number becomes 0 and keeps its place, which the callers need because they read
// the list by position. A null row gives an empty list.
std::vector<int32_t> numbers(const game::CsvRowPtr& row, const char* column) {
  std::vector<int32_t> out;
  if (!row) return out;
  for (const auto& v : row->getList(column)) out.push_back(std::atoi(std::string(v).c_str()));
  return out;
}
// The same coef row also holds the exp a spar gives (Csv_Param1) and the energy and gold it costs
// (Csv_Param2 and Csv_Param3). Without the row the id is 0, and grant and refine test for that
// before they hand any out.
int32_t sparItem(game::CsvManager& t) {
  auto row = coefRow(t, "Goddess_SparForValue");
  return row ? row->getInt32("Csv_Param4") : 0;
}

// A guid travels as two 32-bit words, the low one first and the high one 0. It returns the body so
// further fields can be chained on; readGuid is the reading side.
Body& guid(Body& b, int32_t g) { return b.i32(g).i32(0); }
// After the guid come ten values: the halo skill in slot 0 and its buffs in slots 1 to 9. The save
// request sends them back in the same layout.
Body& halo(Body& b, const OwnedGoddess& g) {
  guid(b, g.card.guid);
  for (int32_t v : g.halo) b.i32(v);
  return b;
}

// A card the pack does not know still gets stats, with nothing but the id filled in, so that a
// card block can be built for it.
CardStats statsOf(const PackData& pack, int32_t id) {
  if (const CardStats* s = pack.card(id)) return *s;
  CardStats s;
  s.id = id;
  return s;
}

// A goddess's values at her level, as her fight power is counted from them.
CardStats statsOf(const PackData& pack, const OwnedCard& card) {
  // Falls back in two steps: without values for this level and rush level the card's plain entry
  // is used, and without that the blank one.
  if (auto s = pack.statsAt(card.cardId, card.level, card.rushLevel)) return *s;
  return statsOf(pack, card.cardId);
}

// Points into role.goddesses, so it holds only until that vector grows. The requests change
// goddesses but add none.
OwnedGoddess* find(Role& role, int32_t g) {
  for (auto& o : role.goddesses)
    if (o.card.guid == g) return &o;
  return nullptr;
}

Message result(int32_t id, int32_t value) { return {id, Body().i8(value).bytes()}; }

// Stops at the first entry of the id, so it relies on an id having one entry in the bag; giveItem
// keeps to that by adding to the entry it finds.
int32_t itemCount(const Role& role, int32_t id) {
  for (const auto& [item, n] : role.items)
    if (item == id) return n;
  return 0;
}

// The full-level condition of a goddess: none, met (with the goddesses that meet it) or not met.
int32_t lockState(const Role& role, game::CsvManager& t, int32_t cardId, std::vector<uint32_t>& met) {
  // Takes the values at odd positions as card ids and skips the ones between: from
  // "1|90011|1|90071" it keeps 90011 and 90071. Ids without a card row are dropped, and if none is
  // left there is no condition.
  const auto pairs = numbers(configOf(t, cardId), "Csv_NeedCardLevel");
  std::vector<int32_t> ids;
  for (size_t i = 1; i < pairs.size(); i += 2)
    if (cardRow(t, pairs[i])) ids.push_back(pairs[i]);
  if (ids.empty()) return kLockNone;
  // The level asked for is the goddess's own Csv_Level. One such goddess is enough, but the loop
  // goes on, since the lock answer lists them all.
  for (const auto& g : role.goddesses) {
    auto row = cardRow(t, g.card.cardId);
    if (row && std::find(ids.begin(), ids.end(), g.card.cardId) != ids.end() &&
        g.card.level >= row->getInt32("Csv_Level"))
      met.push_back(static_cast<uint32_t>(g.card.cardId));
  }
  return met.empty() ? kLockUnmet : kLockMet;
}

// Changes nothing on the role. The checks stop at the first one that fails, and problem names that
// one.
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
  // The role's scores are the fixed kScores, matched by position with kNeeds. A requirement of
  // 1300 equipment points fails against 1200. The max turns a negative requirement into 0; cast to
  // unsigned as it is, it would become a huge number that no score reaches.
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

// Both words must be read, or the next field would start four bytes early. The high one is not
// used.
bool readGuid(BodyReader& r, int32_t& g) {
  int32_t high = 0;
  return r.i32(g) && r.i32(high);
}

// One switch for all roles; being atomic, it can be set on one thread while another reads it.
std::atomic<bool> goldModeOn{false};

using game::Attr;

// Callers check the count first, because a shortage is not reported: the entry falls to 0 or below
// and is removed.
void takeItem(Role& role, int32_t id, int32_t n) {
  for (auto& [item, count] : role.items)
    if (item == id) count -= n;
  role.items.erase(std::remove_if(role.items.begin(), role.items.end(), [](const auto& e) { return e.second <= 0; }),
                   role.items.end());
}

void giveItem(Role& role, int32_t id, int32_t n) {
  for (auto& [item, count] : role.items)
    if (item == id) {
      count += n;
      return;
    }
  role.items.emplace_back(id, n);
}

// Cards of that id the promotion may take: no lock, in no formation, wearing nothing.
std::vector<int32_t> freeCards(const Role& role, int32_t cardId) {
  // The guids come in the order of role.cards, so a promotion takes the cards held longest in that
  // list first. A negative formationPos means no formation, and an equip bars a card here only
  // when its pos is 3.
  std::vector<int32_t> out;
  for (const auto& c : role.cards) {
    if (c.cardId != cardId || c.lock != 0 || c.formationPos >= 0) continue;
    const bool wears = std::any_of(role.equipment.begin(), role.equipment.end(),
                                   [&](const OwnedEquip& e) { return e.cardGuid == c.guid && e.pos == 3; });
    if (!wears) out.push_back(c.guid);
  }
  return out;
}

// Reads id, count, id, count: "2103|2|2106|1" gives {2103, 2} and {2106, 1}. A last value without
// a partner is ignored.
std::vector<std::pair<int32_t, int32_t>> needPairs(const game::CsvRowPtr& row) {
  const auto v = numbers(row, "Csv_EvolveNeedCardList");
  std::vector<std::pair<int32_t, int32_t>> out;
  for (size_t i = 0; i + 1 < v.size(); i += 2) out.emplace_back(v[i], v[i + 1]);
  return out;
}

// Turns the goddess into her evolve form under the same guid and uses up the cards her row asks
// for. Only cardId changes on her, so level, exp, energy, skill, halo and lock bits carry over.
// The refusals come before the first change, so a refused promotion costs nothing.
std::vector<Message> promote(Role& role, OwnedGoddess& god, const PackData& pack, game::CsvManager& t,
                             std::string& problem) {
  const int32_t id = MsgKey::MsgId_Goddess_Promote;
  auto& card = god.card;
  auto row = cardRow(t, card.cardId);
  const int32_t next = row ? row->getInt32("Csv_EvolveCardId") : 0;
  if (!(card.lock & kLockActive) || !row || card.level < row->getInt32("Csv_Level") || next <= 0 || !cardRow(t, next)) {
    problem = "promotion refused: not activated, below her top level or without an evolve form";
    return {result(id, kResultRefused)};
  }
  const auto pairs = needPairs(row);
  for (const auto& [cardId, n] : pairs)
    if (static_cast<int32_t>(freeCards(role, cardId).size()) < n) {
      problem = "promotion refused: too few free cards " + std::to_string(cardId);
      return {result(id, kResultRefused)};
    }
  Body destroyed;
  std::vector<int32_t> gone;
  // The guids are gathered before anything is erased, because freeCards reads role.cards anew for
  // each pair.
  for (const auto& [cardId, n] : pairs) {
    const auto free = freeCards(role, cardId);
    for (int32_t i = 0; i < n; ++i) gone.push_back(free[static_cast<size_t>(i)]);
  }
  for (int32_t g : gone) destroyed.i32(g).i32(0);
  role.cards.erase(std::remove_if(role.cards.begin(), role.cards.end(),
                                  [&](const OwnedCard& c) { return std::count(gone.begin(), gone.end(), c.guid) > 0; }),
                   role.cards.end());
  // The reference outlives the erase above because it points into role.goddesses and not into
  // role.cards. The change block below needs the new id, since the stats are looked up by it.
  card.cardId = next;
  std::vector<Message> out{result(id, kResultOk)};
  // A row without needed cards destroys none, and then no such message is sent.
  if (!gone.empty()) out.push_back({MsgKey::MsgId_Card_DestroyCards, destroyed.bytes()});
  Body changed;
  guid(changed, card.guid).raw(script::cardBlock(card, statsOf(pack, card)));
  out.push_back({MsgKey::MsgId_Goddess_ChangeGoddess, changed.bytes()});
  return out;
}

// Turns energy, bottles and gold into spar, num pieces at a time. A body that is too short gets no
// answer, while a request that cannot be paid gets a refusal.
std::vector<Message> refine(Role& role, OwnedGoddess& god, BodyReader& r, game::CsvManager& t, std::string& problem) {
  const int32_t id = MsgKey::MsgId_Goddess_RefineSpar;
  int32_t num = 0, type = 0;
  if (!(r.i32(num) && r.i8(type))) {
    problem = "message 837 without its count and kind";
    return {};
  }
  auto value = coefRow(t, "Goddess_SparForValue");
  auto bottle = coefRow(t, "Goddess_SparNeedBottle1");
  const int32_t perSpar = value ? value->getInt32("Csv_Param2") : 0;
  // Costs are worked out in 64 bits so that a large count from the client cannot wrap round to a
  // small price.
  const int64_t gold = int64_t{value ? value->getInt32("Csv_Param3") : 0} * num;
  const int32_t bottleId = bottle ? bottle->getInt32("Csv_Param1") : 0;
  const int64_t bottles = int64_t{bottle ? bottle->getInt32("Csv_Param2") : 0} * num;
  const int32_t spar = sparItem(t);
  // Passing these tests also bounds the numbers: energy, gold and bottles are each no more than
  // what the role holds, so the narrower arithmetic and casts below cannot overflow.
  if (!(god.card.lock & kLockActive) || num <= 0 || perSpar <= 0 || spar <= 0 ||
      int64_t{god.energy} < int64_t{perSpar} * num || itemCount(role, bottleId) < bottles || role.gold < gold) {
    problem = "refining refused: not activated, too little energy, bottles or gold";
    return {result(id, kResultRefused)};
  }
  god.energy -= perSpar * num;
  role.gold -= static_cast<int32_t>(gold);
  takeItem(role, bottleId, static_cast<int32_t>(bottles));
  giveItem(role, spar, num);
  // The gold first, so the panel's redraws on the energy and the bag show what is left.
  return {result(id, kResultOk), script::playerUpdate(role, {{Attr::Player_Gold, role.gold, {}}}), energy(role),
          growthworld::itemBag(role)};
}

// The next star, lit with a free try, else gold in gold mode, else diamonds; the stars' rates are not rolled.
std::vector<Message> lightStar(Role& role, game::CsvManager& t, std::string& problem) {
  const int32_t id = MsgKey::MsgId_Goddess_ActiveStar;
  // A role without stars starts at 1000, since max gives 999 and one is added; a role at 1005 goes
  // on to 1006.
  const int32_t next = std::max(role.goddessStarId, 999) + 1;
  auto row = t.isCsvInit() ? t.goddessConstellationCsv().getRecord(next) : nullptr;
  if (!row || role.level < row->getInt32("Csv_NeedLevel")) {
    problem = "star " + std::to_string(next) + " refused: no such star or the role's level is below it";
    return {result(id, kResultRefused)};
  }
  const int64_t price = row->getInt32("Csv_Money");
  std::vector<script::PlayerValue> changed;
  // Just one of the three pays. A free try goes first, even in gold mode, and leaves both purses
  // alone. In gold mode the diamond price is multiplied by 10000, so a star priced 20 costs 200000
  // gold.
  if (role.goddessStarTimes > 0) {
    --role.goddessStarTimes;
  } else if (goldMode()) {
    if (role.gold < price * 10000) {
      problem = "star " + std::to_string(next) + " refused: too little gold";
      return {result(id, kResultRefused)};
    }
    role.gold -= static_cast<int32_t>(price * 10000);
    changed.push_back({Attr::Player_Gold, role.gold, {}});
  } else {
    if (role.money < price) {
      problem = "star " + std::to_string(next) + " refused: too few diamonds";
      return {result(id, kResultRefused)};
    }
    role.money -= static_cast<int32_t>(price);
    changed.push_back({Attr::Player_Money, role.money, {}});
  }
  // Reached only once the price is paid, since each branch that falls short has returned by then.
  // The update then carries the star and the tries left, plus the purse if one was touched.
  role.goddessStarId = next;
  changed.push_back({Attr::Player_GoddessStarId, role.goddessStarId, {}});
  changed.push_back({Attr::Player_GoddessActStarTimes, role.goddessStarTimes, {}});
  return {script::playerUpdate(role, changed), result(id, kResultOk)};
}

}  // namespace

// Can be called again for the same role: goddessesGiven and starsGiven keep those gifts to one
// time, and a role that reaches the star level later gets its stars on a later call. Spar has no
// flag, so a call that finds the bag without any gives a new stock.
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
      // The second value of the list is the halo skill, and its row lists the buffs. They fill
      // slots 1 to 9 and further ones are left out. With fewer than two values the halo keeps its
      // initial state.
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
  if (role.level >= kStarLevel && !role.starsGiven) {
    role.starsGiven = true;
    // The max keeps a role that is already past this star where it is.
    role.goddessStarId = std::max(role.goddessStarId, kStarsLit);
    role.goddessStarTimes = kFreeTries;
    // Gives just the cards that promote will look for, read from the same row. Their guids count
    // up from kNeedCardGuid across all the pairs.
    auto first = cardRow(*tables, kGoddesses[0]);
    int32_t next = kNeedCardGuid;
    for (const auto& [cardId, n] : needPairs(first))
      for (int32_t i = 0; i < n; ++i) {
        OwnedCard c;
        c.guid = next++;
        c.cardId = cardId;
        role.cards.push_back(c);
      }
    auto bottle = coefRow(*tables, "Goddess_SparNeedBottle1");
    if (bottle && bottle->getInt32("Csv_Param1") > 0) giveItem(role, bottle->getInt32("Csv_Param1"), kBottlesGiven);
  }
  const int32_t spar = sparItem(*tables);
  // Adding an entry directly is right here because the count was just found to be 0.
  if (role.level >= kSparLevel && spar > 0 && itemCount(role, spar) == 0) role.items.emplace_back(spar, kSparGiven);
}

// The count is sent once and serves two runs, first the card blocks and then the halos, so both
// loops must go through the goddesses in the same order.
Message goddessList(const Role& role, const PackData& pack) {
  Body b;
  b.i32(static_cast<int32_t>(role.goddesses.size()));
  for (const auto& g : role.goddesses) b.raw(script::cardBlock(g.card, statsOf(pack, g.card)));
  for (const auto& g : role.goddesses) halo(b, g);
  return {MsgKey::MsgId_Goddess_UpdateAll, b.bytes()};
}

Message goddessUpdate(const OwnedGoddess& g, const PackData& pack) {
  return {MsgKey::MsgId_Goddess_UpdateAttr, script::cardBlock(g.card, statsOf(pack, g.card))};
}

Message haloOf(const OwnedGoddess& g) {
  Body b;
  return {MsgKey::MsgId_Goddess_UpdateGoddessBuff, halo(b, g).bytes()};
}

// Each goddess takes six words: two for the guid, then her energy, her minutes, and two that are
// sent as 0.
Message energy(const Role& role) {
  Body b;
  b.i8(0).i32(static_cast<int32_t>(role.goddesses.size()));
  for (const auto& g : role.goddesses) guid(b, g.card.guid).i32(g.energy).i32(g.minutesToFull).i32(0).i32(0);
  return {MsgKey::MsgId_Goddess_UpdateGoddessEnergy, b.bytes()};
}

// Takes pointers so that one function serves both the whole list at entry and the single goddess
// whose skill was changed.
Message activeSkills(const std::vector<const OwnedGoddess*>& gods, bool quiet) {
  Body b;
  b.i8(quiet ? 1 : 0).i32(static_cast<int32_t>(gods.size()));
  for (const auto* g : gods) guid(b, g->card.guid).i32(g->skill);
  return {MsgKey::MsgId_Goddess_UpdateActSkillId, b.bytes()};
}

void setGoldMode(bool on) { goldModeOn = on; }
bool goldMode() { return goldModeOn; }
Message goldModeMessage(bool on) {
  // The byte is the reverse of the flag: 0 is sent when gold mode is on.
  return {MsgKey::MsgId_Common_RandomlyConsumeByDiamond, Body().i8(on ? 0 : 1).bytes()};
}

std::vector<Message> entry(const Role& role, const PackData& pack) {
  std::vector<const OwnedGoddess*> gods;
  for (const auto& g : role.goddesses) gods.push_back(&g);
  std::vector<Message> out{activeSkills(gods, true), goddessList(role, pack)};
  // The test for an empty list is needed because front() on an empty vector is undefined.
  if (!role.goddesses.empty()) out.push_back(haloOf(role.goddesses.front()));
  out.push_back(energy(role));
  if (goldMode()) out.push_back(goldModeMessage(true));
  return out;
}

// An empty return means the request was dropped; a refusal still returns its result message. In
// both cases problem is filled, and it stays empty on success. The local tables pointer keeps the
// manager alive for as long as t is used.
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
    // Kinds 1 to 6 get one score, so kind 3 is answered with 2500. Another kind gets 7 followed by
    // all six.
    if (kind >= 1 && kind <= 6) {
      b.i8(kind).u32(kScores[kind - 1]);
    } else {
      b.i8(7);
      for (uint32_t s : kScores) b.u32(s);
    }
    return {{id, b.bytes()}};
  }
  // Handled before the guid is read, because this request is answered for the role and not for one
  // goddess.
  if (id == MsgKey::MsgId_Goddess_ActiveStar) return lightStar(role, t, problem);
  int32_t g = 0;
  if (!readGuid(r, g)) {
    problem = "message " + std::to_string(id) + " without its goddess";
    return {};
  }
  OwnedGoddess* god = find(role, g);
  // Comes before the test for an unknown goddess on purpose of the reply: a guid that is not the
  // role's gets "no condition" here and not a refusal.
  if (id == MsgKey::MsgId_Goddess_GetLock) {
    std::vector<uint32_t> met;
    const int32_t state = god ? lockState(role, t, god->card.cardId, met) : kLockNone;
    Body b;
    b.i16(state);
    // The count and the ids follow only in this state, so a reader has to look at the state first.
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
      // meetsActivation is not run for an active goddess, so problem is filled by one side or the
      // other and not by both.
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
      // Keeps at most one goddess in battle: the others lose the bit before this one gets it, and
      // each one that lost it has its own update in the reply.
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
      // Without a card row the current level counts as the top, so the request is refused below.
      const int32_t maxLevel = row ? row->getInt32("Csv_Level") : card.level;
      if (!active || num <= 0 || num > itemCount(role, spar) || card.level >= maxLevel || !coef) {
        problem = "level-up refused (not activated, no spar, too many or at the top level)";
        return {result(id, kResultRefused)};
      }
      // Works on summed exp. With totals of 100 at level 2 and 250 at level 3, a goddess at level
      // 2 with 30 exp who gains 150 has 100 + 30 + 150 = 280, which lifts her to level 3 with 30
      // left.
      const int64_t total = totalExp(t, card.level) + card.exp + int64_t{coef->getInt32("Csv_Param1")} * num;
      while (card.level < maxLevel && total >= totalExp(t, card.level + 1)) ++card.level;
      // At the top level the surplus is dropped, though all the spar sent is still taken.
      card.exp = card.level >= maxLevel ? 0 : static_cast<int32_t>(total - totalExp(t, card.level));
      for (auto& [item, n] : role.items)
        if (item == spar) n -= num;
      role.items.erase(
          std::remove_if(role.items.begin(), role.items.end(), [](const auto& e) { return e.second <= 0; }),
          role.items.end());
      return {result(id, kResultOk), goddessUpdate(*god, pack), growthworld::itemBag(role)};
    }
    case MsgKey::MsgId_Goddess_Promote:
      return promote(role, *god, pack, t, problem);
    case MsgKey::MsgId_Goddess_RefineSpar:
      return refine(role, *god, r, t, problem);
    case MsgKey::MsgId_Goddess_FittleSkill: {
      int32_t skill = 0;
      if (!r.i32(skill)) {
        problem = "message 838 without its skill";
        return {};
      }
      // Her own active skill, or one that a lit star brings.
      bool allowed = skill == statsOf(pack, card.cardId).activeSkill;
      // Goes through the lit stars until one brings the skill; with star 1005 lit, ids 1000 to
      // 1005 are looked up. Ids without a row are passed over.
      for (int32_t star = 1000; star <= role.goddessStarId && !allowed && t.isCsvInit(); ++star)
        if (auto row = t.goddessConstellationCsv().getRecord(star)) allowed = row->getInt32("Csv_ActiveSkill") == skill;
      // The test for a positive skill is needed because a star row that brings no skill reads as
      // 0, and a request for 0 would match it.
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

// A session without a role gets no answer. The role is stored whenever there is a reply, including
// a refusal, in which case it is unchanged; a dropped request is only noted.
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
