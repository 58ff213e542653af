#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "devserver/Accounts.h"
#include "devserver/PackData.h"
#include "devserver/SessionScript.h"

namespace devserver {

class GameSession;

// The goddess system as the game server plays it: every role holds three goddesses (the first in battle at her
// row's top level, the second activated, the third not yet), roles from level 40 hold spar, roles from level 42
// the cards the first one's promotion takes, bottles for refining and a free constellation try; the goddess
// requests are answered by the pack's card, exp, coef, goddessConfig and goddessConstellation tables.
namespace goddessworld {

// The goddesses given, by card id, in list order.
constexpr int32_t kGoddesses[] = {90011, 90071, 90091};
constexpr int32_t kFirstGuid = 700001;
constexpr int32_t kSparLevel = 40;
constexpr int32_t kSparGiven = 30;
// Roles from the constellation's level have its first five stars lit (the fifth brings an active skill), one
// free try, the cards of the first goddess's promotion and bottles.
constexpr int32_t kStarLevel = 42;
constexpr int32_t kStarsLit = 1005;
constexpr int32_t kFreeTries = 1;
constexpr int32_t kBottlesGiven = 20;
// Guids of the cards given for the promotion.
constexpr int32_t kNeedCardGuid = 710001;
// The role's activation scores (829), in the order of the six requirements.
constexpr uint32_t kScores[6] = {1200, 300, 2500, 0, 0, 25};

// Gives the goddesses once, spar to a role from level 40 that holds none and the first page of stars from level
// 42. Before the entry's player record and item bag.
void grant(Role& role, const PackData& pack);
// After game entry: the active skills (1001, quiet), the list (821), the first goddess's halo (834) and the
// energy (839).
std::vector<Message> entry(const Role& role, const PackData& pack);

// 821, 822, 834, 839 and 1001 of a role.
Message goddessList(const Role& role, const PackData& pack);
Message goddessUpdate(const OwnedGoddess& g, const PackData& pack);
Message haloOf(const OwnedGoddess& g);
Message energy(const Role& role);
Message activeSkills(const std::vector<const OwnedGoddess*>& gods, bool quiet);

// Gold mode (--gold-mode): game entry tells the client with 128 that diamond prices are gold prices, and the
// constellation takes gold.
void setGoldMode(bool on);
bool goldMode();
Message goldModeMessage(bool on);

// The session's entry for 824, 825, 827, 829, 830, 831, 833, 835, 836, 837 and 838: the result first, then what
// changed (836: the changes first, as the client reads the star on the result).
std::vector<Message> onMessage(GameSession& session, int32_t id, const Bytes& body);
// The same on a role; `problem` says why a request was refused or dropped.
std::vector<Message> answer(Role& role, int32_t id, const Bytes& body, const PackData& pack, std::string& problem);

}  // namespace goddessworld

}  // namespace devserver
