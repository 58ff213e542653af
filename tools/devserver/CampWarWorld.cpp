/*
 * Plays a camp war from a fixed script: fights are not computed, and only the clock, the bought
 * inspires and the role's own record change. Each world id has one event, holding its start time
 * and the inspires bought per user. Opening replaces that event, entering reads it to build the
 * hall and two rounds, and inspiring adds to its counts. The camp choice touches the role alone,
 * and both it and a paid inspire store the role before the answer is returned.
 */
#include "devserver/CampWarWorld.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <random>
#include <string>

#include "devserver/GameSession.h"
#include "peer/PeerFrames.h"
#include "session/net/MsgKey.h"
#include "session/records/Attr.h"

namespace devserver::campwarworld {

using game::Attr;
using game::MsgKey;
using peer::Body;

namespace {

// A new Event takes the current time as its start, so assigning Event{} restarts the clock and
// drops all counts in one step.
struct Event {
  std::chrono::steady_clock::time_point opened = std::chrono::steady_clock::now();
  std::map<std::string, int32_t> inspires;  // by user
};

std::map<int32_t, Event>& events() {
  static std::map<int32_t, Event> all;
  return all;
}

// Indexing creates a missing event, so a role that enters or inspires before any push starts the
// clock at that moment. The reference holds until reset() clears the map.
Event& eventOf(GameSession& s) { return events()[s.pack().worldId]; }

int32_t elapsedMs(const Event& e) {
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - e.opened).count();
  // The clamp runs on 64 bits before the narrowing, so the cast cannot overflow. An event opened
  // 40 minutes ago still reports 1800000.
  return static_cast<int32_t>(std::clamp<int64_t>(ms, 0, kEventMs));
}

// A side of a fight report.
struct Side {
  // The reports fill this by position: {id, camp, name, 1, 100, 10} means streak 1, gold 100,
  // honour 10. Reordering the fields would swap values without a compile error.
  int32_t actorId, camp;
  std::string name;
  int32_t streak, gold, honour;
};

void side(Body& b, const Side& s) { b.i32(s.actorId).i8(s.camp).str(s.name).i8(s.streak).i32(s.gold).i32(s.honour); }

// The winner's side must be written first, since nothing else in the body tells who won.
Message report(const Side& winner, const Side& loser, int32_t extraHonour) {
  Body b;
  side(b, winner);
  side(b, loser);
  b.i32(extraHonour);
  return {MsgKey::MsgId_CampWar_BattleReport, b};
}

Message selfData(const Event& e, const std::string& user, int32_t streak, int32_t wins, int32_t loses, int32_t gold,
                 int32_t honour) {
  // A lookup that does not insert: a user without inspires reports 0 and gets no entry.
  auto it = e.inspires.find(user);
  const int32_t inspires = it == e.inspires.end() ? 0 : it->second;
  return {MsgKey::MsgId_CampWar_UpdatePlayerData,
          Body().i8(streak).i8(streak).i8(wins).i8(loses).i8(inspires).i32(gold).i32(honour).i32(elapsedMs(e))};
}

// The hall, two rounds and the state after them, as the server sends them to a role that enters.
std::vector<Message> enter(GameSession& session, const Role& role) {
  Event& e = eventOf(session);
  // A role without a camp (0) is shown in camp 1 here; its record stays unchanged.
  const int32_t camp = role.camp == 2 ? 2 : 1;
  // Both foes come from the other camp: camp 1 meets entries 0 and 1, camp 2 meets entries 3 and
  // 4.
  const Member& foe1 = kMembers[camp == 2 ? 3 : 0];
  const Member& foe2 = kMembers[camp == 2 ? 4 : 1];
  std::vector<Message> out;
  Body hall;
  hall.i32(role.actorId).i8(camp).i8(role.level).str(role.name);
  for (const auto& m : kMembers) hall.i32(m.actorId).i8(m.camp).i8(m.level).str(m.name);
  out.push_back({MsgKey::MsgId_CampWar_AddPlayer, hall});
  out.push_back({MsgKey::MsgId_CampWar_UpdatePlayerState, Body().i32(role.actorId).i8(camp).i8(0)});

  // Round 1: the role wins, two others fight, one has a bye.
  out.push_back({MsgKey::MsgId_CampWar_UpdateRound, Body().i32(1)});
  out.push_back(report({role.actorId, camp, role.name, 1, 100, 10}, {foe1.actorId, foe1.camp, foe1.name, 0, 20, 2}, 0));
  out.push_back(report({kMembers[2].actorId, 2, kMembers[2].name, 1, 100, 10},
                       {kMembers[4].actorId, 1, kMembers[4].name, 0, 20, 2}, 0));
  out.push_back({MsgKey::MsgId_CampWar_EmptyBattleReport,
                 Body().i32(kMembers[3].actorId).i8(1).str(kMembers[3].name).i32(50).i32(0)});
  // Round 2: the role wins again; the tribe's streak of 2 is ended, which brings the extra honour.
  out.push_back({MsgKey::MsgId_CampWar_UpdateRound, Body().i32(2)});
  out.push_back(report({role.actorId, camp, role.name, 2, 120, 12}, {foe2.actorId, foe2.camp, foe2.name, 0, 20, 2}, 0));
  out.push_back(report({kMembers[3].actorId, 1, kMembers[3].name, 1, 100, 10},
                       {kMembers[2].actorId, 2, kMembers[2].name, 2, 20, 2}, 15));
  out.push_back({MsgKey::MsgId_CampWar_EmptyBattleReport,
                 Body().i32(kMembers[0].actorId).i8(2).str(kMembers[0].name).i32(50).i32(0)});
  // Three entries of id, name and streak, highest first; the role's 2 matches its round 2 report.
  out.push_back({MsgKey::MsgId_CampWar_UpdateMaxCW, Body()
                                                        .i32(role.actorId)
                                                        .str(role.name)
                                                        .i8(2)
                                                        .i32(kMembers[3].actorId)
                                                        .str(kMembers[3].name)
                                                        .i8(1)
                                                        .i32(kMembers[0].actorId)
                                                        .str(kMembers[0].name)
                                                        .i8(0)});
  // These totals are written by hand and must agree with the role's two reports: 100 + 120 = 220
  // gold and 10 + 12 = 22 honour.
  out.push_back(selfData(e, role.user, 2, 2, 0, 220, 22));
  // The camp that lost most has its fury full and its patron's blessing.
  const int32_t loser = camp == 2 ? 1 : 2;
  // Four values per camp, the losing one first: for a role of camp 1 that is 2, 100, 1, 1, then 1,
  // 1, 0, 3.
  out.push_back(
      {MsgKey::MsgId_CampWar_UpdateBlessData, Body().i8(loser).i8(100).i8(1).i32(1).i8(camp).i8(1).i8(0).i32(3)});
  return out;
}

Message choiceAnswer(bool ok, int32_t camp) { return {MsgKey::MsgId_Player_SetCampId, Body().i8(ok ? 1 : 0).i8(camp)}; }

}  // namespace

void reset() { events().clear(); }

std::vector<Message> open(GameSession& session) {
  Event& e = eventOf(session);
  e = Event{};
  session.note("cross-server camp war opened");
  return {{MsgKey::MsgId_Common_UpdateActivityState, Body().i32(kActivity).i32(1)}};
}

std::vector<Message> openHome(GameSession& session) {
  Event& e = eventOf(session);
  // The same entry serves both kinds, so opening one in a world also restarts the other there.
  e = Event{};
  session.note("home-server camp war opened");
  return {{MsgKey::MsgId_Common_UpdateActivityState, Body().i32(kHomeActivity).i32(1)}};
}

std::vector<Message> onMessage(GameSession& session, int32_t id, const Bytes& body) {
  auto role = session.role();
  if (!role) return {};
  BodyReader r(body);
  switch (id) {
    case MsgKey::MsgId_Player_SetCampId: {
      int32_t code = -1;
      // A camp can be chosen once: any role whose camp is not 0 is refused, and the refusal
      // carries the camp it already has.
      if (!r.i8(code) || code < 0 || code > 2 || role->camp != 0) {
        session.note("364 refused (code " + std::to_string(code) + ", camp " + std::to_string(role->camp) + ")");
        return {choiceAnswer(false, role->camp)};
      }
      // Code 0 asks for a random camp. It is overwritten with 1 or 2 here, so the record and both
      // messages carry the camp drawn.
      if (code == 0) {
        static std::mt19937 random{std::random_device{}()};
        code = std::uniform_int_distribution<int32_t>(1, 2)(random);
      }
      role->camp = code;
      session.storeRole(*role);
      return {choiceAnswer(true, code), script::playerUpdate(*role, {{Attr::Player_Camp, code, {}}})};
    }
    case MsgKey::MsgId_CampWar_PlayerEnter: {
      // Both kinds meet the same hall and rounds; the client keeps every report of kind 0 and only its own of kind 1.
      int32_t type = 0;
      // The type only changes the wording of the note; enter() does not receive it.
      if (!r.i8(type)) session.note("561 without its type; taken as 0");
      session.note("\"" + role->name + "\" enters the " + (type == 0 ? "home-server" : "cross-server") + " camp war");
      return enter(session, *role);
    }
    case MsgKey::MsgId_CampWar_PlayerLeave:
      // The hall is told that the role left.
      return {{MsgKey::MsgId_CampWar_RemovePlayer, Body().i32(role->actorId)}};
    case MsgKey::MsgId_CampWar_Inspire: {
      int32_t kind = 0;
      if (!r.i32(kind)) {
        session.note("563 without its kind; refused");
        return {{MsgKey::MsgId_CampWar_Inspire, Body().i32(0).i8(0)}};
      }
      // A reference into the event, so the increment below is kept. The count lives there and not
      // on the role, so reopening the event allows five more.
      int32_t& owned = eventOf(session).inspires[role->user];
      const bool gold = kind == 1;
      const bool affords = gold ? role->gold >= kGoldPrice : role->money >= kDiamondPrice;
      // Checked before anything changes, so a refusal costs nothing. The limit covers gold and
      // diamonds together: with 5 owned, the answer is 0 and 5 whatever the role could pay.
      if (owned >= kMaxInspires || !affords) return {{MsgKey::MsgId_CampWar_Inspire, Body().i32(0).i8(owned)}};
      ++owned;
      if (gold)
        role->gold -= kGoldPrice;
      else
        role->money -= kDiamondPrice;
      session.storeRole(*role);
      // Built after the deduction, so it carries the new balance and not the price: 5000 gold
      // becomes 3000.
      const script::PlayerValue spent = gold ? script::PlayerValue{Attr::Player_Gold, role->gold, {}}
                                             : script::PlayerValue{Attr::Player_Money, role->money, {}};
      return {{MsgKey::MsgId_CampWar_Inspire, Body().i32(1).i8(owned)}, script::playerUpdate(*role, {spent})};
    }
    default:
      return {};
  }
}

}  // namespace devserver::campwarworld
