/*
 * Plays the arena against a ladder stored in the role itself: arenaLadder lists ids in rank order,
 * a ladder player's id or 0 for the role, so a change of rank is a swap of two entries. onMessage
 * makes the ladder on first use, lets one handler work on the role and stores the role before
 * answering. Ladder players are computed from their id, so level and card stay with them wherever
 * they stand. A fight is settled when it is requested; its loot waits in the session for the
 * client's finish message.
 */
#include "devserver/ArenaWorld.h"

#include <algorithm>

#include "devserver/ArenaRooms.h"
#include "devserver/FightBuilder.h"
#include "devserver/GameSession.h"
#include "session/net/MsgKey.h"
#include "session/records/Attr.h"

namespace devserver {

namespace arenaworld {

using game::Attr;
using game::MsgKey;
using peer::Body;

namespace {

constexpr int32_t kFirstActor = 80000;
constexpr int32_t kAttackKind = 1;
constexpr int32_t kReplayKind = 6;
constexpr int32_t kHallRoom = 3;  // the hall: no room held
// Indexed by id - 1, so the table needs as many names as there are ranks.
constexpr const char* kNames[kRanks] = {"风暴之王", "暗夜猎手", "铁血战神", "烈焰法师", "霜之哀伤",
                                        "圣光使者", "狂战士",   "影舞者",   "雷霆之怒", "碧海游侠",
                                        "荒野之子", "黄金骑士", "血色修女", "白银射手", "青铜卫士",
                                        "沙漠之狐", "林间隐者", "流浪剑客", "山岭守望", "新兵蛋子"};
constexpr int32_t kPlainCards[] = {1101, 1201, 1301};

// Rank r starts with player r, except rank 15, which gets the role's 0; player 15 therefore stands
// nowhere on the ladder.
std::vector<int32_t> freshLadder() {
  std::vector<int32_t> ladder;
  for (int32_t id = 1; id <= kRanks; ++id) ladder.push_back(id == kEntryRank ? 0 : id);
  return ladder;
}

// The placed card with the lowest position leads: positions 4, 1 and -1 give the card at 1. A
// negative position is passed over, and the result is 0 when no card is placed.
int32_t leadCard(const Role& role) {
  const OwnedCard* lead = nullptr;
  for (const auto& c : role.cards)
    if (c.formationPos >= 0 && (!lead || c.formationPos < lead->formationPos)) lead = &c;
  return lead ? lead->cardId : 0;
}

// Appends one ranking row, for the role when the ladder entry is 0 and for a ladder player
// otherwise. Both branches must write the same fields in the same order. With prev set the rank is
// written twice. The role's power is a formula, 15000 at level 50, not a sum over its cards. The
// rank is not checked, so the ladder must exist and rank must be 1 to 20.
Body& row(Body& b, const Role& role, int32_t rank, bool prev) {
  const int32_t id = role.arenaLadder[static_cast<size_t>(rank - 1)];
  if (id == 0) {
    b.i32(role.actorId).i32(leadCard(role)).i32(rank);
    if (prev) b.i32(rank);
    return b.str(role.name).i32(role.level).i8(role.camp).i32(10000 + 100 * role.level);
  }
  const LadderPlayer p = ladderPlayer(id);
  b.i32(p.actorId).i32(p.cardId).i32(rank);
  if (prev) b.i32(rank);
  return b.str(p.name).i32(p.level).i8(p.camp).i32(p.fightpower);
}

// Bought challenges are added to the free ones: with 15 free ones used, 3 bought and 1 of those
// used, 15 - 15 + (3 - 1) leaves 2.
int32_t challengesLeft(const Role& role) {
  return kFreeChallenges - role.arenaTimes + (role.arenaBuyTimes - role.arenaBuyUseTimes);
}

Message money(const Role& role) { return script::playerUpdate(role, {{Attr::Player_Money, role.money, {}}}); }

// The fight's playback ends with 142: its loot (nothing won) opens the result window.
void answerWithLoot(GameSession& session, Bytes loot) {
  session.answerFinishWith([loot = std::move(loot)](GameSession&) -> std::vector<Message> {
    return {Message{MsgKey::MsgId_Battle_UpdateLootInfo, loot}};
  });
}

// Builds the playback for an outcome the caller has already chosen. On success the answer is a
// single battle report and the loot is parked for the finish message; on failure it is a refusal,
// which onAttack tells apart by the message id.
std::vector<Message> fight(GameSession& session, const Role& role, const LadderPlayer& enemy, int32_t kind, bool won) {
  FightBuilder::Request request;
  request.kind = kind;
  request.waves = {{enemy.cardId}};
  request.won = won;
  request.resultLevel = won ? 1 : 0;
  request.enemyName = enemy.name;
  std::string problem;
  auto built = FightBuilder::build(role, session.pack(), request, problem);
  if (!built) return {session.refuseFight("arena fight not built: " + problem)};
  answerWithLoot(session, std::move(built->loot));
  return {Message{MsgKey::MsgId_Battle_BattleReport, std::move(built->reports.front())}};
}

// Checks the request, builds the fight, then books the result in the role, which onMessage stores.
// The index counts into targetRanks, so that list must come out in the order raceTargets sent it.
std::vector<Message> onAttack(GameSession& session, Role& role, const Bytes& body, int32_t now) {
  BodyReader r(body);
  int32_t index = 0;
  if (!r.i32(index)) return {session.refuseFight("message 543 without its target index")};
  ensureLadder(role, now);
  const auto targets = targetRanks(role);
  if (index < 0 || index >= static_cast<int32_t>(targets.size()))
    return {session.refuseFight("message 543 names target " + std::to_string(index) + " of " +
                                std::to_string(targets.size()))};
  if (challengesLeft(role) <= 0) return {session.refuseFight("no ladder challenge left today")};
  if (role.arenaCdUntil > now) return {session.refuseFight("the ladder cooldown runs")};
  const int32_t own = orderOf(role);
  const int32_t rank = targets[static_cast<size_t>(index)];
  // Cannot be the role's 0, because targetRanks leaves the role's own rank out; ladderPlayer would
  // turn a 0 into player 1.
  const int32_t enemyId = role.arenaLadder[static_cast<size_t>(rank - 1)];
  const LadderPlayer enemy = ladderPlayer(enemyId);
  const bool won = enemyId != kStrongPlayer;
  auto out = fight(session, role, enemy, kAttackKind, won);
  // A fight that could not be built leaves here, before a challenge is spent or a record written.
  if (out.empty() || out.front().id != MsgKey::MsgId_Battle_BattleReport) return out;

  // Free challenges go first; once all 15 are used, the bought ones are counted.
  if (role.arenaTimes < kFreeChallenges)
    ++role.arenaTimes;
  else
    ++role.arenaBuyUseTimes;
  int32_t reportId = 0;
  // One above the highest id in use, so a replay request finds a single record; after the two
  // records of a new ladder the next id is 3.
  for (const auto& rec : role.arenaRecords) reportId = std::max(reportId, rec.reportId);
  role.arenaRecords.push_back({enemyId, now, 1, own, rank, won ? 1 : 0, reportId + 1});
  if (won) {
    // A win over a lower rank moves nobody. The role at 15 beating rank 14 swaps the two, while
    // the role at 3 beating rank 5 stays at 3. The streak grows in both cases.
    if (rank < own)
      std::swap(role.arenaLadder[static_cast<size_t>(rank - 1)], role.arenaLadder[static_cast<size_t>(own - 1)]);
    ++role.arenaStreak;
    role.arenaBestStreak = std::max(role.arenaBestStreak, role.arenaStreak);
    // Must follow the swap, since orderOf reads the new place from the ladder.
    role.arenaBestOrder = std::min(role.arenaBestOrder, orderOf(role));
  } else {
    role.arenaStreak = 0;
    role.arenaCdUntil = now + kCooldown;
  }
  session.note("arena: rank " + std::to_string(own) + " attacks rank " + std::to_string(rank) +
               (won ? " and wins" : " and loses"));
  return out;
}

// Builds the fight anew from the role as it is now and the recorded result. It spends no challenge
// and adds no record.
std::vector<Message> onReplay(GameSession& session, const Role& role, const Bytes& body) {
  BodyReader r(body);
  int32_t reportId = 0;
  if (!r.i32(reportId)) return {session.refuseFight("message 551 without its report id")};
  for (const auto& rec : role.arenaRecords)
    if (rec.reportId == reportId) return fight(session, role, ladderPlayer(rec.opponent), kReplayKind, rec.result == 1);
  return {session.refuseFight("no arena record " + std::to_string(reportId))};
}

}  // namespace

// Derives a ladder player from its id, clamped to 1 to 20. Id 14 gives actor 80014, level 52, camp
// 1, power 26000 and, as 14 % 3 is 2, the third plain card. The strong and the top player get
// their own cards instead.
LadderPlayer ladderPlayer(int32_t id) {
  LadderPlayer p;
  p.id = std::clamp(id, 1, kRanks);
  p.actorId = kFirstActor + p.id;
  p.name = kNames[p.id - 1];
  p.level = 80 - 2 * p.id;
  p.camp = 1 + p.id % 2;
  p.cardId = p.id == kStrongPlayer ? 1107 : p.id == kTopPlayer ? kTopCard : kPlainCards[p.id % 3];
  p.fightpower = 40000 - 1000 * p.id;
  return p;
}

// Does nothing once a ladder exists. The code that indexes arenaLadder relies on this having run.
// The two records are defences won at rank 15 against players 3 and 14, dated back from now.
void ensureLadder(Role& role, int32_t now) {
  if (!role.arenaLadder.empty()) return;
  role.arenaLadder = freshLadder();
  role.arenaBestOrder = kEntryRank;
  role.arenaRecords = {{3, now - 50 * 3600, 0, kEntryRank, 3, 1, 1},
                       {14, now - (3 * 3600 + 20 * 60), 0, kEntryRank, 14, 1, 2}};
}

int32_t orderOf(const Role& role) {
  auto it = std::find(role.arenaLadder.begin(), role.arenaLadder.end(), 0);
  return it == role.arenaLadder.end() ? 0 : static_cast<int32_t>(it - role.arenaLadder.begin()) + 1;
}

// Below rank 5 the five ranks just above the role are offered, nearest first: 15 gives 14, 13, 12,
// 11, 10. From rank 5 up there are too few above, so the top six without the role are used: 3
// gives 6, 5, 4, 2, 1.
std::vector<int32_t> targetRanks(const Role& role) {
  const int32_t own = orderOf(role);
  std::vector<int32_t> out;
  if (own > kTargets) {
    for (int32_t r = own - 1; r >= own - kTargets; --r) out.push_back(r);
  } else {
    for (int32_t r = kTargets + 1; r >= 1; --r)
      if (r != own) out.push_back(r);
  }
  return out;
}

Message raceInfo(const Role& role, int32_t now) {
  // The cooldown goes out as seconds left, 0 once it has run out, not as a point in time.
  return {MsgKey::MsgId_Race_UpdateRaceInfo, Body()
                                                 .i32(orderOf(role))
                                                 .i32(role.arenaBestOrder)
                                                 .i32(role.arenaStreak)
                                                 .i32(role.arenaBestStreak)
                                                 .i32(role.arenaTimes)
                                                 .i32(role.arenaBuyUseTimes)
                                                 .i32(role.arenaBuyTimes)
                                                 .i32(std::max(0, role.arenaCdUntil - now))
                                                 .bytes()};
}

Message raceTargets(const Role& role) {
  Body b;
  for (int32_t rank : targetRanks(role)) row(b, role, rank, false);
  return {MsgKey::MsgId_Race_UpdateRaceTargets, b.bytes()};
}

Message raceRecords(const Role& role, int32_t now) {
  Body b;
  for (const auto& rec : role.arenaRecords) {
    const LadderPlayer p = ladderPlayer(rec.opponent);
    // The record's age in seconds is sent rather than its time.
    b.i32(p.actorId).i32(now - rec.at).i32(rec.attack).i32(rec.myOrder).i32(rec.destOrder).str(p.name);
    b.i32(rec.result).i32(rec.reportId);
  }
  return {MsgKey::MsgId_Race_UpdateRaceRecords, b.bytes()};
}

std::vector<Message> ladderNews(GameSession& session) {
  auto role = session.role();
  if (!role) return {};
  const int32_t now = session.now();
  ensureLadder(*role, now);
  const auto targets = targetRanks(*role);
  // The lowest ladder player who is neither the role nor offered to it beats the first target and takes its rank.
  const int32_t rank = targets.empty() ? 0 : targets.front();
  // Searches upward from rank 20. With the role at 15 the first target is 14 and rank 20 climbs at
  // once; with the role at 20 the search passes 20, stops at the first target 19, and there is no
  // news.
  int32_t from = kRanks;
  while (from > rank && (from == orderOf(*role) || std::count(targets.begin(), targets.end(), from) > 0)) --from;
  if (from <= rank) {
    session.note("ladder news not sent: nobody stands below the role's first target to climb");
    return {};
  }
  auto& ladder = role->arenaLadder;
  // Read before the swap, while the beaten player still holds the rank; the climber is read from
  // the same entry afterwards.
  const LadderPlayer beaten = ladderPlayer(ladder[static_cast<size_t>(rank - 1)]);
  std::swap(ladder[static_cast<size_t>(rank - 1)], ladder[static_cast<size_t>(from - 1)]);
  const LadderPlayer climber = ladderPlayer(ladder[static_cast<size_t>(rank - 1)]);
  session.storeRole(*role);
  session.note("arena: " + climber.name + " takes rank " + std::to_string(rank) + " from " + beaten.name);
  Body changed;
  changed.i32(0);
  row(changed, *role, rank, false);
  return {
      {MsgKey::MsgId_Race_Announce,
       Body().str(climber.name + "击败了" + beaten.name + "，登上竞技场第" + std::to_string(rank) + "名！").bytes()},
      {MsgKey::MsgId_Race_TargetChanged, changed.bytes()}};
}

Message topList(const Role& role) {
  Body b;
  for (int32_t rank = 1; rank <= kTopList; ++rank) row(b, role, rank, true);
  return {MsgKey::MsgId_Race_UpdateWorldHeroes, b.bytes()};
}

// Runs one request on the role and writes the role back at the end, so the handlers change it
// without storing it themselves. An id not handled here returns before the store.
std::vector<Message> onMessage(GameSession& session, int32_t id, const Bytes& body, int32_t now) {
  auto role = session.role();
  if (!role) return {};
  ensureLadder(*role, now);
  std::vector<Message> out;
  switch (id) {
    case MsgKey::MsgId_Arena_Update:
      out = arenarooms::roomState(*role, now);
      break;
    case MsgKey::MsgId_Race_Enter:
      out = {raceInfo(*role, now), raceTargets(*role), raceRecords(*role, now)};
      break;
    case MsgKey::MsgId_Race_UpdateWorldHeroes:
      out = {topList(*role)};
      break;
    case MsgKey::MsgId_Race_Battle:
      out = onAttack(session, *role, body, now);
      break;
    case MsgKey::MsgId_Race_Report:
      out = onReplay(session, *role, body);
      break;
    case MsgKey::MsgId_Race_BuyTimes: {
      BodyReader r(body);
      int32_t n = 0;
      // The range is tested before the price, so kBuyPrice * n stays between 20 and 200. Whatever
      // the outcome, raceInfo follows.
      if (!r.i32(n) || n < 1 || n > 10) {
        session.note("message 544 buys no count it can sell; answered with the ladder state");
      } else if (role->money < kBuyPrice * n) {
        session.note("message 544: not enough diamonds");
      } else {
        role->money -= kBuyPrice * n;
        role->arenaBuyTimes += n;
        out.push_back(money(*role));
      }
      out.push_back(raceInfo(*role, now));
      break;
    }
    case MsgKey::MsgId_Race_Buy_CD: {
      // The code is 2 with no cooldown running, 1 when it is paid off and 0 when the diamonds are
      // short. It is fixed before the payment changes the values it is taken from.
      int32_t code = 2;
      if (role->arenaCdUntil > now) code = role->money >= kCdPrice ? 1 : 0;
      out.push_back({MsgKey::MsgId_Race_Buy_CD, Body().i8(code).bytes()});
      if (code == 1) {
        role->money -= kCdPrice;
        role->arenaCdUntil = 0;
        out.push_back(money(*role));
      }
      out.push_back(raceInfo(*role, now));
      break;
    }
    default:
      return {};
  }
  // Also needed for requests that look read-only: the ladder may have just been made, and
  // roomState may have added honour.
  session.storeRole(*role);
  return out;
}

}  // namespace arenaworld

}  // namespace devserver
