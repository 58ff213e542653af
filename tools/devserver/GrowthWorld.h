#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "devserver/Accounts.h"
#include "devserver/PackData.h"
#include "devserver/SessionScript.h"

namespace game {
class CsvManager;
}

namespace devserver {

class GameSession;

// Card growth as the game server plays it: feeding cards to a card (204) and evolving it (205), on the role's
// cards, gold and item bag, by the pack's card, exp and coef tables; and the veteran preset that has
// something to strengthen.
namespace growthworld {

// Accounts whose name starts with this get the veteran preset.
constexpr const char* kVeteranPrefix = "vet";
constexpr int32_t kVeteranLevel = 65;
constexpr int32_t kVeteranCamp = 1;
constexpr int32_t kVeteranRank = 16;
constexpr int32_t kVeteranGold = 5000000;
constexpr int32_t kVeteranMoney = 50000;
// The card the preset's road levels up (one level below its maximum of 10) and then evolves with one copy of
// two held and blue lucky stones. It stands in formation 0.
constexpr int32_t kVeteranTarget = 2105;
constexpr int32_t kVeteranTargetLevel = 9;
constexpr int32_t kVeteranTargetPos = 1;  // in formation 0

bool isVeteran(const std::string& accountName);
// Level 65, camp 1, military rank 16, ample gold and diamonds, evolvable cards with copies, lucky stones and
// evolution materials in the bag. nextGuid hands out card guids.
void veteran(Role& role, const std::function<int32_t()>& nextGuid);

// The pack's tables, read once per pack folder (empty when the archive cannot be read).
std::shared_ptr<game::CsvManager> tablesOf(const PackData& pack);

// 221: the whole item bag (int32 count, then int32 item id and uint32 count each).
Message itemBag(const Role& role);

// 204 (target guid, int32 count, the fed guids): removes the fed cards (208), levels the target by the exp
// table up to its maximum (188 of the card) and takes the gold (188 of the player). A refused request (a card
// not owned or locked, the target fed to itself, too little gold) changes nothing and is answered with the
// player's gold as it stands; a malformed one gets nothing. `problem` says why.
std::vector<Message> devour(Role& role, const Bytes& body, const PackData& pack, std::string& problem);
// 205 (guid, int32 type, int32 stones): type 0 only. Takes the gold, the stones and the materials held (up to
// what the row asks); then rolls at the rate the client shows: success turns the card into the evolved one
// (188) and answers 1; failure answers 0. A refused request (no such card, no evolution, the level or gold
// short, stones not held, another type) changes nothing and answers 0.
std::vector<Message> evolve(Role& role, const Bytes& body, const PackData& pack, std::mt19937& roll,
                            std::string& problem);

// The rate in tenths of a percent for an evolution with these stones, as the client shows it (1000 = sure).
int32_t evolveRate(const Role& role, const OwnedCard& card, int32_t stones, const PackData& pack);

// The session's entry for 204 and 205.
std::vector<Message> onMessage(GameSession& session, int32_t id, const Bytes& body);

}  // namespace growthworld

}  // namespace devserver
