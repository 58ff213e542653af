#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <string>

#include "shell/modulebase/AModuleCtrl.h"

namespace game {

class FriendModel;

// The friends module's controller and the one entry of every friend and help-battle request: each wrapper
// calls the sender of the same name; accepting an application first checks the friend maximum.
class FriendCtrl : public AModuleCtrl {
 public:
  static constexpr const char* NAME = "FriendCtrl";
  static constexpr int32_t BATCH_SENT_TEXT = 622;

  static FriendCtrl& getInstance();
  FriendCtrl();

  FriendModel& getModen();
  // Opens the friends screen, then asks for the recommendations.
  void openView(std::any data = {}) override;
  // While the screen is shown, each list event of the model redraws its selected tab.
  void addEvent() override;
  void removeEvent() override;

  void requestFindFriend(int32_t actorId = 0, const std::string& actorName = "");
  void requestAddFriend(int32_t actorId);
  void fightFriend(int32_t actorId);
  // Refused locally with a toast while the friend list is full.
  void agreeAddFriend(int32_t actorId);
  void refuseAddFriend(int32_t actorId);
  void removeFriend(int32_t actorId);
  void sendStamina(int32_t actorId);
  void acceptStamina(int32_t actorId);
  // 387 for every friend not sent to yet; a toast when at least one went.
  void batchSendStamina();
  // 394 for the recorded selection; nothing without one.
  void requestUseAssist();
  void requestChangeAssistPos(int32_t actorId, int32_t pos, bool isOpen = false);
  void requestChangeAssistPosAndAttack(int32_t actorId, int32_t pos, bool isAttack = true);
  void requestRecommendFriend();
  // The open friends screen's list position goes to logV; the screen hands its reader in when it is built.
  void saveLogV();
  std::function<double()> listPosition;

  bool listIsMove = false;

 private:
  void onListChange(platform::Event&);
  bool listening_ = false;

 public:
  double logV = 0;
};

}  // namespace game
