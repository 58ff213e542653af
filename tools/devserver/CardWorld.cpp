#include "devserver/CardWorld.h"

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
