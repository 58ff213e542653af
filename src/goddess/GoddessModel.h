#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "session/models/IModenDispose.h"
#include "session/records/Card.h"
#include "tables/csv/CsvRow.h"

namespace game {

class SingleSkill;

// Energy of one goddess as 839 last gave it.
struct GodEnergy {
  double guid = 0;
  int32_t energyCount = 0;
  int32_t remainTime = 0;  // minutes until full
};

// An active skill announced before its goddess reached the list.
struct GodPendingSkill {
  double guid = 0;
  int32_t actSkillId = 0;
};

// One score requirement of the goddess on show.
struct GodActiveNeed {
  uint32_t need = 0;
  std::string name;
};

// The one store of goddess state: the goddesses apart from the card collection, their energy, skills waiting
// for their goddess, the activation scores and the full-level condition, and the slots the goddess screens
// hand each other. Lives for the whole run; nothing here is cleared on a reconnect.
class GoddessModel : public platform::EventDispatcher, public IModenDispose {
 public:
  using CardPtr = std::shared_ptr<Card>;

  static constexpr int32_t Card_Inherit = 1;
  static constexpr int32_t Card_Battle = 2;

  static constexpr const char* UPDATE_GOD = "Update_God";
  static constexpr const char* UPDATE_STAR = "Update_Star";
  static constexpr const char* UPDATE_ENERGY = "Update_Energy";
  static constexpr const char* UPDATE_SKILL = "Update_Skill";
  static constexpr const char* UPDATE_ACTIVEINFO = "Update_ActiveInfo";
  static constexpr const char* UPDATE_GODPROPERTY = "Update_GodProperty";
  static constexpr const char* LOAD_SCREEN = "Load_Screen";
  static constexpr const char* UNLOAD_SCREEN = "Unload_Screen";
  static constexpr const char* GOD_UPLEVEL = "God_UpLevel";

  // Positions of the goddess cells on the energy ring, in ring order.
  static const std::vector<std::pair<int32_t, int32_t>> Energy_Goddess_Point;

  std::vector<CardPtr> godCardList;
  int32_t godDisparkNum = 8;
  int32_t godOpenLevel = 40;
  int32_t starOpenLevel = 42;
  std::vector<GodEnergy> energyArr;
  std::vector<GodPendingSkill> skillArr;
  std::vector<std::optional<uint32_t>> activeNeed;  // unset entries count as 0
  std::vector<GodActiveNeed> activeNeedInfo;
  int32_t godLock = 2;
  std::vector<uint32_t> godLockArr;
  std::vector<int32_t> critTimesArr;
  CardPtr seleCard;
  double itemNum = 0;
  CsvRowPtr coef2;
  CsvRowPtr coef3;
  CsvRowPtr GoddessInfo;
  std::shared_ptr<SingleSkill> nowSkill;

  CardPtr getGodCardByGuid(double guid) const;
  GodEnergy* getGodEnergyByGuid(double guid);
  const GodPendingSkill* getGodSkillByGuid(double guid) const;
  CardPtr getGodCardFlagsBattle() const;
  // Removes the goddess and gives the position she had; 0 (and nothing removed) when she is not listed.
  int32_t removeGodCardByGuid(double guid);
  // Activation score by index; unset or out of range is 0.
  uint32_t activeScore(size_t index) const;

  static std::vector<std::pair<int32_t, int32_t>> getSignsData(int32_t index);
  static std::string getMarkNameByQuality(int32_t quality);

  void dispose() override {}
};

}  // namespace game
