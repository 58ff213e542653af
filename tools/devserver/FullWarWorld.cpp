/*
 * Runs one role's day of the full war: opponents, attacks, replays, bought attacks and a board.
 * Each world and user has one Day, kept in memory until reset() and dealt at its first use. An
 * attack is checked and built when message 482 arrives, but its costs and gains are booked by the
 * callback given to answerFinishWith(). Opponents move from those to come into the current row and
 * on to those met; a lost one stays in the row until replace() moves it.
 */
#include "devserver/FullWarWorld.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "devserver/FightBuilder.h"
#include "devserver/GameSession.h"
#include "session/net/MsgKey.h"
#include "session/records/Attr.h"

namespace devserver::fullwarworld {

using game::Attr;
using game::MsgKey;
using peer::Body;

namespace {

// One opponent: an NPC when barrier is not 0.
struct Opponent {
  // Barrier entries are dealt with this field and at most a result; node(), fightWith() and
  // onReplay() choose by it.
  int32_t barrier = 0;
  int32_t actorId = 0;
  std::string name;
  int32_t level = 0, camp = 0, rank = 0, cardId = 0, power = 0, kills = 0, defences = 0;
  int32_t result = 0;     // 1 won, 2 lost
  bool stronger = false;  // the role loses its attack on this one
  // Empty for opponents dealt with a result already; onReplay() fills it at the first replay.
  Bytes report;           // the fight's report, kept for its replay
};

struct Day {
  bool dealt = false;
  int32_t limit = kBaseLimit;
  int32_t kills = 0, defences = 0;
  int32_t allianceKills = 120, tribeKills = 80;
  int32_t replacements = 0;  // the current opponents' renewals so far (481's count)
  // Follows from dayOf(), which deals numbers 0 to 7. Dealing more there must raise this, or a
  // later replacement would repeat an actor id.
  int32_t next = 8;          // the number of the next opponent dealt after the first ones
  std::vector<Opponent> now, met, coming;
  // An index into now, set by onFire() and cleared when the fight is finished. The row can get
  // shorter, hence the range test before its use.
  std::optional<size_t> fighting;  // the current opponent whose fight plays
};

std::map<std::pair<int32_t, std::string>, Day>& days() {
  // Adding entries to a map leaves references to the others valid, so a Day& can be held through a
  // whole message; reset() ends them.
  static std::map<std::pair<int32_t, std::string>, Day> all;
  return all;
}

constexpr const char* kNames[] = {"狂风剑客", "暗夜游侠", "烈焰术士", "冰霜射手", "雷霆战将",
                                  "荒原猎手", "血色骑士", "碧水仙子", "山岭守卫", "沙漠之鹰"};
constexpr int32_t kCards[] = {1101, 1201, 1301, 1401, 1501};
constexpr int32_t kNpcCard = 5005;  // the fifth card of the barriers' third groups
// The day's opponents whom the role loses to: two of the five current ones and the second to come, so that with the
// failure the day starts with four can stand in the row at once (when the failure advice shows).
constexpr int32_t kStronger[] = {1, 3, 6};
constexpr int32_t kStrongerPower = 60000;

// All values follow from the number and the camp. n = 3 gives actor 70003, level 43, rank 6, card
// 1401 and power 21500 + 60000 = 81500.
Opponent someone(int32_t n, int32_t camp) {
  Opponent o;
  o.actorId = 70000 + n;
  o.name = kNames[n % 10];
  o.level = 40 + n;
  o.camp = camp;
  o.rank = 3 + n % 5;
  o.cardId = kCards[n % 5];
  o.power = 20000 + 500 * n;
  o.kills = n % 4;
  o.defences = n % 3;
  // Compares the dealing number, not the place in the row: number 3 stands at index 4, because a
  // barrier has index 1. Numbers from 8 on are never stronger.
  o.stronger = std::find(std::begin(kStronger), std::end(kStronger), n) != std::end(kStronger);
  if (o.stronger) o.power += kStrongerPower;
  return o;
}

// `stronger` stays false, so an attack on a barrier is won.
Opponent barrier(int32_t id) {
  Opponent o;
  o.barrier = id;
  return o;
}

Day& dayOf(GameSession& session, const Role& role) {
  Day& d = days()[{session.pack().worldId, role.user}];
  if (d.dealt) return d;
  d.dealt = true;
  const int32_t other = role.camp == 2 ? 1 : 2;
  d.now = {someone(0, other), barrier(kNpcBarrier), someone(1, other), someone(2, other), someone(3, other)};
  // This loss counts in failures(), so one attack of the day's limit is already used up at the
  // start.
  d.now[3].result = 2;  // lost against already today
  d.met = {someone(4, other), barrier(kMetNpcBarrier)};
  d.met[0].result = 1;
  d.met[1].result = 2;
  d.coming = {someone(5, other), someone(6, other), someone(7, other)};
  return d;
}

Body& node(Body& b, const Opponent& o) {
  // The leading number tells which form follows: 1 and a barrier id, or 0 and the player's fields.
  if (o.barrier != 0) return b.i32(1).i32(o.barrier);
  return b.i32(0)
      .i32(o.actorId)
      .str(o.name)
      .i32(o.level)
      .i32(0)
      .i32(o.camp)
      .i32(o.rank)
      .i32(0)
      .i32(o.cardId)
      .i32(o.power)
      .i32(o.kills)
      .i32(o.defences);
}

int32_t leadCard(const Role& role) {
  const OwnedCard* lead = nullptr;
  for (const auto& c : role.cards)
    if (c.formationPos >= 0 && (!lead || c.formationPos < lead->formationPos)) lead = &c;
  return lead ? lead->cardId : 0;
}

// Counts the current row only. A loss that replace() has moved to met drops out, so it also stops
// using up an attack in onFire().
int32_t failures(const Day& d) {
  int32_t n = 0;
  for (const auto& o : d.now) n += o.result == 2 ? 1 : 0;
  return n;
}

Message lists(const Day& d) {
  // The three lists differ in what precedes each node: three numbers for the current opponents,
  // two for those met, none for those to come.
  Body b;
  b.i32(d.limit).i32(d.replacements).i32(static_cast<int32_t>(d.now.size()));
  for (const auto& o : d.now) node(b.i32(1).i32(o.result).i32(0), o);
  b.i32(static_cast<int32_t>(d.met.size()));
  for (const auto& o : d.met) node(b.i32(o.result).i32(0), o);
  b.i32(static_cast<int32_t>(d.coming.size()));
  for (const auto& o : d.coming) node(b, o);
  return {MsgKey::MsgId_War_Update, b};
}

Message own(GameSession& session, const Role& role, const Day& d) {
  Opponent self;
  self.actorId = role.actorId;
  self.name = role.name;
  self.level = role.level;
  self.camp = role.camp;
  self.rank = role.rank;
  self.cardId = leadCard(role);
  self.power = script::fightPowerOf(role, session.pack());
  self.kills = d.kills;
  self.defences = d.defences;
  Body b;
  return {MsgKey::MsgId_War_GetWarNode, node(b, self)};
}

// The fight against an opponent, built as the ladder's player fight (whose id picks the player-versus-player
// screen); nothing when it cannot be built.
std::optional<FightBuilder::Fight> fightWith(GameSession& session, const Role& role, const Opponent& o, bool won,
                                             std::string& problem) {
  // One wave of one enemy. Kind 1 gives the fixed id 9999, and an empty name, as barriers have,
  // makes the builder use the card's own.
  FightBuilder::Request request;
  request.kind = 1;
  request.waves = {{o.barrier != 0 ? kNpcCard : o.cardId}};
  request.won = won;
  request.resultLevel = won ? 1 : 0;
  request.enemyName = o.name;
  request.loot.countDown = 3;
  return FightBuilder::build(role, session.pack(), request, problem);
}

std::vector<Message> onFire(GameSession& session, Role& role, Day& d, const Bytes& body) {
  // Each refusal returns before anything is changed. Until the finish, only the report and the
  // index of the fight are stored in the Day; the role is not charged yet.
  BodyReader r(body);
  int32_t index = 0;
  if (!r.i32(index)) return {session.refuseFight("482 without its opponent index")};
  if (index < 0 || index >= static_cast<int32_t>(d.now.size()))
    return {session.refuseFight("482 names opponent " + std::to_string(index) + " of " + std::to_string(d.now.size()))};
  Opponent& o = d.now[static_cast<size_t>(index)];
  if (o.result == 2) return {session.refuseFight("482: that opponent was lost against today")};
  // Wins and losses still in the row share the limit: 2 kills and 1 failure use up 3 attacks.
  if (d.kills + failures(d) >= d.limit) return {session.refuseFight("482: no attack left today")};
  if (role.stamina < kStamina) return {session.refuseFight("482: not enough stamina")};
  const bool won = !o.stronger;
  std::string problem;
  auto built = fightWith(session, role, o, won, problem);
  if (!built) return {session.refuseFight("full war fight: " + problem)};
  // Has to be copied here, because the answer at the end moves the same report out.
  o.report = built->reports.front();
  d.fighting = static_cast<size_t>(index);
  const Bytes loot = built->loot;
  // Runs later, when the role that onFire() was given is gone, so it captures values only and
  // looks role and Day up again. With no fight on record, for instance after reset(), it sends the
  // loot and books nothing.
  session.answerFinishWith([loot, won](GameSession& s) -> std::vector<Message> {
    auto role = s.role();
    if (!role) return {};
    Day& d = dayOf(s, *role);
    std::vector<Message> out = {{MsgKey::MsgId_Battle_UpdateLootInfo, loot}};
    if (d.fighting && *d.fighting < d.now.size()) {
      // The stamina was tested at the attack but may have changed since, so it is kept from going
      // below 0.
      role->stamina = std::max(0, role->stamina - kStamina);
      if (!won) {
        // A lost attack counts as a failure where the opponent stands, which stays in the row.
        d.now[*d.fighting].result = 2;
        s.storeRole(*role);
        out.push_back(script::playerUpdate(*role, {{Attr::Player_Stamina, role->stamina, {}}}));
        s.note("full war: an attack lost; " + std::to_string(failures(d)) + " failures in the row");
        d.fighting.reset();
        return out;
      }
      // The won opponent is met now; the next to come takes its cell.
      Opponent beaten = d.now[*d.fighting];
      // Works on a copy, because the cell it came from is overwritten or erased next. The copy
      // takes the stored report along to met for a replay.
      beaten.result = 1;
      d.met.push_back(beaten);
      if (!d.coming.empty()) {
        d.now[*d.fighting] = d.coming.front();
        d.coming.erase(d.coming.begin());
      } else {
        d.now.erase(d.now.begin() + static_cast<std::ptrdiff_t>(*d.fighting));
      }
      ++d.kills;
      (role->camp == 2 ? d.tribeKills : d.allianceKills) += 1;
      role->honour += kHonourGain;
      role->gold += kGoldGain;
      s.storeRole(*role);
      out.push_back(script::playerUpdate(*role, {{Attr::Player_Stamina, role->stamina, {}},
                                                 {Attr::Player_Honour, role->honour, {}},
                                                 {Attr::Player_Gold, role->gold, {}}}));
      out.push_back({MsgKey::MsgId_War_GainHonour, Body().i32(kHonourGain)});
      out.push_back({MsgKey::MsgId_War_GainGold, Body().i32(kGoldGain)});
      s.note("full war: attack " + std::to_string(d.kills) + " of " + std::to_string(d.limit) + " won");
    }
    d.fighting.reset();
    return out;
  });
  return {{MsgKey::MsgId_War_Fire, Body().i32(won ? 1 : 2).i32(won ? 1 : 0)},
          {MsgKey::MsgId_Battle_BattleReport, std::move(built->reports.front())}};
}

std::vector<Message> onReplay(GameSession& session, const Role& role, Day& d, const Bytes& body) {
  BodyReader r(body);
  int32_t id = 0;
  if (!r.i32(id)) return {session.refuseFight("489 without its opponent id")};
  for (auto* list : {&d.met, &d.now}) {
    for (auto& o : *list) {
      if (o.result == 0 || (o.barrier != 0 ? o.barrier : o.actorId) != id) continue;
      std::string problem;
      // Built even when a report is kept, because the loot comes from it. An opponent dealt with a
      // result has no report yet, so this one, made with the role's present cards, is stored and
      // sent from then on.
      auto built = fightWith(session, role, o, o.result == 1, problem);
      if (!built) return {session.refuseFight("full war replay: " + problem)};
      if (o.report.empty()) o.report = built->reports.front();
      const Bytes loot = built->loot;
      // A replay costs and earns the role nothing: its finish brings only the loot record and
      // leaves the Day alone.
      session.answerFinishWith([loot](GameSession&) -> std::vector<Message> {
        return {{MsgKey::MsgId_Battle_UpdateLootInfo, loot}};
      });
      return {{MsgKey::MsgId_Battle_BattleReport, o.report}};
    }
  }
  return {session.refuseFight("489: no fight with " + std::to_string(id) + " today")};
}

std::vector<Message> onBuy(GameSession& session, Role& role, Day& d, const Bytes& body) {
  BodyReader r(body);
  int32_t lo = 0, hi = 0;
  if (!r.i8(lo) || !r.i8(hi)) {
    session.note("490 without its count; refused");
    return {{MsgKey::MsgId_War_BuyTimes, Body().i8(0)}};
  }
  // Two bytes, low one first, each masked to drop a sign: 1 and 0 give 1, 44 and 1 give 300. Only
  // a count of 1 is accepted below.
  const int32_t count = ((hi & 0xFF) << 8) | (lo & 0xFF);
  // Each attack bought today raises the price by one step: after two, the third costs kPriceBase +
  // 2 * kPriceStep.
  const int32_t price = kPriceBase + kPriceStep * (d.limit - kBaseLimit);
  if (count != 1 || role.money < price) {
    session.note("490: " + std::to_string(count) + " attacks for " + std::to_string(price) + " diamonds refused");
    return {{MsgKey::MsgId_War_BuyTimes, Body().i8(0)}};
  }
  role.money -= price;
  ++d.limit;
  session.storeRole(role);
  return {{MsgKey::MsgId_War_BuyTimes, Body().i8(1)},
          script::playerUpdate(role, {{Attr::Player_Money, role.money, {}}})};
}

// The warrior board: the best attackers of both camps and one player without a camp.
Message board(const Role& role, const Day& d) {
  struct Row {
    std::string name;
    int32_t camp, card, kills, defences;
  };
  std::vector<Row> rows;
  // Kills fall from 30 to 12 by threes, and the entry with 22 is inserted behind the third row,
  // between 24 and 21. The role comes last, once it has a win.
  for (int32_t i = 0; i < 7; ++i) rows.push_back({kNames[i], 1, kCards[i % 5], 30 - 3 * i, i % 3});
  rows.insert(rows.begin() + 3, {"无名游侠", 0, 1101, 22, 0});
  for (int32_t i = 0; i < 3; ++i) rows.push_back({kNames[7 + i], 2, kCards[(i + 2) % 5], 18 - 4 * i, i});
  if (d.kills > 0) rows.push_back({role.name, role.camp, leadCard(role), d.kills, d.defences});
  Body b;
  // The first byte is the role's own place. As the last row, it equals the number of rows, 12;
  // without a win it is 0.
  b.i8(d.kills > 0 ? static_cast<int32_t>(rows.size()) : 0).i8(0).i32(static_cast<int32_t>(rows.size()));
  int32_t place = 1;
  for (const auto& r : rows) {
    const int32_t p = place++;
    b.i8(p).i32(60000 + p).str(r.name).i8(0).i8(r.camp).i32(r.card).i32(5).i32(r.kills).i32(r.defences).i8(0);
  }
  return {MsgKey::MsgId_Ranking_AttackWins, b};
}

}  // namespace

void reset() { days().clear(); }

std::vector<Message> replace(GameSession& session) {
  auto role = session.role();
  if (!role) return {};
  Day& d = dayOf(session, *role);
  const int32_t other = role->camp == 2 ? 1 : 2;
  int32_t renewed = 0;
  // A lost opponent is copied to met before its cell is overwritten, and the row keeps its length,
  // so an index in `fighting` still fits. On a fresh day number 2 goes and number 5 takes its
  // cell. New numbers are dealt only when nobody is left to come.
  for (auto& o : d.now) {
    if (o.result != 2) continue;
    d.met.push_back(o);
    if (!d.coming.empty()) {
      o = d.coming.front();
      d.coming.erase(d.coming.begin());
    } else {
      o = someone(d.next++, other);
    }
    ++renewed;
  }
  // Counts calls, not opponents, so it rises even when none was replaced.
  ++d.replacements;
  session.note("full war: " + std::to_string(renewed) + " lost-against opponents replaced");
  return {{MsgKey::MsgId_War_Replace, Body().i32(renewed)}, lists(d)};
}

std::vector<Message> watch(GameSession& session) {
  session.note("full war: watched");
  return {{MsgKey::MsgId_War_Watch, {}}};
}

std::vector<Message> onMessage(GameSession& session, int32_t id, const Bytes& body) {
  auto role = session.role();
  if (!role) return {};
  Day& d = dayOf(session, *role);
  switch (id) {
    case MsgKey::MsgId_War_Update:
      return {lists(d)};
    case MsgKey::MsgId_War_CampKills:
      return {{MsgKey::MsgId_War_CampKills, Body().i32(d.allianceKills).i32(d.tribeKills)}};
    case MsgKey::MsgId_War_GetWarNode:
      return {own(session, *role, d)};
    case MsgKey::MsgId_War_Fire:
      return onFire(session, *role, d, body);
    case MsgKey::MsgId_War_Resport:
      return onReplay(session, *role, d, body);
    case MsgKey::MsgId_War_BuyTimes:
      return onBuy(session, *role, d, body);
    // The places asked for are only noted; the whole board is sent whatever they are, even when
    // they are missing.
    case MsgKey::MsgId_Ranking_AttackWins: {
      BodyReader r(body);
      int32_t begin = 0, end = 0;
      if (r.i8(begin) && r.i8(end))
        session.note("full war: warrior board of places " + std::to_string(begin & 0xFF) + " to " +
                     std::to_string(end & 0xFF));
      return {board(*role, d)};
    }
    default:
      return {};
  }
}

}  // namespace devserver::fullwarworld
