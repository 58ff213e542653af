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
constexpr int32_t kVeteranHonour = 160000;
// The orange two-star card the preset has at a breakthrough step that offers protect stones.
constexpr int32_t kVeteranRushCard = 1107;
constexpr int32_t kVeteranRushLevel = 3;

bool isVeteran(const std::string& accountName);
// Level 65, camp 1, military rank 16, ample gold, diamonds and honour, evolvable cards with copies, cards to
// cast and to break through, lucky stones, evolution and cast materials, breakthrough and protect stones in
// the bag. nextGuid hands out card guids.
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
// 205 (guid, int32 type, int32 stones): types 1 and 2 are casts (below); type 0 evolves. Takes the gold, the stones and
// the materials held (up to what the row asks); then rolls at the rate the client shows: success turns the card into
// the evolved one (188) and answers 1; failure answers 0. A refused request (no such card, no evolution, the level or
// gold short, stones not held, another type) changes nothing and answers 0.
std::vector<Message> evolve(Role& role, const Bytes& body, const PackData& pack, std::mt19937& roll,
                            std::string& problem);

// 205 with type 1 or 2: the card becomes its T or S target for its gold plus the quality's "TS_Money*" extra,
// and for T every item pair of its list, for S its honour units (of 10000) at its military rank or above: the
// bag (221, T) and the player's values (188), the card (188), then the answer 1. A refused request (no such
// card or target, stones given, anything short) changes nothing and answers 0.
std::vector<Message> cast(Role& role, int32_t guid, int32_t type, int32_t stones, const PackData& pack,
                          std::string& problem);

// 881 (guid, byte protect): a quality-16 card's next breakthrough step by its rush row: stones, gold and, when
// flagged and the row asks for them, protect stones; the bag (221), the gold (188), on success the card with
// its raised rush level (188), then the answer byte (1 success, 0 failure). A protected step always holds. A
// refused request (no such card, another quality, no next row, anything short) changes nothing and answers 0;
// a malformed one gets nothing.
std::vector<Message> breakThrough(Role& role, const Bytes& body, const PackData& pack, std::mt19937& roll,
                                  std::string& problem);

// The rate in tenths of a percent for an evolution with these stones, as the client shows it (1000 = sure).
int32_t evolveRate(const Role& role, const OwnedCard& card, int32_t stones, const PackData& pack);

// 218 (guid): a hero card of quality 5 to 16 becomes another hero card of the same quality, at the same level,
// for the diamonds its quality's config price names: the card's 188, the player's diamonds, then the answer 1
// with the new id. The new card is the next hero id of the quality after the card's own, round to the first. A refused
// request (no such card, not eligible, no other hero card, too few diamonds) changes nothing and answers 0 with the
// card's id as it stands; a malformed one gets nothing.
std::vector<Message> change(Role& role, const Bytes& body, const PackData& pack, std::string& problem);

// The session's entry for 204, 205, 218 and 881.
std::vector<Message> onMessage(GameSession& session, int32_t id, const Bytes& body);

// --- card skills ----------------------------------------------------------------------------------------
// The skill state lives with each card (OwnedCard) and the role's free re-rolls and open offers with the role.
constexpr int32_t kFreeStudyCount = 3;
constexpr int32_t kSkillMaxLevel = 60;
// Veteran accounts whose name starts with this also own drop heroes of blue, purple and orange, the skill
// feeding's fodder (kept apart so that the strengthening lists of the other veterans stay as they are).
constexpr const char* kSkillVeteranPrefix = "vets";
// Each at its drop level, where such a card is found.
struct DropHero {
  int32_t id, level;
};
constexpr DropHero kVeteranDropHeroes[] = {{1204, 3}, {1204, 3}, {1204, 3}, {1209, 5}, {1209, 5}, {1207, 8}};
bool isSkillVeteran(const std::string& accountName);
void skillVeteran(Role& role, const std::function<int32_t()>& nextGuid);
// 212 (kind, guid): 213 with an offer from the card's lists (captain: its buff ids; buff: its learnable buff
// skills). 214 (kind, guid): the offered skill set (188) and, while free re-rolls last, one counted (player
// update). 784 (guid, count, guids): 786 with 0 when a fed card is gone, equipped or the card itself, else 1.
// 783: the fed cards removed (208) and their colours' skill exp added, levels rising within the tier (188). 781 (guid):
// books and gold of the colour's coef row taken, the skill level raised (188, 221). `problem` says why a request was
// dropped or refused.
std::vector<Message> skillMessage(Role& role, int32_t id, const Bytes& body, const PackData& pack,
                                  std::string& problem);
bool isSkillMessage(int32_t id);

}  // namespace growthworld

}  // namespace devserver
