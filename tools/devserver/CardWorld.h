#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "devserver/Accounts.h"
#include "devserver/PackData.h"
#include "devserver/SessionScript.h"

namespace devserver {

// The cards of a role as the game server plays them: their lock bits, the owned card ids, the player's
// protect requests and the rush levels asked for.
namespace cardworld {

constexpr uint32_t kProtectBit = 1;
constexpr uint32_t kCampaignBit = 2;

// The card's Card_Lock: its stored bits, and the campaign bit while it stands in formation 0.
uint32_t lockOf(const OwnedCard& card);
// 217: the card-table ids of every card the role owns, in its order.
Message ownedCards(const Role& role);
// 202 (guid, int32 1 protects / 0 releases): changes the role's card and answers its entity update (188).
// Nothing for a short body or a card the role does not own; `problem` says why.
std::optional<Message> lock(Role& role, const Bytes& body, std::string& problem);
// What a sale or a resolve removed: the 208 naming the cards, and the gold paid.
struct Removal {
  Message destroyed;
  int32_t gold = 0;
};
// 203 (sell) and 215 (resolve): int32 count, then the guids. Removes the named cards the role owns without any
// lock bit (a sale adds the table's sell gold of each to the role's gold) and answers 208 with their guids.
// Nothing for a malformed body or when no named card may go; `problem` says why (also for cards skipped).
std::optional<Removal> removeCards(Role& role, const Bytes& body, int32_t id, const PackData& pack,
                                   std::string& problem);
// 882 (int32 world, int32 actor): the rush level of the actor's lead card, answered with the actor, the world and the
// level. A role's lead card is the first of formation 0 as 304 lists it; the dev world's cast (ladder, rooms, full
// war, friends, qualifying) lead fixed cards whose level is castRushLevel. Nothing for a short body.
std::optional<Message> rushLevel(const Bytes& body, const Accounts& accounts, std::string& problem);
int32_t castRushLevel(int32_t actorId);
// The rush level of the role's lead card (0 without one).
int32_t leadRushLevel(const Role& role);
// 309: the role's formation 0, one row per card: position, card id, guid, buff and captain skills, skill level,
// card level.
Message formationAnswer(const Role& role);
// 308 (int32 actor, int32 formation type): 309 with that role's formation 0; empty for another type or an actor
// that is no role here. Nothing for a short body.
std::optional<Message> requestFormation(const Bytes& body, const Accounts& accounts, std::string& problem);
// 302 (int8 type, int8 position, guid, int8 help flag): moves the card in formation 0, swapping with the card on
// that position, and answers the formation (304). Nothing for another type, a position off the grid or a card
// outside formation 0 (a help-battle friend's card is not the role's: refused here).
std::vector<Message> setLayout(Role& role, const Bytes& body, std::string& problem);
// 305 (int8 type, five guids, 0 for an empty slot): makes those cards formation 0's team, captain first. Cards
// that stay keep their positions, new ones take free ones (the centre first). Answers the formation (304) and
// the entity updates (188) of the lock bit of every card that joined or left. Nothing for another type, no
// captain, a card listed twice or one the role does not own.
std::vector<Message> setTeam(Role& role, const Bytes& body, std::string& problem);

}  // namespace cardworld

}  // namespace devserver
