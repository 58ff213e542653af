/*
 * Plays the world boss event from a process-wide map with one Event per world id, shared by the
 * sessions of that world. open() starts a fresh event and onMessage() answers the client: entering
 * sends the whole battlefield, attacks and player fights go through fight(), and inspires and
 * cooldown clearing charge the role. The scene is not stored but follows from the shared boss's
 * HP. The attack after the shared boss's fall marks the event rewarded, and the next entry sends
 * the final board and resets it.
 */
#include "devserver/WorldBossWorld.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <map>
#include <string>

#include "devserver/FightBuilder.h"
#include "devserver/GameSession.h"
#include "peer/PeerFrames.h"
#include "session/net/MsgKey.h"
#include "session/records/Attr.h"

namespace devserver::worldbossworld {

using game::Attr;
using game::MsgKey;
using peer::Body;

namespace {

constexpr int32_t kActivity = 1;

// One role's part in the event, created with zeros when its user is first looked up. The default
// time lies in the past, so a new player has no cooldown.
struct Own {
  int32_t damage = 0;
  int32_t gold = 0, diamonds = 0;  // inspires of each kind
  std::chrono::steady_clock::time_point reliveUntil;
};

// One world's event.
struct Event {
  bool open = false;
  std::chrono::steady_clock::time_point opened;
  // Boss fights of the whole world, whichever role fought them; a refused fight is not counted.
  int32_t attacks = 0;
  // Above 0 the world is in the shared scene; at 0 each camp has its own.
  int32_t sharedHp = kBossHp;
  // Set by the first boss fight after the shared boss's fall, so the rewards go out once per
  // event.
  bool rewarded = false;
  std::map<std::string, Own> players;
};

// A std::map keeps references to its entries valid while others are added, which the callers
// holding an Event& or Own& rely on. Clearing the map or assigning a new Event ends that for the
// players in it.
std::map<int32_t, Event>& events() {
  static std::map<int32_t, Event> all;
  return all;
}

// An unknown world gets a default event, so a message that comes before the opening push still
// finds one to read.
Event& eventOf(GameSession& s) { return events()[s.pack().worldId]; }

int32_t elapsedMs(const Event& e) {
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - e.opened).count();
  // The upper bound keeps the time left from going below 0 and the cast within 32 bits. Right
  // after the opening the lower bound counts: 200 ms are sent as 1000, with 1799000 left.
  return static_cast<int32_t>(std::clamp<int64_t>(ms, 1000, kEventMs));
}

Message state(int32_t value) { return {MsgKey::MsgId_Common_UpdateActivityState, Body().i32(kActivity).i32(value)}; }

// Camp 2 has its own boss; any other value, 0 for no camp included, is treated as the alliance.
int32_t ownBoss(int32_t camp) { return camp == 2 ? kTribeBoss : kAllianceBoss; }

// The scene and boss the role is in now.
std::pair<int32_t, int32_t> sceneOf(const Event& e, int32_t camp) {
  if (e.sharedHp > 0) return {2, kSharedBoss};
  return {camp == 2 ? 1 : 0, ownBoss(camp)};
}

// The damage the strongest other player has dealt.
constexpr int32_t kRivalDamage = 40000;

// The event's damage ranking: the role and the strongest other player, the most damage first (the role after an
// equal one). The rank of a row is its place from 1.
struct Ranked {
  std::string name;
  int32_t camp = 0, damage = 0;
  // Marks the role's row, since its name could equal the other player's.
  bool own = false;
};
std::vector<Ranked> ranking(const Role& role, const Own& own) {
  std::vector<Ranked> rows = {{kEnemies[0].name, role.camp == 2 ? 1 : 2, kRivalDamage, false},
                              {role.name, role.camp, own.damage, true}};
  // The other player is put in first and the sort is stable, so a tie leaves the role second. Two
  // hits make 24690 and rank 2; four make 49380, which beats 40000 and gives rank 1.
  std::stable_sort(rows.begin(), rows.end(), [](const Ranked& a, const Ranked& b) { return a.damage > b.damage; });
  return rows;
}
int32_t ownRank(const std::vector<Ranked>& rows) {
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].own) return static_cast<int32_t>(i) + 1;
  // Not reached with rows from ranking(), which has a row for the role.
  return 0;
}

// The reward of a rank: experience and the counts of the five reward cards.
struct Reward {
  int32_t exp;
  std::array<int32_t, 5> cards;
};
Reward rewardOf(int32_t rank) { return rank == 1 ? Reward{300, {1, 0, 0, 0, 0}} : Reward{200, {0, 0, 1, 0, 0}}; }

Message inspireState(const Own& own) {
  return {MsgKey::MsgId_WorldBoss_UpdatePlayerInspire, Body().i8(0).i32(0).i32(own.gold).i32(own.diamonds).i32(0)};
}

// Everything the battlefield draws, as the server sends it on 581.
std::vector<Message> stateMessages(GameSession& session, const Role& role) {
  Event& e = eventOf(session);
  Own& own = e.players[role.user];
  const auto [scene, boss] = sceneOf(e, role.camp);
  const int32_t left = kEventMs - elapsedMs(e);
  // The shared boss has a stored HP, while a camp's boss is worked out from the attacks after the
  // felling one: with kFellingAttack 1, one attack leaves it at 100000 and the second at 87655.
  const int32_t bossHp = scene == 2 ? e.sharedHp : kBossHp - std::max(0, e.attacks - kFellingAttack) * kDamage;
  std::vector<Message> out;
  out.push_back({MsgKey::MsgId_WorldBoss_StartTime, Body().i32(elapsedMs(e)).i32(left)});
  out.push_back({MsgKey::MsgId_WorldBoss_ChangeScence, Body().i8(scene).i32(boss)});
  out.push_back({MsgKey::MsgId_WorldBoss_UpdateBossInfo, Body().i32(boss).i32(bossHp).i32(kBossHp)});
  out.push_back({MsgKey::MsgId_WorldBoss_UpdateBossHp, Body().i32(kBossHp).i32(kBossHp).i32(kBossHp).i32(kBossHp)});
  out.push_back({MsgKey::MsgId_WorldBoss_UpdateCampPlayerNum, Body().i32(12).i32(9)});
  out.push_back(inspireState(own));
  out.push_back({MsgKey::MsgId_WorldBoss_UpdateInspireList, Body()
                                                                .str(role.name)
                                                                .i32(own.gold + own.diamonds)
                                                                .i32(role.camp)
                                                                .str(kEnemies[0].name)
                                                                .i32(2)
                                                                .i32(role.camp == 2 ? 1 : 2)});
  // Negative once the cooldown has run out, hence the floor at 0 in the message. Entering 4
  // seconds after a fight ended sends about 6000.
  const auto cooldown =
      std::chrono::duration_cast<std::chrono::milliseconds>(own.reliveUntil - std::chrono::steady_clock::now()).count();
  out.push_back({MsgKey::MsgId_WorldBoss_CleanCD, Body().i32(static_cast<int32_t>(std::max<int64_t>(0, cooldown)))});
  out.push_back({MsgKey::MsgId_WorldBoss_UpdateCampDamage, Body().i8(scene).i32(30000 + own.damage).i32(20000)});
  const auto ranked = ranking(role, own);
  // These rows go out without a count in front, unlike the heads and notices below.
  Body order;
  int32_t rank = 1;
  for (const auto& row : ranked) order.i32(rank++).i8(row.camp).str(row.name).i32(row.damage);
  out.push_back({MsgKey::MsgId_WorldBoss_UpdateDamageOrder, order});
  out.push_back({MsgKey::MsgId_WorldBoss_UpdatePlayerInfo, Body().i32(ownRank(ranked)).i32(own.damage)});
  if (scene == 2 || scene == 3) {
    Body heads;
    heads.i8(static_cast<int32_t>(std::size(kEnemies)));
    int32_t key = 1;
    for (const auto& enemy : kEnemies) {
      // Worked out before the line below raises key, so it belongs to the same head.
      const int32_t st = key == 2 ? 2 : 0;  // the second waits to relive
      heads.i8(key++).i32(enemy.actorId).str(enemy.name).i32(enemy.cardId).i8(st).i32(st ? 20000 : 0);
    }
    out.push_back({MsgKey::MsgId_WorldBoss_PkList, heads});
    Body notices;
    // The number of notices that follow; it has to change with them.
    notices.i32(2);
    notices.i8(role.camp == 2 ? 1 : 2).str(kEnemies[0].name).str(kEnemies[2].name).i32(1);
    notices.i8(role.camp == 2 ? 1 : 2).str(kEnemies[0].name).str(kEnemies[1].name).i32(2);
    out.push_back({MsgKey::MsgId_WorldBoss_PkNotice, notices});
  }
  return out;
}

// 595 of the closing fight: the last hit is the role's; the rows and the role's own rank follow the ranking.
Message rewards(const Role& role, const Own& own) {
  // Ranked anew from the damage, so the caller must add the closing fight's damage first. A role
  // with 24690 comes second: 200 experience and one of the third card, both in its own fields and
  // in its row.
  const auto ranked = ranking(role, own);
  const int32_t mine = ownRank(ranked);
  Body b;
  b.i8(0).i32(0).str(role.name).i32(500);
  for (int32_t c : {0, 2, 0, 0, 1}) b.i32(c);
  b.i32(mine).i32(rewardOf(mine).exp);
  for (int32_t c : rewardOf(mine).cards) b.i32(c);
  b.i32(static_cast<int32_t>(ranked.size()));
  int32_t rank = 1;
  for (const auto& row : ranked) {
    const Reward r = rewardOf(rank++);
    b.i32(0).str(row.name).i32(row.damage).i32(r.exp);
    for (int32_t c : r.cards) b.i32(c);
  }
  return {MsgKey::MsgId_WorldBoss_RewordList, b};
}

// A fight of the kind; its end brings the loot, the relive cooldown and what else the caller names.
std::vector<Message> fight(GameSession& session, const Role& role, int32_t kind, int32_t enemy, const std::string& name,
                           std::vector<Message> afterwards = {}) {
  // Gives the battle report at once and leaves the loot, the cooldown and the caller's messages
  // with the session for the end of the fight. If the fight can't be built, the refusal is the
  // whole answer and no finish answer is set, so callers that count the fight check the first
  // message's id.
  FightBuilder::Request request;
  request.kind = kind;
  request.waves = {{enemy}};
  request.enemyName = name;
  request.loot.exp = 50;
  // The result closes by itself and the player is back on the battlefield.
  request.loot.countDown = 3;
  request.loot.gold = 500;
  std::string problem;
  auto built = FightBuilder::build(role, session.pack(), request, problem);
  if (!built) return {session.refuseFight("world boss fight: " + problem)};
  std::vector<Message> answer = {Message{MsgKey::MsgId_Battle_UpdateLootInfo, built->loot},
                                 Message{MsgKey::MsgId_WorldBoss_CleanCD, Body().i32(kReliveMs)}};
  for (auto& m : afterwards) answer.push_back(std::move(m));
  // The finish handler runs in a later request, when the role reference may be gone, so it keeps
  // the name and looks the event up again. The entry it finds may be a new one if the event was
  // reset meanwhile.
  const std::string user = role.user;
  session.answerFinishWith([answer, user](GameSession& s) -> std::vector<Message> {
    // The cooldown counts from the end of the fight, not from the request that started it.
    eventOf(s).players[user].reliveUntil = std::chrono::steady_clock::now() + std::chrono::milliseconds(kReliveMs);
    return answer;
  });
  // The request has a single wave, so the first report is the whole fight.
  return {Message{MsgKey::MsgId_Battle_BattleReport, std::move(built->reports.front())}};
}

std::vector<Message> onAttack(GameSession& session, Role& role) {
  Event& e = eventOf(session);
  Own& own = e.players[role.user];
  const auto [scene, boss] = sceneOf(e, role.camp);
  std::vector<Message> afterwards;
  // The counter goes up only after the fight is built, so this looks one ahead: with
  // kFellingAttack 1 the very first attack prepares the change of scene.
  if (scene == 2 && e.attacks + 1 >= kFellingAttack) {
    // The shared boss falls with this fight: the camps go on to their own scenes.
    const int32_t next = role.camp == 2 ? 1 : 0;
    afterwards.push_back({MsgKey::MsgId_WorldBoss_ChangeScence, Body().i8(next).i32(ownBoss(role.camp))});
    afterwards.push_back(
        {MsgKey::MsgId_WorldBoss_UpdateBossInfo, Body().i32(ownBoss(role.camp)).i32(kBossHp).i32(kBossHp)});
  }
  auto out = fight(session, role, 3, boss, "", std::move(afterwards));
  // A refused fight must leave the attacks, the damage and the boss as they were.
  if (out.empty() || out.front().id != MsgKey::MsgId_Battle_BattleReport) return out;
  ++e.attacks;
  // A fixed amount per fight, credited when the report is sent and whatever the fight's course.
  own.damage += kDamage;
  if (scene == 2) {
    // The felling attack sets the HP straight to 0; subtracting one hit would leave 87655 and keep
    // the world in the shared scene. The scene tested here is the one from before this attack, so
    // the felling fight itself brings no rewards.
    e.sharedHp = e.attacks >= kFellingAttack ? 0 : std::max(0, e.sharedHp - kDamage);
  } else if (!e.rewarded) {
    // The fight after the shared boss's fall ends the event: rewards, then the countdown.
    e.rewarded = true;
    out.push_back(rewards(role, own));
    out.push_back({MsgKey::MsgId_WorldBoss_CountDown, Body().i32(0).i8(3)});
  }
  return out;
}

}  // namespace

void reset() { events().clear(); }

std::vector<Message> open(GameSession& session) {
  Event& e = eventOf(session);
  // Damage, inspires and cooldowns of an earlier event in this world are dropped with it.
  e = Event{};
  e.open = true;
  e.opened = std::chrono::steady_clock::now();
  session.note("world boss event opened");
  return {state(1)};
}

std::vector<Message> onMessage(GameSession& session, int32_t id, const Bytes& body) {
  auto role = session.role();
  if (!role) return {};
  Event& e = eventOf(session);
  BodyReader r(body);
  switch (id) {
    case MsgKey::MsgId_WorldBoss_Enter: {
      // Collected before the reset below, which wipes the ranking and damage these messages show.
      auto out = stateMessages(session, *role);
      if (e.rewarded) {
        // The rewarded event closes once its board has been sent to the battlefield.
        out.push_back(state(0));
        e = Event{};
      }
      return out;
    }
    case MsgKey::MsgId_WorldBoss_Leave:
      return {};
    case MsgKey::MsgId_WorldBoss_MeetBoss:
      return onAttack(session, *role);
    case MsgKey::MsgId_WorldBoss_PkPlayer: {
      int32_t target = 0;
      if (!r.i32(target)) return {session.refuseFight("597 without its target")};
      const auto* enemy = std::find_if(std::begin(kEnemies), std::end(kEnemies),
                                       [target](const Enemy& x) { return x.actorId == target; });
      if (enemy == std::end(kEnemies)) return {session.refuseFight("597 names no player here")};
      // Fights another player with that player's head card as the enemy. It brings the same loot
      // and cooldown as a boss fight but adds nothing to the attacks or the damage ranking.
      return fight(session, *role, 9, enemy->cardId, enemy->name);
    }
    case MsgKey::MsgId_WorldBoss_UpdatePlayerInspire: {
      int32_t isAll = 0, type = 0;
      // The first byte is read just to reach the type behind it.
      if (!r.i8(isAll) || !r.i32(type)) {
        session.note("588 shorter than its two fields; dropped");
        return {};
      }
      Own& own = e.players[role->user];
      // Both kinds share one limit of five; beyond it the unchanged counts are sent and nothing is
      // charged.
      if (own.gold + own.diamonds >= 5) return {inspireState(own)};
      if (type == 1) {
        ++own.gold;
        // The balance stops at 0: a role with 4000 gold ends with 0, not -6000.
        role->gold = std::max(0, role->gold - kGoldInspireCost);
        session.storeRole(*role);
        return {inspireState(own), script::playerUpdate(*role, {{Attr::Player_Gold, role->gold, {}}})};
      }
      // Any type other than 1 is paid in diamonds.
      ++own.diamonds;
      role->money = std::max(0, role->money - kInspireCost);
      session.storeRole(*role);
      return {inspireState(own), script::playerUpdate(*role, {{Attr::Player_Money, role->money, {}}})};
    }
    case MsgKey::MsgId_WorldBoss_CleanCD: {
      int32_t num = 0;
      if (!r.i8(num)) {
        session.note("590 without its byte; dropped");
        return {};
      }
      role->money = std::max(0, role->money - kReliveCost);
      session.storeRole(*role);
      return {{MsgKey::MsgId_WorldBoss_CleanCD, Body().i32(0)},
              script::playerUpdate(*role, {{Attr::Player_Money, role->money, {}}})};
    }
    default:
      return {};
  }
}

}  // namespace devserver::worldbossworld
