#pragma once
#include <cstdint>
#include <vector>

#include "devserver/Accounts.h"
#include "devserver/SessionScript.h"

namespace devserver {

class GameSession;

// Equipment as the game server plays it: the veteran's items in the workshop output, the box and a card's
// slots; making from hammers (675), picking up (662), selling (663) and decomposing (664) item by item, and
// the summon of technician 4 (670). An item's quality is read from its id in the pack's numbering
// (30000 + 100 x quality + slot + 1).
namespace equipmentworld {

constexpr int32_t kHammer = 20802;
constexpr int32_t kOutputCap = 20;
constexpr int32_t kBoxCells = 50;  // the cells the player record opens
constexpr int32_t kSummonPrice = 50;
constexpr int32_t kSellGold = 100;
constexpr int32_t kVeteranHammers = 20;
constexpr int32_t kVeteranPower = 300;

int32_t qualityOf(int32_t equipId);
int32_t slotOf(int32_t equipId);

// Items in all three places (two worn by the first card of formation 0 besides the strengthening target),
// hammers in the bag and equipment energy.
void veteran(Role& role);

// 666: every item of the role, or the ones given.
Message sync(const std::vector<OwnedEquip>& items);
// 670: the five technician states.
Message techStatus(const Role& role);
// What game entry sends: the items (666) and the technicians (670).
std::vector<Message> entry(const Role& role);

// 675, 662, 663, 664 and 670 on the role; each request is answered, a refusal with result 0.
std::vector<Message> onMessage(GameSession& session, int32_t id, const Bytes& body);

}  // namespace equipmentworld

}  // namespace devserver
