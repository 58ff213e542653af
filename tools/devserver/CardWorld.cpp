/*
 * Turns card requests into changes of the role's card list and builds the messages that report
 * them. Formation 0 has no list of its own: a card belongs to it while its formationPos is 0 or
 * more, and the order of role.cards decides who leads. That is why setTeam both assigns positions
 * and reorders the cards, while setLayout touches positions alone. Lock bits sent to the client
 * come from lockOf, which reads the position, so an update has to be built after the position has
 * changed.
 */
#include "devserver/CardWorld.h"

#include <algorithm>
#include <set>

#include "session/net/MsgKey.h"
#include "session/records/Attr.h"

namespace devserver::cardworld {

using game::Attr;
using game::MsgKey;
using peer::Block;
using peer::Body;

namespace {
constexpr size_t kCardSlots = 33;
constexpr uint32_t kEntityCard = 1;
constexpr int32_t kTeamSlots = 5;
// Where new team cards stand: the centre, the front and back of its row, then the rest.
constexpr int32_t kFreeOrder[] = {4, 3, 5, 1, 7, 0, 2, 6, 8};

// The card's entity update with its lock bits.
Message lockUpdate(const OwnedCard& c) {
  Body update;
  update.u32(kEntityCard).u32(static_cast<uint32_t>(c.guid)).u32(kEntityCard);
  update.raw(Block(kCardSlots).u32(Attr::Card_Lock, lockOf(c)).bytes());
  return Message{MsgKey::MsgId_Entity_UpdateEntity, update.bytes()};
}

// The pointer goes into role.cards, so it must not be kept across a sort of that list or an erase
// from it.
OwnedCard* owned(Role& role, int32_t guid) {
  for (auto& c : role.cards)
    if (c.guid == guid) return &c;
  return nullptr;
}
}  // namespace

// The campaign bit is worked out, not stored, so leaving the formation clears it without touching
// card.lock. A card with stored lock 1 reports 3 at position 4 and 1 at position -1.
uint32_t lockOf(const OwnedCard& card) { return card.lock | (card.formationPos >= 0 ? kCampaignBit : 0); }

Message ownedCards(const Role& role) {
  Body body;
  body.i32(static_cast<int32_t>(role.cards.size()));
  for (const auto& c : role.cards) body.i16(c.cardId);
  return {MsgKey::MsgId_Card_UpdateOwnCards, body.bytes()};
}

std::optional<Message> lock(Role& role, const Bytes& body, std::string& problem) {
  BodyReader r(body);
  int32_t guid = 0, ignored = 0, on = 0;
  if (!(r.i32(guid) && r.i32(ignored) && r.i32(on))) {
    problem = "message 202 is shorter than its guid and lock";
    return std::nullopt;
  }
  for (auto& c : role.cards) {
    if (c.guid != guid) continue;
    // Just the protect bit changes and other stored bits stay; a value other than 1 releases.
    c.lock = on == 1 ? (c.lock | kProtectBit) : (c.lock & ~kProtectBit);
    return lockUpdate(c);
  }
  problem = "message 202 names card " + std::to_string(guid) + ", which the role does not own";
  return std::nullopt;
}

std::optional<Removal> removeCards(Role& role, const Bytes& body, int32_t id, const PackData& pack,
                                   std::string& problem) {
  const std::string what = "message " + std::to_string(id);
  BodyReader r(body);
  int32_t count = 0;
  // Each guid takes 8 bytes, so the body's length bounds the count before the loop runs: a body of
  // 20 bytes admits 2 at most.
  if (!r.i32(count) || count <= 0 || static_cast<size_t>(count) > body.size() / 8) {
    problem = what + " has no sensible card count; dropped";
    return std::nullopt;
  }
  Removal out;
  Body destroyed;
  int removed = 0, skipped = 0;
  for (int32_t i = 0; i < count; ++i) {
    int32_t guid = 0, high = 0;
    if (!(r.i32(guid) && r.i32(high))) {
      problem = what + " is shorter than its " + std::to_string(count) + " guids; dropped";
      return std::nullopt;
    }
    auto it = std::find_if(role.cards.begin(), role.cards.end(), [&](const OwnedCard& c) { return c.guid == guid; });
    // A guid listed twice is no longer found the second time, so it counts as skipped and is paid
    // once. Testing lockOf rather than the stored bits also keeps the cards standing in formation
    // 0.
    if (it == role.cards.end() || lockOf(*it) != 0) {
      ++skipped;
      continue;
    }
    // A resolve pays no gold here, and a sold card without a table row goes for nothing.
    if (id == MsgKey::MsgId_Card_Sell)
      if (const auto* stats = pack.card(it->cardId)) out.gold += stats->sellGold;
    role.cards.erase(it);
    destroyed.i32(guid).i32(0);
    ++removed;
  }
  if (skipped) problem = what + ": " + std::to_string(skipped) + " cards not owned or locked, kept";
  if (removed == 0) return std::nullopt;
  role.gold += out.gold;
  out.destroyed = Message{MsgKey::MsgId_Card_DestroyCards, destroyed.bytes()};
  return out;
}

// The remainder of a negative number is negative in C++, hence the second step that brings it into
// 0 to 4. Actor 12 gives 2 and so level 3; actor -7 gives -2, then 3, and so level 4.
int32_t castRushLevel(int32_t actorId) { return 1 + ((actorId % 5) + 5) % 5; }

// The first formation card in list order leads, whatever its position on the grid.
int32_t leadRushLevel(const Role& role) {
  for (const auto& c : role.cards)
    if (c.formationPos >= 0) return c.rushLevel;
  return 0;
}

std::optional<Message> rushLevel(const Bytes& body, const Accounts& accounts, std::string& problem) {
  BodyReader r(body);
  int32_t world = 0, actor = 0;
  if (!(r.i32(world) && r.i32(actor))) {
    problem = "message 882 is shorter than its world and actor";
    return std::nullopt;
  }
  // An actor that is no role here is treated as cast, so an unknown id still gets a level from 1
  // to 5.
  const auto role = accounts.roleOfActor(actor);
  const int32_t level = role ? leadRushLevel(*role) : castRushLevel(actor);
  return Message{MsgKey::MsgId_Rush_Get, Body().i32(actor).i32(world).i32(level).bytes()};
}

Message formationAnswer(const Role& role) {
  Body b;
  // No row count is written, so a formation without cards is an empty body, the same answer
  // requestFormation gives for one it does not keep.
  for (const auto& c : role.cards) {
    if (c.formationPos < 0) continue;
    b.i8(c.formationPos).i32(c.cardId).i32(c.guid).i32(0).i16(c.buffSkill).i16(c.captainSkill);
    b.i8(c.skillLevel).i8(c.level);
  }
  return {MsgKey::MsgId_Formation_ResponseFormation, b.bytes()};
}

std::optional<Message> requestFormation(const Bytes& body, const Accounts& accounts, std::string& problem) {
  BodyReader r(body);
  int32_t actor = 0, type = 0;
  if (!(r.i32(actor) && r.i32(type))) {
    problem = "message 308 is shorter than its actor and formation type";
    return std::nullopt;
  }
  const auto role = accounts.roleOfActor(actor);
  if (!role || type != 0) {
    problem = "message 308 asks for formation " + std::to_string(type) + " of actor " + std::to_string(actor) +
              ", which these servers do not keep; an empty one";
    return Message{MsgKey::MsgId_Formation_ResponseFormation, {}};
  }
  return formationAnswer(*role);
}

std::vector<Message> setLayout(Role& role, const Bytes& body, std::string& problem) {
  BodyReader r(body);
  int32_t type = 0, pos = 0, guid = 0, high = 0, assist = 0;
  if (!(r.i8(type) && r.i8(pos) && r.i32(guid) && r.i32(high) && r.i8(assist))) {
    problem = "message 302 is shorter than its type, position, card and help flag";
    return {};
  }
  if (type != 0 || pos < 0 || pos > 8) {
    problem = "message 302 asks for position " + std::to_string(pos) + " of formation " + std::to_string(type) +
              ", which these servers do not keep";
    return {};
  }
  OwnedCard* moved = owned(role, guid);
  if (!moved || moved->formationPos < 0) {
    problem = "message 302 moves card " + std::to_string(guid) + ", which is not in the role's formation 0";
    return {};
  }
  // The card on the target position takes the mover's old one, which must happen before the
  // mover's position is overwritten. Moving from 4 to 3 sends the card on 3 to 4; if the target is
  // free, the loop changes nothing.
  for (auto& c : role.cards)
    if (c.formationPos == pos && &c != moved) c.formationPos = moved->formationPos;
  moved->formationPos = pos;
  return {script::formation(role)};
}

std::vector<Message> setTeam(Role& role, const Bytes& body, std::string& problem) {
  BodyReader r(body);
  int32_t type = 0;
  std::vector<int32_t> team;
  bool whole = r.i8(type);
  // Empty slots close up: guids 0, 7, 0, 9, 0 give the team 7, 9 with 7 leading.
  for (int32_t i = 0; whole && i < kTeamSlots; ++i) {
    int32_t guid = 0, high = 0;
    whole = r.i32(guid) && r.i32(high);
    if (whole && guid != 0) team.push_back(guid);
  }
  if (!whole) {
    problem = "message 305 is shorter than its type and five cards";
    return {};
  }
  if (type != 0) {
    problem = "message 305 sets the team of formation " + std::to_string(type) + ", which these servers do not keep";
    return {};
  }
  if (team.empty()) {
    problem = "message 305 names no card";
    return {};
  }
  // The whole team is checked before the first card changes, so a refused request leaves the role
  // as it was. The later loop relies on this too, as it uses the result of owned without a null
  // test.
  std::set<int32_t> named;
  for (int32_t guid : team) {
    if (!named.insert(guid).second || !owned(role, guid)) {
      problem = "message 305 names card " + std::to_string(guid) + " twice or one the role does not own";
      return {};
    }
  }
  std::vector<Message> updates;
  std::set<int32_t> taken;
  // Leavers go first, so that their positions are free again when the new cards look for one.
  for (auto& c : role.cards) {
    if (c.formationPos < 0) continue;
    if (named.count(c.guid)) {
      taken.insert(c.formationPos);
      continue;
    }
    c.formationPos = -1;
    updates.push_back(lockUpdate(c));
  }
  for (int32_t guid : team) {
    OwnedCard* c = owned(role, guid);
    if (c->formationPos >= 0) continue;
    // The insert both tests and reserves a position: with 4 and 3 taken, the next card gets 5.
    // Nine positions for at most five cards mean that one is found.
    for (int32_t p : kFreeOrder)
      if (taken.insert(p).second) {
        c->formationPos = p;
        break;
      }
    updates.push_back(lockUpdate(*c));
  }
  // The formation lists the role's cards in their order, the captain first: the team goes to the front.
  std::stable_sort(role.cards.begin(), role.cards.end(), [&](const OwnedCard& a, const OwnedCard& b) {
    // Cards outside the team share rank 5, behind the team's 0 to 4, and the stable sort keeps
    // them in their former order.
    auto rank = [&](const OwnedCard& c) {
      auto it = std::find(team.begin(), team.end(), c.guid);
      return it == team.end() ? kTeamSlots : static_cast<int32_t>(it - team.begin());
    };
    return rank(a) < rank(b);
  });
  std::vector<Message> out = {script::formation(role)};
  out.insert(out.end(), updates.begin(), updates.end());
  return out;
}

}  // namespace devserver::cardworld
