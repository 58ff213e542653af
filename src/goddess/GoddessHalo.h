#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "session/records/Card.h"
#include "tables/csv/CsvRow.h"

namespace game {

// What the halo icon, the popup and the editor share: the halo skill of a goddess's level, the header text of her
// card id, the nine saved buff ids and a buff's text.
namespace goddesshalo {

// The last pair of Csv_GoddessBuffSkill whose level she has reached; below the first, the first pair's skill.
int32_t currentSkill(const Card& card);
// The skill of the pair after the last one reached (the first pair's below its level); 0 once the last is reached.
int32_t nextSkill(const Card& card);
// True for the halos that weaken the enemy's formation.
bool weakensEnemy(int32_t cardId);
std::array<int32_t, 9> savedIds(const Card& card);
std::string buffText(int32_t buffId);
// Slot n (1 to 9): its column counted from the right and its row from the top.
inline int32_t column(int32_t n) { return (n - 1) / 3; }
inline int32_t row(int32_t n) { return (n - 1) % 3; }

}  // namespace goddesshalo

}  // namespace game
