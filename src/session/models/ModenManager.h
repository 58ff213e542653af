#pragma once
#include <functional>
#include <map>
#include <memory>

namespace game {

class CardPartModen;
class CardLayoutModel;
class BattleSceneModel;
class BarrierModel;
class TowerModel;
class CardSkillModel;
class BankModel;
class EquipmentModel;
class ItemPartModen;
class ArenaModel;
class RankModel;
class BurnBossModel;
class FullWarModel;
class FriendModel;
class MailModel;
class ColorfulModel;
class FirstPayModel;
class LimitationModel;
class GoddessModel;
class AchieveModel;
class ActiviModel;
class ActivityModel;
class BlessTreesModel;
class GoldenEggModel;

// The registry of feature models: each getter creates its model on the first request and returns that same
// object for the rest of the run, to every feature that asks.
class ModenManager {
 public:
  static ModenManager& getInstance();
  ModenManager();
  ~ModenManager();

  // Makes initX() of a model whose stand-in left the session answer with the feature's model: the factory runs
  // on the first request and that object serves the rest of the run. Wiring provides before the first request.
  // everyRequest, when given, runs on the model at each request (the arena model fills itself that way).
  template <class Model>
  void provide(std::function<std::unique_ptr<Model>()> factory, std::function<void(Model&)> everyRequest = {}) {
    Provided& slot = provided_[keyOf<Model>()];
    if (slot.object) return;  // the run's object is made already and stays
    slot.factory = [factory = std::move(factory)]() -> std::shared_ptr<void> {
      return std::shared_ptr<Model>(factory());
    };
    if (everyRequest) slot.everyRequest = [f = std::move(everyRequest)](void* m) { f(*static_cast<Model*>(m)); };
  }

  CardPartModen& initCardPartModel();
  CardLayoutModel& initCardLayoutModel();
  BattleSceneModel& initBattleSceneModel();
  BarrierModel& initBarrierModel();
  TowerModel& initTowerModel();
  CardSkillModel& initCardSkillModel();
  BankModel& initBankModel();
  EquipmentModel& initEquipmentModel();
  ItemPartModen& initItemPartModen();
  ArenaModel& initArenaModel();
  RankModel& initRankModel();
  BurnBossModel& initBurnBossModel();
  FullWarModel& initFullWarModel();
  FriendModel& initFriendModel();
  MailModel& initMailModel();
  ColorfulModel& initColorfulModel();
  FirstPayModel& initFirstPayModel();
  LimitationModel& initLimitationModel();
  GoddessModel& initGoddessModel();
  AchieveModel& initAchieveModel();
  ActiviModel& initActiviModel();
  ActivityModel& initActivityModel();
  BlessTreesModel& initBlessTreesModel();
  GoldenEggModel& initGoldenEggModel();

 private:
  struct Provided {
    std::function<std::shared_ptr<void>()> factory;
    std::function<void(void*)> everyRequest;
    std::shared_ptr<void> object;
  };
  // One key per model type; works for types the session only declares.
  template <class Model>
  static const void* keyOf() {
    static const char key = 0;
    return &key;
  }
  // The provided model of the key, made on the first request; a missing provider is a wiring fault (an error
  // line, then std::logic_error).
  void* providedModel(const void* key, const char* name);
  template <class Model>
  Model& provided(const char* name) {
    return *static_cast<Model*>(providedModel(keyOf<Model>(), name));
  }

  std::map<const void*, Provided> provided_;
  std::unique_ptr<ItemPartModen> itemPartModen_;
};

}  // namespace game
