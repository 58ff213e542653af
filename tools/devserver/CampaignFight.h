#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "devserver/Accounts.h"
#include "devserver/SessionScript.h"

namespace devserver {

class GameSession;

// The campaign's fights on the dev server: a stage is fought wave by wave, one monster group a wave, against
// the role's formation 0. The first 141 starts the fight and charges its stamina, each later 141 of the same
// stage asks for the next wave; the 142 after the last wave (or a lost one) brings the loot (149) with the
// role's new progress, gold, experience, perfect wins and boxes. A refused 141 is answered with 153. On a
// stage of odd index the back-most card of a team of two or more falls in the second wave, so that the rest
// before the third offers its revive (303); a wave with more than five times the team's fight power is lost.
// Stamina (250) and perfect-clear boxes (169) are answered here too.
namespace campaignfight {

// A stage row as the fights read it.
struct Stage {
  int32_t id = 0;
  int32_t index = 0;
  int32_t dungeon = 0;
  int32_t difficulty = 1;
  int32_t stamina = 0;
  int32_t exp = 0;
  int32_t gold = 0;
  std::vector<std::vector<int32_t>> waves;  // the non-empty monster groups, in order
};

// The stage table of the pack (read once per pack root); empty when the archive cannot be read.
const std::vector<Stage>& stages(const std::filesystem::path& packRoot);

std::vector<Message> onBattle(GameSession& session, Accounts& accounts, const Bytes& body);      // 141
std::vector<Message> onBuyStamina(GameSession& session, Accounts& accounts, const Bytes& body);  // 250
std::vector<Message> onGetBox(GameSession& session, Accounts& accounts, const Bytes& body);      // 169
std::vector<Message> onRelive(GameSession& session, Accounts& accounts, const Bytes& body);      // 303, also towers

// Marks the first `count` normal stages passed and won perfectly, readying the boxes of whole dungeons.
void clearStages(Role& role, int32_t count, const std::vector<Stage>& all);

// The diamonds of a role's next stamina purchase of the day.
int32_t staminaPrice(int32_t purchasesToday);
// The gold of a revive at a card's level.
int32_t reviveGold(const std::filesystem::path& packRoot, int32_t level);

}  // namespace campaignfight
}  // namespace devserver
