#pragma once
#include <cstdint>

#include "shell/modulebase/AModuleCtrl.h"
#include "social/friend/FriendInfo.h"

namespace game {

class FriendModel;

// The help-battle list before a campaign fight ("HELPLIST_SCREEN"): the choice of a friend, the answer to it,
// and the start of the fight.
class HelpBattleFctrl : public AModuleCtrl {
 public:
  static constexpr const char* NAME = "HelpBattleFctrl";
  static constexpr int32_t REFUSED_TEXT = 1420;
  static constexpr int32_t TITLE_TEXT = 364;
  static constexpr int32_t OK_TEXT = 440;
  static constexpr int32_t CANCEL_TEXT = 437;

  static HelpBattleFctrl& getInstance();
  HelpBattleFctrl();

  FriendModel& getModen();
  // The choice of a friend (306 whose answer starts the fight); null sends the plain clear.
  void postIdAndAttack(const FriendInfoPtr& info);
  // The help-battle answer: a refusal shows the dialog, else the friend's card joins the formation and the
  // fight starts (a choice) or the formation screen opens (the plain clear).
  void onAssistResponse(int32_t result, bool isAttack);
  // "跳过": the fight without a new choice.
  void skip();
  // "布阵": the plain clear, whose answer opens the formation screen.
  void layout();

 private:
  void showRefusal();
  void joinFormation();
  FriendModel* model_ = nullptr;
};

}  // namespace game
