/*
 * Answers the qualifying's requests from fixed constants and the role's own data. Opponents are
 * not stored: opponent() works each one out from its index, so the target list, the board, the
 * placements and the fight agree on an opponent's id, name, card and level. onMessage lets a
 * request through only with a role, in the cross world and with a leading value. A fight then
 * registers a callback for the end of its playback, and that callback stores the one thing that
 * changes, the role's list of records.
 */
#include "devserver/QualifyWorld.h"

#include "devserver/FightBuilder.h"
#include "devserver/GameSession.h"
#include "session/net/MsgKey.h"

namespace devserver::qualifyworld {

using game::MsgKey;
using peer::Body;

namespace {

constexpr int32_t kQualifyKind = 10;
constexpr int32_t kLeaderCard = 1307;  // the division's first leads a quality-16 card, whose rush level shows
constexpr const char* kNames[] = {"青锋", "赤焰", "玄冰", "紫电", "白虹", "金乌", "银月", "苍狼"};

struct Opponent {
  int32_t actorId = 0;
  int32_t cardId = 0;
  std::string name;
  int32_t level = 0;
  int32_t order = 0;
  int32_t score = 0;
};

// The i-th opponent: a card of the pack's starters, a level about the role's, places from the top.
Opponent opponent(const GameSession& session, const Role& role, int32_t i) {
  const auto& cards = session.pack().starterCards;
  Opponent o;
  // Ids follow the index: 880001 for index 0, 880004 for index 3. fight() finds its enemy again by
  // this id.
  o.actorId = kFirstOpponent + i;
  // Later indexes walk the starters from the second one on and wrap round when the pack has fewer.
  // A pack without starters gives card 0 instead of a division by zero.
  o.cardId = i == 0 ? kLeaderCard : cards.empty() ? 0 : cards[static_cast<size_t>(i) % cards.size()].id;
  o.name = kNames[static_cast<size_t>(i) % std::size(kNames)];
  // For a role of level 10, indexes 0 to 4 give levels 8, 9, 10, 11 and 12, and index 5 starts
  // again at 8. The lower bound keeps a new role's opponents at level 1 or above.
  o.level = std::max(1, role.level - 2 + i % 5);
  // Index 0 gets place 1, index 1 skips to place 3 and index 3 ends at place 5.
  o.order = i + 1 < kPlace ? i + 1 : i + 2;  // place 2 is the role's
  // Scores fall by 100 an index: 1300 for index 0 and 1000 for index 3, so the four targets all
  // stand above the role's 900. Index 5, used by the board, gets 800.
  o.score = kScore + 100 * (kOpponents - i);
  return o;
}

Message myData(const Role&) {
  return {MsgKey::MsgId_Qualitying_MyData, Body()
                                               .i8(kDivision)
                                               .i16(kPlace)
                                               .i16(kPlace + 1)
                                               .i16(kScore)
                                               .i16(0)
                                               .i16(1)
                                               .i32(4)
                                               .i32(2)
                                               .i8(0)
                                               .i8(0)
                                               .i8(0)
                                               .i8(0)
                                               .bytes()};
}

Message targets(const GameSession& session, const Role& role) {
  Body b;
  // The count goes first and must match the rows the loop writes.
  b.i32(kOpponents);
  for (int32_t i = 0; i < kOpponents; ++i) {
    const auto o = opponent(session, role, i);
    b.i32(session.pack().worldId).i16(kServerId).i32(o.actorId).i32(o.cardId).str(o.name).i8(o.level).i16(o.order);
    b.i16(o.score);
  }
  return {MsgKey::MsgId_Qualitying_TargetAll, b.bytes()};
}

Message board(const GameSession& session, const Role& role) {
  Body b;
  b.i32(kBoardRows).i32(kBoardRows);
  for (int32_t place = 1; place <= kBoardRows; ++place) {
    // The role's own row is built from its live name and level and takes no opponent.
    if (place == kPlace) {
      b.i32(role.actorId).i32(kServerId).i32(0).i32(role.level).str(role.name).i32(4).i32(2).i32(kScore);
      b.i32(30 * 3600);
      continue;
    }
    // Places count from 1 and opponents from 0, so place 6 shows index 5, beyond the four that can
    // be challenged.
    const auto o = opponent(session, role, place - 1);
    // Place 5 came into the division today.
    const int32_t stay = place == 5 ? 3 * 3600 : 48 * 3600;
    b.i32(o.actorId).i32(kServerId).i32(o.cardId).i32(o.level).str(o.name).i32(10 - place).i32(place).i32(o.score);
    b.i32(stay);
  }
  return {MsgKey::MsgId_Qualitying_TopRank, b.bytes()};
}

Message placements(const GameSession& session, const Role& role) {
  Body b;
  b.i32(kPlacements);
  for (int32_t i = 0; i < kPlacements; ++i) {
    const auto o = opponent(session, role, i);
    b.i32(o.actorId).str(o.name).i32(session.pack().worldId).i16(kServerId).i32(o.cardId).i16(o.level);
    b.i8(i == 0 ? 1 : 0);  // the first is beaten already
  }
  return {MsgKey::MsgId_Qualitying_RawTarget, b.bytes()};
}

Message answer(int32_t id) { return {id, Body().i8(1).str("").bytes()}; }

// Serves both the whole history on entering and the single new record after a fight; an empty list
// is sent as a count of 0.
Message records(const std::vector<QualifyRecord>& list) {
  Body b;
  b.i32(static_cast<int32_t>(list.size()));
  for (const auto& r : list)
    b.i32(r.reportId)
        .i32(r.time)
        .str(r.targetName)
        .i16(r.targetServerId)
        .i32(r.targetOrder)
        .i8(r.area)
        .i16(r.score)
        .i8(r.result);
  return {MsgKey::MsgId_Qualitying_PkRecord, b.bytes()};
}

std::vector<Message> fight(GameSession& session, const Role& role, int32_t actorId) {
  // Starting from the first opponent means an id that matches no target still gives a complete
  // enemy to build a fight with.
  Opponent enemy = opponent(session, role, 0);
  for (int32_t i = 0; i < kOpponents; ++i)
    if (opponent(session, role, i).actorId == actorId) enemy = opponent(session, role, i);
  FightBuilder::Request request;
  request.kind = kQualifyKind;
  // One wave with a single card in it.
  request.waves = {{enemy.cardId}};
  request.enemyName = enemy.name;
  std::string problem;
  auto built = FightBuilder::build(role, session.pack(), request, problem);
  // A failed build returns before the finish callback is registered, so it leaves no record
  // behind.
  if (!built) return {session.refuseFight("qualifying fight not built: " + problem)};
  // The playback's end brings the own state after the fight and its record.
  session.answerFinishWith([enemy](GameSession& s) -> std::vector<Message> {
    // The role is fetched again because it may have changed, or be gone, by the time the playback
    // ends.
    auto now = s.role();
    if (!now) return {};
    QualifyRecord r;
    // Numbers continue from the last record: a list ending in report 7 gets 8, an empty one starts
    // at 1. This relies on records being appended in order.
    r.reportId = now->qualifyRecords.empty() ? 1 : now->qualifyRecords.back().reportId + 1;
    r.time = s.now();
    r.targetName = enemy.name;
    r.targetServerId = kServerId;
    r.targetOrder = enemy.order;
    r.area = kDivision;
    r.score = kWinScore;
    r.result = 1;
    now->qualifyRecords.push_back(r);
    // Stored before the answer is built, so the full list sent on the next entry holds this record
    // too.
    s.storeRole(*now);
    // Just the new record goes out here; the earlier ones were sent on entering.
    return {myData(*now), records({r})};
  });
  // The acknowledgement goes ahead of the report. The record is not part of this answer, since it
  // waits for the playback to end.
  return {answer(MsgKey::MsgId_Qualitying_ReqBattleReport),
          Message{MsgKey::MsgId_Battle_BattleReport, std::move(built->reports.front())}};
}

}  // namespace

std::vector<Message> invite(GameSession& session) {
  // Port 0 stands for no cross world, and without one there is no address to switch the client to.
  if (session.crossPort() == 0) {
    session.note("qualify not sent: this dev server runs no cross world");
    return {};
  }
  return {{MsgKey::MsgId_Common_ChangeToCross, Body()
                                                   .str(session.crossHost())
                                                   .i32(session.crossPort())
                                                   .u32(static_cast<uint32_t>(session.pack().worldId))
                                                   .i32(kActivity)
                                                   .bytes()}};
}

std::vector<Message> onMessage(GameSession& session, int32_t id, const Bytes& body) {
  auto role = session.role();
  if (!role) return {};
  // These requests make sense only after the switch that invite() sends, so on the home world they
  // are noted and dropped.
  if (session.crossWorld() == 0) {
    session.note("message " + std::to_string(id) + " on the home world: the qualifying is played in the cross world");
    return {};
  }
  BodyReader r(body);
  int32_t value = 0;
  // Read once for every request, so a body shorter than four bytes is dropped even where the value
  // is not used further down.
  if (!r.i32(value)) {
    session.note("message " + std::to_string(id) + " without its value; dropped");
    return {};
  }
  switch (id) {
    case MsgKey::MsgId_Qualitying_InOut:
      // Zero leaves and any other value enters.
      if (value == 0) {
        session.note("\"" + role->name + "\" leaves the qualifying; back to world " +
                     std::to_string(session.pack().worldId));
        return {{MsgKey::MsgId_Common_ChangeBack, {}}};
      }
      session.note("\"" + role->name + "\" enters the qualifying");
      // Entering sends the complete picture at once, the own state first, so no further request is
      // needed to fill the lists.
      return {myData(*role), records(role->qualifyRecords), targets(session, *role), board(session, *role),
              placements(session, *role)};
    case MsgKey::MsgId_Qualitying_TopRank:
      return {board(session, *role)};
    case MsgKey::MsgId_Qualitying_PkTarget:
      // Acknowledged and nothing more: the value is not used and no state changes.
      return {answer(id)};
    case MsgKey::MsgId_Qualitying_ReqBattleReport:
      return fight(session, *role, value);
    default:
      return {};
  }
}

}  // namespace devserver::qualifyworld
