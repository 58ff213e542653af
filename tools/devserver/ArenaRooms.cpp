/*
 * Lets a role challenge for, hold and leave arena rooms, and turns the time a room is held into
 * honour, rank and salary. onMessage takes the session's role, lets the helpers change it by
 * reference and stores it once at the end. Honour is worked out when a message needs it: gather
 * compares the time now with the timestamps in the role and credits the whole minutes between
 * them. Whatever changes or clears the held room therefore has to run gather first, because the
 * room's kind, id and difficulty set the rate.
 */
#include "devserver/ArenaRooms.h"

#include <algorithm>

#include "devserver/ArenaWorld.h"
#include "devserver/FightBuilder.h"
#include "devserver/GameSession.h"
#include "session/net/MsgKey.h"
#include "session/records/Attr.h"

namespace devserver {

namespace arenarooms {

using game::Attr;
using game::MsgKey;
using peer::Body;

namespace {

// These values are both the kinds read from message 504 and the ones kept in Role::roomType, so
// one constant serves for comparing either.
constexpr int32_t kDomain = 0, kMixed = 2;
constexpr int32_t kRoomFightKind = 1;
constexpr int32_t kRoomBasePrice = 20;

// Days change at midnight UTC: 86399 is still day 0 and 86400 is day 1.
int32_t day(int32_t now) { return now / 86400; }

// Level bands scale the mixed rooms: 1 to 29 is band 1, 30 to 49 band 2, 50 to 64 band 3, 65 to 74
// band 4, and 75 up band 5. Band 0 marks a level below 1, which earns nothing.
int32_t band(int32_t level) {
  if (level < 1) return 0;
  return level < 30 ? 1 : level < 50 ? 2 : level < 65 ? 3 : level < 75 ? 4 : 5;
}

// The ladder player holding a domain room, 0 for an empty one; the role's own room is the role's.
int32_t occupant(int32_t roomId) { return roomId % 3 == 0 ? 0 : (roomId - 1) % arenaworld::kRanks + 1; }

int32_t ownLead(const Role& role) {
  for (const auto& c : role.cards)
    if (c.formationPos == 0) return c.cardId;
  // No card stands at position 0.
  return 0;
}

// Counts the whole minutes held since the last count; a mixed room ends after two hours.
bool gather(Role& role, int32_t now) {
  // Without a held room there is no rate to apply, and the timestamps are left as they are.
  if (role.roomType != kDomain && role.roomType != kMixed) return false;
  int32_t until = now;
  const bool ends = role.roomType == kMixed && now - role.roomTakenAt >= kMixedHoldSeconds;
  // Time past the end of the hold earns nothing, however late the next message comes.
  if (ends) until = role.roomTakenAt + kMixedHoldSeconds;
  const int32_t minutes = std::max(0, (until - role.roomCountedAt) / 60);
  // Moves on by the counted minutes and not to now, so the rest carries over: after 150 seconds
  // two minutes are credited and 30 seconds wait for the next count. Setting it to now would lose
  // those seconds at each request.
  role.roomCountedAt += minutes * 60;
  if (role.roomType == kMixed)
    role.arenaHonour += minutes * mixedRate(role.level, role.roomLv);
  else
    role.rankHonour += minutes * domainRate(role.roomId);
  // The room is cleared after the crediting above, which still reads its kind, difficulty and id.
  if (ends) {
    role.roomType = kNoRoom;
    role.roomId = 0;
    role.roomLv = 0;
  }
  // Tells whether honour time was counted, not whether the role changed: a mixed room can end here
  // with no new minute and still give false.
  return minutes > 0;
}

// The honour gathered: the player's counters, then the counter of the room kind that was counted (503 mixed, 510
// domain).
std::vector<Message> honourUpdate(const Role& role, int32_t counted) {
  return {script::playerUpdate(
              role, {{Attr::Player_ArenaHonour, role.arenaHonour, {}}, {Attr::Player_RankHonour, role.rankHonour, {}}}),
          counted == kMixed ? Message{MsgKey::MsgId_Arena_UpdateHonour, Body().i32(role.arenaHonour).bytes()}
                            : Message{MsgKey::MsgId_Rank_UpdateHonour, Body().i32(role.rankHonour).bytes()}};
}

// Counts the room's honour; the counters' messages when it grew.
std::vector<Message> count(Role& role, int32_t now) {
  // Kept before gather, which resets roomType when a mixed room runs out; honourUpdate would then
  // pick the wrong counter.
  const int32_t kind = role.roomType;
  if (!gather(role, now)) return {};
  return honourUpdate(role, kind);
}

// Appends one room to the list. An empty room is its id and a 0; an occupied one is its id, a 1
// and twelve more fields, in the same order for the role and for a ladder player. The role's own
// room is tested first, since occupant knows only the ladder's arrangement and would name somebody
// else.
Body& roomRow(Body& b, const Role& role, int32_t roomId) {
  b.i32(roomId);
  if (role.roomType == kDomain && role.roomId == roomId) {
    b.i32(1).i32(0).i32(role.actorId).str(role.name).i32(role.level).i32(role.gender).i32(role.camp);
    return b.i32(role.rank).i32(role.honour).i32(ownLead(role)).i32(10000 + 100 * role.level).i32(0).i32(0);
  }
  const int32_t who = occupant(roomId);
  if (who == 0) return b.i32(0);
  const auto p = arenaworld::ladderPlayer(who);
  b.i32(1).i32(0).i32(p.actorId).str(p.name).i32(p.level).i32(0).i32(p.camp);
  return b.i32(std::max(0, 34 - 2 * p.id)).i32(0).i32(p.cardId).i32(p.fightpower).i32(0).i32(0);
}

Message roomList(const Role& role, int32_t first, int32_t last) {
  // The first bound is clamped before the last, which then cannot fall below it: a request for 0
  // to -5 becomes 1 to 1, and the row count written ahead of the rows is at least 1.
  first = std::clamp(first, 1, kDomainRooms);
  last = std::clamp(last, first, kDomainRooms);
  Body b;
  b.i32(last - first + 1);
  for (int32_t id = first; id <= last; ++id) roomRow(b, role, id);
  return {MsgKey::MsgId_Arena_UpdateArenaNodes, b.bytes()};
}

// Price of a bought challenge, given how many were bought before it today. Counts 0 to 10 cost 20
// each, then each further one costs 20 more: 40 at 11, 60 at 12.
int32_t price(int32_t dayCount) {
  return dayCount <= 10 ? kRoomBasePrice : (dayCount - 10) * kRoomBasePrice + kRoomBasePrice;
}

// The fight's playback ends with 142: its loot (nothing won) opens the result window.
std::vector<Message> fight(GameSession& session, const Role& role, const arenaworld::LadderPlayer& enemy, bool won) {
  FightBuilder::Request request;
  request.kind = kRoomFightKind;
  request.waves = {{enemy.cardId}};
  request.won = won;
  request.resultLevel = won ? 1 : 0;
  request.enemyName = enemy.name;
  std::string problem;
  auto built = FightBuilder::build(role, session.pack(), request, problem);
  if (!built) return {session.refuseFight("room fight not built: " + problem)};
  // The loot is moved into the handler, which sends it when the session's fight finishes; the
  // report itself goes out at once.
  session.answerFinishWith([loot = std::move(built->loot)](GameSession&) -> std::vector<Message> {
    return {Message{MsgKey::MsgId_Battle_UpdateLootInfo, loot}};
  });
  return {Message{MsgKey::MsgId_Battle_BattleReport, std::move(built->reports.front())}};
}

// Both times start at now: one measures a mixed room's hold, the other the honour minutes. This
// overwrites the previous room's count, so that room's honour must be gathered before.
void take(Role& role, int32_t type, int32_t roomId, int32_t lv, int32_t now) {
  role.roomType = type;
  role.roomId = roomId;
  role.roomLv = lv;
  role.roomTakenAt = now;
  role.roomCountedAt = now;
}

std::vector<Message> onBattle(GameSession& session, Role& role, const Bytes& body, int32_t now) {
  BodyReader r(body);
  int32_t type = 0, roomId = 0, lv = 0;
  if (!r.i32(type) || !r.i32(roomId) || !r.i32(lv)) return {session.refuseFight("message 504 without its room")};
  const bool mixed = type == kMixed;
  // A mixed challenge must name the one room of the role's level band and a difficulty of 0 to 2;
  // a domain challenge may name any room from 1 to kDomainRooms.
  if (mixed ? (roomId != mixedRoomOf(role.level) || lv < 0 || lv > 2)
            : (type != kDomain || roomId < 1 || roomId > kDomainRooms))
    return {session.refuseFight("message 504 names room " + std::to_string(type) + "/" + std::to_string(roomId) + "/" +
                                std::to_string(lv) + ", which the role cannot challenge")};
  // Holding a mixed room at one difficulty does not bar a challenge for the same room at another.
  if (role.roomType == type && role.roomId == roomId && (!mixed || role.roomLv == lv))
    return {session.refuseFight("the role holds that room already")};
  // A reference into the role, so the increment below is stored with it and shows in the counts
  // that roomState sends.
  int32_t& times = mixed ? role.mixedTimes : role.domainTimes;
  std::vector<Message> out;
  if (times >= arenaworld::kFreeRoomChallenges) {
    const int32_t cost = price(times - arenaworld::kFreeRoomChallenges);
    if (role.money < cost) return {session.refuseFight("a bought room challenge without the diamonds")};
    role.money -= cost;
  }
  ++times;
  // The honour of the room held so far is counted before the role may take another.
  const auto counted = count(role, now);
  // Mixed difficulties 0, 1 and 2 are defended by ladder players 3, 8 and 13. An empty domain room
  // gives 0, which skips the fight and leaves won true, so the role simply takes it.
  const int32_t who = mixed ? lv * 5 + 3 : occupant(roomId);
  bool won = true;
  if (who != 0) {
    const auto enemy = arenaworld::ladderPlayer(who);
    won = who != arenaworld::kStrongPlayer;
    out = fight(session, role, enemy, won);
    // A fight that could not be built comes back as a refusal in place of the report, and the room
    // does not change hands.
    if (out.empty() || out.front().id != MsgKey::MsgId_Battle_BattleReport) return out;
  }
  if (won) take(role, type, roomId, lv, now);
  session.note("arena: the role " + std::string(won ? "takes" : "fails to take") + " room " + std::to_string(type) +
               "/" + std::to_string(roomId) + "/" + std::to_string(lv));
  out.push_back({MsgKey::MsgId_Arena_Battle, Body().i32(type).i32(roomId).i32(lv).i32(won ? 1 : 0).bytes()});
  out.push_back(script::playerUpdate(role, {{Attr::Player_Money, role.money, {}},
                                            {mixed ? Attr::Player_ArenaTimes : Attr::Player_RankTimes,
                                             std::max(0, times - arenaworld::kFreeRoomChallenges),
                                             {}}}));
  out.insert(out.end(), counted.begin(), counted.end());
  // Sent last, so it shows the room after the outcome. It counts honour again but adds none, as
  // the count above has used up the whole minutes up to now.
  auto state = roomState(role, now);
  out.insert(out.end(), state.begin(), state.end());
  return out;
}

}  // namespace

// Honour per minute in a mixed room: at level 60, band 3, difficulty 2 gives 20 * 3 = 60. A
// difficulty outside 0 to 2 gives 0, which also guards the table index.
int32_t mixedRate(int32_t level, int32_t difficulty) {
  static constexpr int32_t kPerBand[] = {5, 10, 20};
  if (difficulty < 0 || difficulty > 2) return 0;
  return kPerBand[difficulty] * band(level);
}

// Honour per minute in a domain room. It does not run evenly: rooms 1 to 5 climb from 10 to 50, 6
// to 10 give 30, 11 to 30 give 20, and later ones 10.
int32_t domainRate(int32_t roomId) {
  if (roomId < 1) return 0;
  return roomId <= 5 ? 10 * roomId : roomId <= 10 ? 30 : roomId <= 30 ? 20 : 10;
}

// Honour needed to leave a rank: 500 at rank 0, 50000 at rank 9, 62000 at rank 10, 407000 at rank
// 33. From 34 on it gives 0, which the upgrade message takes as no further rank.
int32_t rankRequirement(int32_t rank) {
  if (rank < 0 || rank >= 34) return 0;
  return rank < 10 ? 500 * (rank + 1) * (rank + 1) : 62000 + 15000 * (rank - 10);
}

// Daily gold, from 10 at rank 0 to 350 at rank 34.
int32_t rankSalary(int32_t rank) { return 10 * (std::clamp(rank, 0, 34) + 1); }

// Levels from 1 map to rooms 6 to 10, one for each band.
int32_t mixedRoomOf(int32_t level) { return level < 1 ? 0 : 5 + band(level); }

// May change the role, since it counts honour and can end a mixed room, so the caller has to store
// it afterwards. The count runs first so that both messages carry the new honour and the room as
// it stands after any expiry.
std::vector<Message> roomState(Role& role, int32_t now) {
  std::vector<Message> out = count(role, now);
  const bool domain = role.roomType == kDomain;
  const int32_t held = role.roomType == kMixed ? role.roomTakenAt + kMixedHoldSeconds - now : 0;
  out.push_back({MsgKey::MsgId_Arena_Update, Body()
                                                 .i32(role.roomType)
                                                 .i32(role.roomId)
                                                 .i32(role.roomLv)
                                                 .i32(role.arenaHonour)
                                                 .i32(std::max(0, arenaworld::kFreeRoomChallenges - role.mixedTimes))
                                                 .i32(role.salaryDay == day(now) ? 1 : 0)
                                                 .i32(std::max(0, held))
                                                 .bytes()});
  out.push_back({MsgKey::MsgId_Rank_Update, Body()
                                                .i32(domain ? role.roomId : 0)
                                                .i32(role.rankHonour)
                                                .i32(std::max(0, arenaworld::kFreeRoomChallenges - role.domainTimes))
                                                .bytes()});
  return out;
}

std::vector<Message> onMessage(GameSession& session, int32_t id, const Bytes& body, int32_t now) {
  auto role = session.role();
  if (!role) return {};
  std::vector<Message> out;
  switch (id) {
    case MsgKey::MsgId_Arena_UpdateArenaNodes: {
      BodyReader r(body);
      int32_t first = 0, last = 0;
      if (!r.i32(first) || !r.i32(last)) {
        session.note("message 502 without its range; answered with room 1");
        first = last = 1;
      }
      out = count(*role, now);
      out.push_back(roomList(*role, first, last));
      break;
    }
    case MsgKey::MsgId_Arena_Battle:
      out = onBattle(session, *role, body, now);
      break;
    case MsgKey::MsgId_Arena_GainRank: {
      // salaryDay starts at -1, so a first request is paid; a second on the same day gets the
      // answer 0 and no gold.
      const bool paid = role->salaryDay != day(now);
      if (paid) {
        role->salaryDay = day(now);
        role->gold += rankSalary(role->rank);
        out.push_back(script::playerUpdate(*role, {{Attr::Player_Gold, role->gold, {}}}));
      }
      out.push_back({MsgKey::MsgId_Arena_GainRank, Body().i8(paid ? 1 : 0).bytes()});
      break;
    }
    case MsgKey::MsgId_Arena_GainHonour:
    case MsgKey::MsgId_Rank_GainHonour: {
      // Minutes not yet counted are credited first, so the claim includes them. The result is not
      // needed, because the update below sends the claimed pool as 0 anyway.
      gather(*role, now);
      const bool mixed = id == MsgKey::MsgId_Arena_GainHonour;
      int32_t& pool = mixed ? role->arenaHonour : role->rankHonour;
      const int32_t taken = pool;
      role->honour += taken;
      pool = 0;
      out.push_back(script::playerUpdate(*role, {{Attr::Player_Honour, role->honour, {}},
                                                 {mixed ? Attr::Player_ArenaHonour : Attr::Player_RankHonour, 0, {}}}));
      out.push_back({id, Body().i32(taken).bytes()});
      break;
    }
    case MsgKey::MsgId_Arena_UpgradeRank: {
      const int32_t need = rankRequirement(role->rank);
      // The honour is a threshold and is not spent: 499 keeps rank 0, while 500 raises it to 1 and
      // stays with the role.
      if (need <= 0 || role->honour < need) {
        session.note("message 507: the honour does not reach the rank's requirement; the rank stays");
        out.push_back(script::playerUpdate(*role, {{Attr::Player_Rank, role->rank, {}}}));
        break;
      }
      ++role->rank;
      out.push_back(script::playerUpdate(*role, {{Attr::Player_Rank, role->rank, {}}}));
      break;
    }
    case MsgKey::MsgId_Arena_Out_Room: {
      BodyReader r(body);
      int32_t kind = 0;
      // Read before gather, so a mixed room that runs out during this very request is still
      // answered with 1.
      const bool held = r.i32(kind) && (role->roomType == kDomain || role->roomType == kMixed);
      if (held) {
        gather(*role, now);
        role->roomType = kNoRoom;
        role->roomId = 0;
        role->roomLv = 0;
      }
      out.push_back({MsgKey::MsgId_Arena_Out_Room, Body().i8(held ? 1 : 0).bytes()});
      break;
    }
    default:
      return {};
  }
  // The role changed above is a copy, and this writes it back. Ids not handled here return earlier
  // and store nothing.
  session.storeRole(*role);
  return out;
}

}  // namespace arenarooms

}  // namespace devserver
