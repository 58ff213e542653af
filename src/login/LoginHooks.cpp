/*
 * Fills the login side's hooks with defaults that forward to the session, the player record and
 * the shell, and offers static helpers that tolerate an empty hook. The constructor only stores
 * lambdas; each looks up its target when it is called, so creating the hooks does not create those
 * services. Callers use the shared instance, and a replaced hook takes effect from the next call
 * on.
 */
#include "login/LoginHooks.h"

#include "login/createrole/CreateRoleCtrl.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "session/SessionHooks.h"
#include "session/net/GameController.h"
#include "session/protocal/ProtocalCreateRoleInfo.h"
#include "session/protocal/ProtocalLoginState.h"
#include "session/records/PlayerCtrl.h"
#include "shell/startup/Global.h"

namespace game {

LoginHooks& LoginHooks::instance() { return platform::Singleton<LoginHooks>::getInstance(); }

LoginHooks::LoginHooks() {
  alert = [](const std::string& text, bool okOnly, std::function<void()> onOk, std::function<void()> onCancel) {
    AlertRequest a;
    a.text = text;
    // Type -1 asks for the dialog with OK alone, 0 for the one with OK and Cancel.
    a.type = okOnly ? -1 : 0;
    a.okFunction = std::move(onOk);
    a.cancelFunction = std::move(onCancel);
    SessionHooks::fire(SessionHooks::instance().alertShow, a);
  };
  toast = [](const std::string& text) {
    SessionHooks::fire(SessionHooks::instance().showMessage, text, 1, std::string("ffff00"));
  };
  debugLine = [](const std::string& text) { SessionHooks::fire(SessionHooks::instance().showMsg, text); };
  sendTimeSync = [] { ProtocalLoginState::getInstance().synchronizationTimer(); };
  sendLoginServer = [](const GameServerLogin& m) {
    // The values are passed by position, and many neighbours share a type: two swapped int32
    // values would still compile and reach the server in the wrong fields.
    ProtocalLoginState::getInstance().requestLoginServerWithServer(m.type, m.user, m.time, m.hash, m.pid, m.source,
                                                                   m.sid, m.regdate, m.non_kid, m.worldid,
                                                                   m.fromWorldId, m.serverId);
  };
  sendCreateRole = [](int32_t vocation, int32_t gender, int32_t camp, const std::string& name, int32_t inviterId) {
    ProtocalCreateRoleInfo::getInstance().sendCreate(vocation, gender, camp, name, inviterId);
  };
  sendCheckInviteId = [](int32_t inviterId) { ProtocalCreateRoleInfo::getInstance().sendCheckInviteId(inviterId); };
  ensureMessageConnection = [] { GameController::getInstance(); };
  openView = [](const std::string& screenId) {
    // Role creation is the one module opened here; another id is only logged.
    // CreateRoleCtrl::openView itself calls this hook, so calling it from here instead of
    // openModule would recurse without end.
    if (screenId == CreateRoleCtrl::MODULE_NAME)
      CreateRoleCtrl::getInstance().openModule();
    else
      platform::log::warn("login: no module {} to open", screenId);
  };
  // The name is optional in the player record; an unset one is given as empty text.
  playerName = [] { return PlayerCtrl::getInstance().playerData.Player_Name.value_or(""); };
  playerActorId = [] { return static_cast<int64_t>(PlayerCtrl::getInstance().playerData.Player_ActorId); };
  playerLevel = [] { return static_cast<int32_t>(PlayerCtrl::getInstance().playerData.Player_Level); };
  // Before the navigator exists the id is empty, so callers can ask at any time during start-up.
  activeScreen = [] { return Global::navigator ? Global::navigator->activeScreenID() : std::string(); };
  payOptions = [] { return defaultPayOptions(); };
}

void LoginHooks::showAlert(const std::string& text, bool okOnly, std::function<void()> onOk,
                           std::function<void()> onCancel) {
  auto& h = instance();
  // Without a hook the text goes to the log and neither callback runs, so whatever waits for OK or
  // Cancel does not go on.
  if (h.alert) {
    h.alert(text, okOnly, std::move(onOk), std::move(onCancel));
    return;
  }
  platform::log::warn("login: dialog without a dialog service: {}", text);
}

void LoginHooks::showToast(const std::string& text) {
  auto& h = instance();
  if (h.toast) {
    h.toast(text);
    return;
  }
  platform::log::info("login: notice: {}", text);
}

void LoginHooks::showDebug(const std::string& text) {
  auto& h = instance();
  // Empty text and an empty hook both end here silently, without the log line that showAlert and
  // showToast write.
  if (h.debugLine && !text.empty()) h.debugLine(text);
}

std::string LoginHooks::screenShown() {
  auto& h = instance();
  return h.activeScreen ? h.activeScreen() : std::string();
}

std::vector<PayProduct> LoginHooks::recharges() {
  auto& h = instance();
  // An empty hook still yields the built-in list, so an empty result can come only from a hook
  // that returns one.
  return h.payOptions ? h.payOptions() : defaultPayOptions();
}

std::vector<PayProduct> LoginHooks::defaultPayOptions() {
  std::vector<PayProduct> out;
  // Each price gives ten times as many coins, and both the product id and the title are made from
  // the coins: 6 gives 60, "diamond60" and "60钻石"; 618 gives 6180 and "diamond6180". Changing a
  // price or the factor therefore changes the product id too.
  for (int32_t money : {618, 518, 418, 208, 108, 50, 30, 12, 6}) {
    PayProduct p;
    p.money = money;
    p.coin = money * 10;
    p.productid = "diamond" + std::to_string(p.coin);
    p.title = std::to_string(p.coin) + "钻石";
    out.push_back(p);
  }
  return out;
}

}  // namespace game
