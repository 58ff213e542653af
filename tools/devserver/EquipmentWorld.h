#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "devserver/Accounts.h"
#include "devserver/SessionScript.h"

namespace devserver {

class GameSession;

// Equipment as the game server plays it: the veteran's items in the workshop output, the box and cards'
// slots; making from hammers (675) down the technicians' chain (a make by technician n calls technician n + 1,
// and technicians 2 to 5 leave after their make; 670 tells the states), picking up (662), selling (663) and decomposing
// (664) item by item, the summon of technician 4 (670), wearing and taking off (667), locks (665), charging (668),
// opening cells (669), recast rolls and saves (671) and refining (673), prices taken through player updates. An item's
// quality is read from its id in the pack's numbering (30000 + 100 x quality + slot + 1).
namespace equipmentworld {

constexpr int32_t kHammer = 20802;
constexpr int32_t kOutputCap = 20;
constexpr int32_t kBoxCells = 50;  // the cells the player record opens
constexpr int32_t kSummonPrice = 50;
constexpr int32_t kSellGold = 100;
constexpr int32_t kVeteranHammers = 20;
constexpr int32_t kVeteranPower = 300;
constexpr int32_t kVeteranGrids = 20;
constexpr int32_t kVeteranPay = 600;  // Player_Pay, past the one-key make's 500
constexpr int32_t kRecastPrice = 10;  // "WeaponBlushMoney" of the pack's config table, in diamonds
constexpr int32_t kRushSteps = 10;    // the refine table's rows 0 to 9
// The veteran's cards of quality 10 to 16, which the box screen lists.
constexpr int32_t kDressedCards[] = {2110, 2111, 2112, 2113, 2115, 2116, 2121, 2122, 2123, 1107, 10114};

int32_t qualityOf(int32_t equipId);
int32_t slotOf(int32_t equipId);
// The pack's equipment tables as rules: the top level by quality, the energy that reaches a level
// ("equipmentexp"), the diamonds that open cells open to index, the refine step's diamonds, protection (none
// below step 3), the player level it asks ("equipRushCfg"), and which attempts succeed (every one below step 3,
// then two in three). A roll takes the n-th of the slot type's five "equipRandAttr" rows: its attribute type
// and value.
int32_t maxLevelOf(int32_t quality);
int32_t totalPowerAt(int32_t level, int32_t quality);
int32_t gridPrice(int32_t open, int32_t index);
int32_t rushPrice(int32_t step, int32_t quality);
int32_t protectPrice(int32_t step, int32_t quality);
int32_t rushLevelAsked(int32_t step);
bool rushSucceeds(int32_t step, int32_t attempt);
std::pair<int32_t, int32_t> rollRecast(int32_t slot, int32_t roll);

// Items in all three places (two worn by the first card of formation 0 besides the strengthening target),
// hammers in the bag, equipment energy and a recharged total that opens the one-key make.
void veteran(Role& role);

// The HP that a card's worn items add, by the pack's equipment and refine tables: for each item with an HP base,
// int(int(base) x (1 + refine gain / 10000)) + int(growth x (level - 1)), and its HP recast value.
int32_t wornHp(const Role& role, int32_t cardGuid, const PackData& pack);

// 666: every item of the role, or the ones given.
Message sync(const std::vector<OwnedEquip>& items);
// 670: the five technician states.
Message techStatus(const Role& role);
// What game entry sends: the items (666) and the technicians (670).
std::vector<Message> entry(const Role& role);

// 675, 662, 663, 664 and 670 on the role; each request is answered, a refusal with result 0. A card whose worn
// HP changed gets its entity update (188) after the answer.
std::vector<Message> onMessage(GameSession& session, int32_t id, const Bytes& body);

}  // namespace equipmentworld

}  // namespace devserver
