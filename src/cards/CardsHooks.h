#pragma once
#include <functional>
#include <optional>

#include "cards/HelpFriend.h"
#include "tables/csv/CsvRow.h"

namespace game {

// What the card side calls of the subsystems above it: the card growth screens' results, the equipment box
// and the help-battle friend. Each default works on its own; the owning subsystem fills its entries.
struct CardsHooks {
  static CardsHooks& instance();
  CardsHooks();

  template <class F, class... A>
  static void fire(const F& hook, A&&... args) {
    if (hook) hook(std::forward<A>(args)...);
  }

  // Card growth (CardStrengthCtrl, SkillSystemCtrl); the defaults write a log line.
  std::function<void()> showEvolutionSucceed;
  std::function<void(bool succ)> playEvolveEff;
  std::function<void(bool succ)> playChangeEff;
  std::function<void(bool succ)> breakThroughCardRushSuccess;
  std::function<void()> skillBeginUpAnimation;

  // EquipmentBoxCtrl.checkCardHasEquip: by default whether the card's worn list holds a piece.
  std::function<bool(double guid)> checkCardHasEquip;

  // FriendModel.helpFriend: the chosen help-battle friend; none until the friends feature fills it.
  std::function<std::optional<HelpFriend>()> helpFriend;

  // BattleSceneCtrl.requestReport: asks the battle router for a fight of a kind on a stage row ("barrier").
  std::function<void(CsvRowPtr stage, int kind)> requestReport;
};

}  // namespace game
