#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "login/loginsdk/ILoginSDK.h"

namespace game {

// The twelve values of the game-server login (message 81), in wire order.
struct GameServerLogin {
  int32_t type = 0;
  std::string user;
  int32_t time = 0;
  std::string hash;
  int32_t pid = 0;
  std::string source;
  std::string sid;
  int32_t regdate = 0;
  int32_t non_kid = 0;
  int32_t worldid = 0;
  int32_t fromWorldId = 0;
  int32_t serverId = 0;
};

// What the login side calls of its neighbours: the session's senders and player record, the modal dialog and
// the notices of the UI kit, the overlay's debug list and the module protocol of the shell. The defaults call
// the session (whose own hooks carry the dialog and notices until the UI kit is wired); tests replace hooks to
// watch the calls. An empty hook logs the call and does nothing else.
struct LoginHooks {
  static LoginHooks& instance();
  LoginHooks();

  // Alert.show: okOnly shows one "确定" button; otherwise OK and Cancel. Each button closes the dialog first.
  std::function<void(const std::string& text, bool okOnly, std::function<void()> onOk, std::function<void()> onCancel)>
      alert;
  // MessageCtrl.showMessage with type 1: a short notice in the centre.
  std::function<void(const std::string& text)> toast;
  // frontViews.showMsg: a line of the test mode's debug list.
  std::function<void(const std::string& text)> debugLine;

  // ProtocalLoginState.synchronizationTimer: message 86.
  std::function<void()> sendTimeSync;
  // ProtocalLoginState.requestLoginServerWithServer: message 81.
  std::function<void(const GameServerLogin&)> sendLoginServer;
  // ProtocalCreateRoleInfo.sendCreate: message 82.
  std::function<void(int32_t vocation, int32_t gender, int32_t camp, const std::string& name, int32_t inviterId)>
      sendCreateRole;
  // ProtocalCreateRoleInfo.sendCheckInviteId: message 87.
  std::function<void(int32_t inviterId)> sendCheckInviteId;
  // GameController.getInstance(): makes the message connection (and starts dispatch) when it is missing.
  std::function<void()> ensureMessageConnection;
  // AModuleCtrl.openView of a module of this subsystem, by screen id (by default the shell's module open).
  std::function<void(const std::string& screenId)> openView;
  // PlayerCtrl.getInstance().playerData.Player_Name.
  std::function<std::string()> playerName;
  // Player_ActorId, Player_Level and Player_Money of the player record.
  std::function<int64_t()> playerActorId;
  std::function<int32_t()> playerLevel;
  // Global.navigator.activeScreenID: the id of the screen on show ("LOGIN_SCREEN" ...), empty before the first.
  std::function<std::string()> activeScreen;
  // PayCtrl.PAY_OPTIONS: the recharge options in their order. The default is the nine options of the build.
  std::function<std::vector<PayProduct>()> payOptions;

  // Helpers that fall back to a log line when the hook is empty.
  static void showAlert(const std::string& text, bool okOnly = true, std::function<void()> onOk = {},
                        std::function<void()> onCancel = {});
  static void showToast(const std::string& text);
  static void showDebug(const std::string& text);
  static std::string screenShown();
  static std::vector<PayProduct> recharges();
  // The nine recharge options of the build, dearest first.
  static std::vector<PayProduct> defaultPayOptions();
};

}  // namespace game
