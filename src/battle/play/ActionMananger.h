#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace game {

class BattleActionInfo;
class BattleSceneCtrlBase;
class IActiveObject;

// Turns the action records of the report being played into what the player sees, one skill step at a time:
// the caster walks out and casts, at the struck moment the step's results apply (deaths, drops, buffs, bout,
// fury, HP numbers and words, one shake on a critical), the caster walks back and the loop steps on.
// Figures are reached by position at each moment, so a callback arriving after its figure has gone acts on
// nothing; a callback of a step that is no longer the current one is dropped.
class ActionMananger {
 public:
  using ActionPtr = std::shared_ptr<BattleActionInfo>;

  // One step at its struck moment, as the replay traces it.
  struct StruckStep {
    int32_t caster = -1;
    int32_t skill = 0;
    std::vector<int32_t> targets;
    std::vector<ActionPtr> results;
    // By position, one row of word-picture parts per record (see wordParts).
    std::map<int32_t, std::vector<std::vector<std::string>>> words;
    bool shake = false;
  };

  static ActionMananger& getInstance();
  ActionMananger();
  ~ActionMananger();

  // The kind controller whose figures and loop are used; a new binding drops the callbacks of earlier steps.
  void setSceneCtrl(BattleSceneCtrlBase* ctrl);
  BattleSceneCtrlBase* sceneCtrl() const { return ctrl_; }
  void runAction(const ActionPtr& actionInfo);

  // The parts of one record's word picture, left to right: word picture names ("Word_ShanBi" ...), minus
  // pictures and digits as "<digit texture prefix>:<absolute value>". Empty for a record that shows nothing.
  static std::vector<std::string> wordParts(const BattleActionInfo& info);
  // The word picture of a record: its parts side by side from x = 10, not touchable.
  static platform::DisplayObjectPtr getWordEffectTarget(const BattleActionInfo& info);

  // Called at each step's struck moment (the replay's trace); may be empty.
  std::function<void(const StruckStep&)> onStruck;

 private:
  struct Step;
  void actionSkill();
  void approach(uint64_t serial);
  void cast(uint64_t serial, bool inPlace);
  void structCallback(uint64_t serial, bool withTargets);
  void completeCallback(uint64_t serial);
  void playWordArrEffect(int32_t pos, const std::vector<ActionPtr>& list, StruckStep& trace);
  // The controller while the step of serial is still the current one, else null.
  BattleSceneCtrlBase* live(uint64_t serial) const;
  IActiveObject* figure(int32_t pos) const;

  BattleSceneCtrlBase* ctrl_ = nullptr;
  uint64_t serial_ = 0;
  std::unique_ptr<Step> step_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game
