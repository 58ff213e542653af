#include "devserver/CardWorld.h"

#include <algorithm>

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
}  // namespace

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
    c.lock = on == 1 ? (c.lock | kProtectBit) : (c.lock & ~kProtectBit);
    Body update;
    update.u32(kEntityCard).u32(static_cast<uint32_t>(guid)).u32(kEntityCard);
    update.raw(Block(kCardSlots).u32(Attr::Card_Lock, lockOf(c)).bytes());
    return Message{MsgKey::MsgId_Entity_UpdateEntity, update.bytes()};
  }
  problem = "message 202 names card " + std::to_string(guid) + ", which the role does not own";
  return std::nullopt;
}

std::optional<Removal> removeCards(Role& role, const Bytes& body, int32_t id, const PackData& pack,
                                   std::string& problem) {
  const std::string what = "message " + std::to_string(id);
  BodyReader r(body);
  int32_t count = 0;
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
    if (it == role.cards.end() || lockOf(*it) != 0) {
      ++skipped;
      continue;
    }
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

std::optional<Message> rushLevel(const Bytes& body, std::string& problem) {
  BodyReader r(body);
  int32_t world = 0, actor = 0;
  if (!(r.i32(world) && r.i32(actor))) {
    problem = "message 882 is shorter than its world and actor";
    return std::nullopt;
  }
  return Message{MsgKey::MsgId_Rush_Get, Body().i32(actor).i32(world).i32(0).bytes()};
}

}  // namespace devserver::cardworld
