/*
 * Serves feature models by two routes. The item bag is built and owned here through slotOf, while
 * the other getters look up the factory that was registered with provide under the model type's
 * key. Provided objects are held as shared_ptr<void>, which keeps the right deleter and lets this
 * code handle model types that are merely declared.
 */
#include "session/models/ModenManager.h"

#include <stdexcept>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "session/models/ItemPartModen.h"

namespace game {

namespace {
// Needs the complete type, unlike the provided route. The slot keeps ownership and callers get a
// reference to its object.
template <class T>
T& slotOf(std::unique_ptr<T>& slot) {
  if (!slot) slot = std::make_unique<T>();
  return *slot;
}
}  // namespace

ModenManager& ModenManager::getInstance() { return platform::Singleton<ModenManager>::getInstance(); }
ModenManager::ModenManager() = default;
// Defaulted here and not in the header, because destroying the unique_ptr needs the full
// ItemPartModen, which the header just forward-declares.
ModenManager::~ModenManager() = default;

// The lookup goes by key alone; name appears just in the log line and the exception text.
void* ModenManager::providedModel(const void* key, const char* name) {
  auto it = provided_.find(key);
  // An entry without a usable factory counts as no provider too.
  if (it == provided_.end() || !it->second.factory) {
    platform::log::error("model {} asked for, but no feature provides it", name);
    throw std::logic_error(std::string("no provider of ") + name);
  }
  // If the factory throws, the slot stays empty and the next request tries again. The factory has
  // to return an object, since provided dereferences the result.
  if (!it->second.object) it->second.object = it->second.factory();
  // Runs on the creating request as well, right after the factory. It must not ask for its own
  // model, as the nested request would run it again without end.
  if (it->second.everyRequest) it->second.everyRequest(it->second.object.get());
  return it->second.object.get();
}

// The template argument selects the key, and the cast in provided relies on provide having stored
// that same type under it.
CardPartModen& ModenManager::initCardPartModel() { return provided<CardPartModen>("CardPartModen"); }
CardLayoutModel& ModenManager::initCardLayoutModel() { return provided<CardLayoutModel>("CardLayoutModel"); }
BattleSceneModel& ModenManager::initBattleSceneModel() { return provided<BattleSceneModel>("BattleSceneModel"); }
BarrierModel& ModenManager::initBarrierModel() { return provided<BarrierModel>("BarrierModel"); }
TowerModel& ModenManager::initTowerModel() { return provided<TowerModel>("TowerModel"); }
CardSkillModel& ModenManager::initCardSkillModel() { return provided<CardSkillModel>("CardSkillModel"); }
BankModel& ModenManager::initBankModel() { return provided<BankModel>("BankModel"); }
EquipmentModel& ModenManager::initEquipmentModel() { return provided<EquipmentModel>("EquipmentModel"); }
// Needs no provider, so it works before any wiring; a factory given to provide for this type would
// not be used.
ItemPartModen& ModenManager::initItemPartModen() { return slotOf(itemPartModen_); }
ArenaModel& ModenManager::initArenaModel() { return provided<ArenaModel>("ArenaModel"); }

RankModel& ModenManager::initRankModel() { return provided<RankModel>("RankModel"); }
BurnBossModel& ModenManager::initBurnBossModel() { return provided<BurnBossModel>("BurnBossModel"); }
FullWarModel& ModenManager::initFullWarModel() { return provided<FullWarModel>("FullWarModel"); }
FriendModel& ModenManager::initFriendModel() { return provided<FriendModel>("FriendModel"); }
MailModel& ModenManager::initMailModel() { return provided<MailModel>("MailModel"); }
ColorfulModel& ModenManager::initColorfulModel() { return provided<ColorfulModel>("ColorfulModel"); }
FirstPayModel& ModenManager::initFirstPayModel() { return provided<FirstPayModel>("FirstPayModel"); }
LimitationModel& ModenManager::initLimitationModel() { return provided<LimitationModel>("LimitationModel"); }
GoddessModel& ModenManager::initGoddessModel() { return provided<GoddessModel>("GoddessModel"); }
AchieveModel& ModenManager::initAchieveModel() { return provided<AchieveModel>("AchieveModel"); }
ActiviModel& ModenManager::initActiviModel() { return provided<ActiviModel>("ActiviModel"); }
ActivityModel& ModenManager::initActivityModel() { return provided<ActivityModel>("ActivityModel"); }
BlessTreesModel& ModenManager::initBlessTreesModel() { return provided<BlessTreesModel>("BlessTreesModel"); }
GoldenEggModel& ModenManager::initGoldenEggModel() { return provided<GoldenEggModel>("GoldenEggModel"); }

}  // namespace game
