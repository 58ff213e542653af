#pragma once
#include <any>
#include <cstdint>

#include "shell/modulebase/AModuleCtrl.h"

namespace game {

// The full war's controller: opens the main screen, the warrior board or the opponent lists by number, and runs
// the checks before an attack.
class FullWarCtrl : public AModuleCtrl {
 public:
  static constexpr const char* NAME = "FullWarCtrl";
  static constexpr int32_t FULLWAR_VIEW = 1;
  static constexpr int32_t WARRIORRANK_VIEW = 2;
  static constexpr int32_t WARENEMY_VIEW = 3;
  // The advice before the day's last chance comes only below this military rank.
  static constexpr int32_t ADVICE_RANK = 10;
  // The advice comes with exactly this many failures among the current opponents.
  static constexpr int32_t ADVICE_FAILURES = 4;
  static constexpr int32_t FIGHT_TITLE_TEXT = 1472;

  static FullWarCtrl& getInstance();
  FullWarCtrl();

  // 1, 2 or 3 choose the screen; anything else (no data included) keeps the one chosen last.
  void openView(std::any which = {}) override;
  // A touch on opponent cell `index`: bag, stamina, the index, the advice, then the fight's own checks.
  void challenge(int32_t index);
  // The failure advice when it is due: the dialog is open and true comes back.
  bool checklastKill();
  // The day's limit and the cooldown, then the fight of battle kind 8.
  void EnterBattle();
  // The "查看战报" of an opponent: battle kind 7 with its actor id, or its barrier id for an NPC.
  static void replay(int32_t actorId, int32_t barrieId);
  // The diamonds that one more attack costs at the current limit.
  static int32_t buyPrice();
  // The plus button: the price dialog, whose OK buys one attack (490).
  void buyAttack();
};

}  // namespace game
