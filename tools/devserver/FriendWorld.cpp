/*
 * Answers friend, help and player-detail messages for two kinds of players: a constant cast and
 * the real roles known to the accounts. onMessage() and detail() look an actor up in the cast
 * first and then among the real roles. Cast answers are made from constant entries, so a request
 * does not change what the next one sees, while a request between real roles can also push a
 * message to the other one. No friendship is stored here; the lasting change is the stamina taken
 * as a gift. Records are plain runs of fields, so the order of the writes is the format.
 */
#include "devserver/FriendWorld.h"

#include <algorithm>
#include <array>

#include "devserver/GameSession.h"
#include "devserver/PushQueue.h"
#include "peer/PeerFrames.h"
#include "session/net/MsgKey.h"
#include "session/records/Attr.h"

namespace devserver::friendworld {

using game::MsgKey;
using peer::Body;

namespace {

constexpr int32_t kOnlineWorld = 1;
constexpr int32_t kLastLogin = 1'700'000'000;

// A player as a friend record shows it: the cast member or a real role.
struct Player {
  // Both playerOf() functions fill these fields by position, so a field added or moved here must
  // be matched there.
  int32_t actorId = 0;
  std::string name;
  int32_t level = 1;
  int32_t cardId = 0;
  int32_t captainSkill = 0;
  bool offline = false;  // an offline player's record names no world
};

Player playerOf(const CastMember& m) { return {m.actorId, m.name, m.level, m.cardId, m.captainSkill, m.offline}; }
// A role without cards shows card 0. Real roles get captain skill 0 and count as online, whether
// or not they are connected.
Player playerOf(const Role& r) {
  return {r.actorId, r.name, r.level, r.cards.empty() ? 0 : r.cards.front().cardId, 0, false};
}

// The pointer stays valid, because cast() returns one static vector that is never changed. Null
// means no cast member; the actor may still be a real role.
const CastMember* byId(int32_t actorId) {
  for (const auto& m : cast())
    if (m.actorId == actorId) return &m;
  return nullptr;
}

// Writes exactly 64 bytes. At most 63 of the name are copied, so at least one zero follows even a
// longer name, and a shorter one is padded with zeros.
Body& name64(Body& b, const std::string& name) {
  Bytes field(64, 0);
  std::copy_n(name.begin(), std::min<size_t>(name.size(), 63), field.begin());
  return b.raw(field);
}

// Card block, equipment block (six empty slots) and tail: the leader card as the records carry it.
template <class M>
Body& card(Body& b, const M& m) {
  // Serves cast members and Player values alike through their shared field names. The number after
  // the card id is made from the actor, 900100 for actor 9001.
  b.i32(m.cardId).i32(m.actorId * 100).i32(0).i16(0).i16(m.captainSkill).i8(1).i8(m.level);
  return b;
}
Body& emptyEquipment(Body& b) {
  for (int slot = 0; slot < 6 * 5; ++slot) b.i32(0);
  return b;
}
template <class M>
Body& tail(Body& b, const M& m) {
  // Both numbers grow with the level: level 32 gives 2080 and 520.
  return b.i32(0).i32(800 + 40 * m.level).i32(200 + 10 * m.level);
}

// The stamina marks of a friend record: sent to the friend, accepted from it, and the friend's gift waiting.
struct Stamina {
  // waiting starts at 1, so a record built without marks shows a gift ready to take; a call that
  // means no gift must set 0.
  int32_t sent = 0, accepted = 0, waiting = 1;
};

// Flags and stamina marks sit between the card block and the equipment block, so card() is called
// apart from the other two here, not nested with them as in findRecord().
Bytes friendRecord(const Player& m, int32_t flags, Stamina st = {}) {
  Body b;
  b.i32(m.actorId);
  name64(b, m.name).i16(m.level).i32(1000 * m.level).i32(kLastLogin).i32(m.offline ? 0 : kOnlineWorld).i8(1).i8(2);
  card(b, m).i32(flags).i8(st.sent).i8(st.accepted).i32(st.waiting).i32(0).i32(0);
  return tail(emptyEquipment(b), m).bytes();
}
Bytes friendRecord(const CastMember& m, int32_t flags, Stamina st = {}) { return friendRecord(playerOf(m), flags, st); }
Bytes friendRecord(const CastMember& m) { return friendRecord(m, m.flags); }

constexpr int32_t kStaminaGift = 2;

// Unlike friendRecord(), this has no last login, world or flags. The nested calls run from the
// inside out: card, equipment, tail.
Bytes assistRecord(const CastMember& m) {
  Body b;
  b.i32(m.actorId);
  name64(b, m.name).i16(m.level).i32(1000 * m.level);
  return tail(emptyEquipment(card(b, m)), m).bytes();
}

Bytes findRecord(const CastMember& m) {
  Body b;
  b.i32(m.actorId);
  name64(b, m.name).i16(m.level).i32(1000 * m.level).i32(kLastLogin).i32(m.offline ? 0 : kOnlineWorld).i8(1).i8(2);
  return tail(emptyEquipment(card(b, m)), m).bytes();
}

}  // namespace

const std::vector<CastMember>& cast() {
  static const std::vector<CastMember> members = {
      {9001, "星河", 32, 1107, 5, 2, false, false},  // an orange leader of quality 16
      {9002, "晨曦", 25, 1209, 4, 2, false, true},   // offline: no details
      {9003, "流云", 18, 1104, 3, 3, false, false},  // a friend whose own application is still listed
      {9004, "落雪", 12, 1102, 2, 1, false, false},  // an application waiting for the player
      {9101, "路人甲", 20, 1304, 3, 0, false, false},
      {9102, "路人乙", 22, 1204, 2, 0, true, false},  // lends nobody: the refusal
  };
  return members;
}

std::vector<Message> entry() {
  // Records follow one another without a count in front. Non-zero flags, applications included, go
  // to the friend list, which gives four records there and two among the strangers.
  Body friends, strangers;
  for (const auto& m : cast()) {
    if (m.flags != 0)
      friends.raw(friendRecord(m));
    else
      strangers.raw(assistRecord(m));
  }
  return {{MsgKey::MsgId_Friend_UpdateFriendList, friends.bytes()},
          {MsgKey::MsgId_Friend_UpdateAssistList, strangers.bytes()}};
}

Message setAssist(const Bytes& body, std::string& problem) {
  // `problem` also carries the text of a granted request, so it does not tell success from
  // failure; the answer's byte does. Actor 0 is granted without a lookup and without a text.
  BodyReader r(body);
  int32_t actor = 0, pos = 0;
  bool granted = true;
  if (!(r.i32(actor) && r.i32(pos))) {
    problem = "message 306 is shorter than its actor and position; refused";
    granted = false;
  } else if (actor != 0) {
    const CastMember* m = byId(actor);
    if (!m) {
      problem = "message 306 asks for the help of actor " + std::to_string(actor) + ", whom these servers do not have";
      granted = false;
    } else if (m->refusesHelp) {
      problem = "message 306: " + std::string(m->name) + " lends nobody; refused";
      granted = false;
    } else {
      problem = "message 306: " + std::string(m->name) + " helps at position " + std::to_string(pos);
    }
  }
  return Message{MsgKey::MsgId_Formation_SetAssistResponse, Body().i8(granted ? 1 : 0).bytes()};
}

Message findFriends(const Bytes& body, std::string& problem) {
  BodyReader r(body);
  int32_t actor = 0;
  std::string name;
  Body found;
  if (!(r.i32(actor) && r.text(name))) {
    problem = "message 381 is shorter than its id and name; an empty result";
  } else {
    // Id and name are alternatives: id 9001 with the name of actor 9002 finds both. An id of 0 and
    // an empty name count as not given, and a name must match whole.
    for (const auto& m : cast())
      if ((actor != 0 && m.actorId == actor) || (!name.empty() && name == m.name)) found.raw(findRecord(m));
  }
  return {MsgKey::MsgId_Friend_FindFriends, found.bytes()};
}

Message recommend() {
  Body b;
  // The count goes before the records, so the strangers are counted in a pass of their own: 2 with
  // this cast. Both loops must use the same test, or the count would not fit the records.
  int32_t n = 0;
  for (const auto& m : cast()) n += m.flags == 0 ? 1 : 0;
  b.i8(n);
  for (const auto& m : cast()) {
    if (m.flags != 0) continue;
    b.i32(m.actorId).i32(m.cardId).i32(1000 * m.level).i32(m.captainSkill).i16(m.level).str(m.name).i16(m.level).i8(1);
  }
  return {MsgKey::MsgId_Friend_RecommendInfo, b.bytes()};
}

namespace {

// A request between two real roles: the asker's answer, and the other role's through its live connection.
std::vector<Message> betweenRoles(GameSession& session, int32_t id, const Role& me, const Role& other) {
  // `me` is the asker, and the returned messages go to it. `tell` queues the other role's side of
  // the event: friend records sent there describe the asker, those returned describe the other,
  // with flags 1 for an application and 2 for a friend.
  const Player mine = playerOf(me), theirs = playerOf(other);
  auto tell = [&](const std::string& what, std::vector<Message> messages) {
    // Without a push queue the other role hears nothing, and the asker is still answered.
    if (auto* queue = session.pushQueue()) queue->push(other.user, what, std::move(messages));
  };
  switch (id) {
    case MsgKey::MsgId_Friend_RequestAddFriend:
      // The asker gets no record yet; it comes as a push when the other role agrees.
      tell("an application from " + me.name, {{MsgKey::MsgId_Friend_HandleAddFriend, friendRecord(mine, 1)}});
      session.note("message 382: the application goes to " + other.name);
      return {};
    case MsgKey::MsgId_Friend_AgreeAddFriend:
      tell("a friend in " + me.name, {{MsgKey::MsgId_Friend_HandleAddFriend, friendRecord(mine, 2)}});
      return {{MsgKey::MsgId_Friend_HandleUpdateFriend, friendRecord(theirs, 2)}};
    case MsgKey::MsgId_Friend_RefuseAddFriend:
      return {{MsgKey::MsgId_Friend_HandleRemoveFriend, Body().i32(other.actorId).bytes()}};
    case MsgKey::MsgId_Friend_RemoveFriend:
      tell(me.name + " left the friends", {{MsgKey::MsgId_Friend_HandleRemoveFriend, Body().i32(me.actorId).bytes()}});
      return {{MsgKey::MsgId_Friend_HandleRemoveFriend, Body().i32(other.actorId).bytes()}};
    case MsgKey::MsgId_Friend_SendStamina:
      // The record pushed to the other role keeps the default waiting = 1, which is the gift. The
      // sender's own view has sent = 1 and no gift waiting.
      tell("stamina from " + me.name, {{MsgKey::MsgId_Friend_HandleUpdateFriend, friendRecord(mine, 2)}});
      return {{MsgKey::MsgId_Friend_HandleUpdateFriend, friendRecord(theirs, 2, {.sent = 1, .waiting = 0})}};
    case MsgKey::MsgId_Friend_AcceptStamina: {
      // Works on a copy, since `me` is const, and stores it before the update is built from it:
      // stamina 10 becomes 12 in both.
      Role taker = me;
      taker.stamina += kStaminaGift;
      session.storeRole(taker);
      return {{MsgKey::MsgId_Friend_HandleUpdateFriend, friendRecord(theirs, 2, {.accepted = 1, .waiting = 0})},
              script::playerUpdate(
                  taker, {{game::Attr::Player_AcceptStamina, 1, {}}, {game::Attr::Player_Stamina, taker.stamina, {}}})};
    }
    default:
      return {};
  }
}

}  // namespace

std::vector<Message> onMessage(GameSession& session, int32_t id, const Bytes& body) {
  BodyReader r(body);
  int32_t actor = 0;
  const std::string what = "message " + std::to_string(id);
  if (!r.i32(actor)) {
    session.note(what + " is shorter than its actor id; dropped");
    return {};
  }
  const CastMember* m = byId(actor);
  if (!m) {
    // Both ends are needed, the target from the accounts and the session's own role. If either is
    // missing, the message is dropped with a note.
    if (auto other = session.accounts().roleOfActor(actor); other && session.role())
      return betweenRoles(session, id, *session.role(), *other);
    session.note(what + " names actor " + std::to_string(actor) + ", whom these servers do not have; dropped");
    return {};
  }
  // Clears the application bit and sets the friend bit: 1 and 3 both become 2.
  const auto friendFlag = [m] { return (m->flags & ~1) | 2; };
  switch (id) {
    case MsgKey::MsgId_Friend_RequestAddFriend: {
      // An existing friend is answered at once with its unchanged record, and nothing is queued.
      if (m->flags & 2) return {{MsgKey::MsgId_Friend_HandleUpdateFriend, friendRecord(*m)}};
      // The cast member accepts the application a moment later, as a friend update of its own.
      Message accepted{MsgKey::MsgId_Friend_HandleUpdateFriend, friendRecord(*m, 2)};
      auto* queue = session.pushQueue();
      if (!queue) return {accepted};
      session.note("message 382: " + std::string(m->name) + " will accept the application");
      queue->push(session.user(), std::string(m->name) + " accepts the application", {accepted});
      return {};
    }
    case MsgKey::MsgId_Friend_AgreeAddFriend:
      return {{MsgKey::MsgId_Friend_HandleUpdateFriend, friendRecord(*m, friendFlag())}};
    case MsgKey::MsgId_Friend_RefuseAddFriend:
    case MsgKey::MsgId_Friend_RemoveFriend:
      return {{MsgKey::MsgId_Friend_HandleRemoveFriend, Body().i32(actor).bytes()}};
    case MsgKey::MsgId_Friend_SendStamina:
      return {{MsgKey::MsgId_Friend_HandleUpdateFriend, friendRecord(*m, m->flags, {.sent = 1})}};
    case MsgKey::MsgId_Friend_AcceptStamina: {
      std::vector<Message> out = {
          {MsgKey::MsgId_Friend_HandleUpdateFriend, friendRecord(*m, m->flags, {.accepted = 1, .waiting = 0})}};
      // Without a role there is no stamina to raise, and only the friend's record is answered.
      if (auto role = session.role()) {
        role->stamina += kStaminaGift;
        session.storeRole(*role);
        out.push_back(script::playerUpdate(
            *role, {{game::Attr::Player_AcceptStamina, 1, {}}, {game::Attr::Player_Stamina, role->stamina, {}}}));
      }
      return out;
    }
    default:
      return {};
  }
}

namespace {

// One card of a detail: six int32 and the worn pieces (id, level, attribute type, recast value, rush level).
struct DetailCard {
  int32_t cardId = 0;
  int32_t level = 1;
  int32_t rushLevel = 0;
  // The order matters: detailBody() writes the third value as i8 and the others as int32.
  std::vector<std::array<int32_t, 5>> equips;
};

Bytes detailBody(int32_t level, int32_t camp, int32_t order, int32_t rank, const std::vector<DetailCard>& cards) {
  Body b;
  // The leading 1 marks an answer with details; a refusal is a single 0 with nothing after it.
  b.i8(1).i32(level).i32(1000 * level).i32(camp).i32(order).i32(rank).i32(static_cast<int32_t>(cards.size()));
  for (const auto& c : cards) {
    b.i32(c.cardId).i32(c.level).i32(0).i32(0).i32(1).i32(c.rushLevel).i32(static_cast<int32_t>(c.equips.size()));
    for (const auto& e : c.equips) b.i32(e[0]).i32(e[1]).i8(e[2]).i32(e[3]).i32(e[4]);
  }
  return b.bytes();
}

// A cast member's cards: the leader wearing pieces of a quality by its level on four slots, and two more.
std::vector<DetailCard> castCards(const CastMember& m) {
  // Level 32 gives quality 4: the leader wears 30401, 30402, 30404 and 30406 at level 16, and the
  // second card 30301 at level 3. The companions are 2 and 4 levels lower, so a cast level of 4 or
  // less would leave the third card without a positive level.
  const int32_t quality = m.level >= 30 ? 4 : m.level >= 20 ? 3 : 2;
  DetailCard leader{m.cardId, m.level, 0, {}};
  for (int32_t slot : {0, 1, 3, 5}) leader.equips.push_back({30000 + 100 * quality + slot + 1, m.level / 2, 0, 0, 0});
  DetailCard second{1101, m.level - 2, 0, {{30000 + 100 * (quality - 1) + 1, 3, 0, 0, 0}}};
  DetailCard third{1201, m.level - 4, 0, {}};
  return {leader, second, third};
}

}  // namespace

Message detail(GameSession& session, const Bytes& body, std::string& problem) {
  const Message refused{MsgKey::MsgId_Friend_Detail, Body().i8(0).bytes()};
  BodyReader r(body);
  int32_t actor = 0;
  if (!r.i32(actor)) {
    problem = "message 398 is shorter than its actor id; refused";
    return refused;
  }
  if (const CastMember* m = byId(actor)) {
    if (m->offline) {
      problem = "message 398: " + std::string(m->name) + " is offline; refused";
      return refused;
    }
    // Order and rank are derived from the id and level: actor 9101 at level 20 gets 101 and 6.
    return {MsgKey::MsgId_Friend_Detail, detailBody(m->level, 1, 100 + actor % 100, m->level / 3, castCards(*m))};
  }
  const auto role = session.accounts().roleOfActor(actor);
  if (!role) {
    problem = "message 398 asks for actor " + std::to_string(actor) + ", whom these servers do not have; refused";
    return refused;
  }
  std::vector<DetailCard> cards;
  // All the role's cards are sent, not only those in formation. A piece is listed under a card
  // when its pos is 3 and its cardGuid matches; others are left out.
  for (const auto& c : role->cards) {
    DetailCard d{c.cardId, c.level, c.rushLevel, {}};
    for (const auto& e : role->equipment)
      if (e.pos == 3 && e.cardGuid == c.guid)
        d.equips.push_back({e.equipId, e.level, e.attrType, e.recastVal, e.rushLevel});
    cards.push_back(std::move(d));
  }
  return {MsgKey::MsgId_Friend_Detail, detailBody(role->level, role->camp, 0, role->rank, cards)};
}

Message inviteFight(const Bytes& body, std::string& problem) {
  BodyReader r(body);
  int32_t actor = 0;
  if (!r.i32(actor)) problem = "message 154 is shorter than its actor id";
  return {MsgKey::MsgId_Battle_InviteFightFail, Body().str("对方暂时无法切磋").bytes()};
}

}  // namespace devserver::friendworld
