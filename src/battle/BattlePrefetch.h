#pragma once
#include <filesystem>
#include <memory>
#include <vector>

#include "tables/csv/CsvRow.h"

namespace game {

class Card;

// The picture files a fight on a stage opens, as far as they are known before its report: the battle screen's
// module pictures, the stage's map, the heads of the own team's figures and the effect sheets of their skills.
// The screen that starts the fight hands them to the decode worker, so the battle screen finds them decoded.
struct BattlePrefetch {
  static std::vector<std::filesystem::path> filesFor(const CsvRowPtr& stage,
                                                     const std::vector<std::shared_ptr<Card>>& team);
  // The files of a campaign fight on the stage with the player's campaign formation.
  static void prefetchStage(const CsvRowPtr& stage);
};

}  // namespace game
