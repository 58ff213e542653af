/*
 * Drives the UC extension through a two-stage login. The first login() opens the context and sends
 * initSDK; the "InitSDK" callback then sets started_ and asks for the login itself, and later
 * calls go straight to that request. A successful "Login" callback fetches the session id and has
 * it checked on the server, whose reply supplies the user id.
 */
#include "login/loginsdk/UCForAndroidSDK.h"

#include "login/LoginHooks.h"
#include "login/LoginSettings.h"
#include "login/loginsdk/LoginSDKEvent.h"
#include "login/utils/NativeUtils.h"
#include "platform/codec/Json.h"
#include "platform/device/Device.h"
#include "platform/ext/Extension.h"

namespace game {

using platform::ext::ExtValue;

UCForAndroidSDK::UCForAndroidSDK() : ChannelSDK(NAME) {}

void UCForAndroidSDK::login() {
  if (started_) {
    ctx_->call("login", {ExtValue(false), ExtValue(""), ExtValue()});
    return;
  }
  if (!ctx_) {
    ctx_ =
        openContext(EXTENSION_ID, [this](const std::string& type, const std::string& code) { onCallback(type, code); });
    // With no context nothing is kept, so the next login() tries to open it again.
    if (!ctx_) return;
  }
  ctx_->callWith("setLogLevel", 2);
  ctx_->callWith("setOrientation", 1);
  ctx_->callWith("setLoginUISwitch", 1);
  // The result arrives later as the "InitSDK" event. If it is a failure, started_ stays false and
  // another login() repeats the set-up on the same context.
  ctx_->call("initSDK",
             {ExtValue(false), ExtValue(2), ExtValue(LoginSettings::ucGameId), ExtValue(LoginSettings::ucCpId),
              ExtValue(0), ExtValue(LoginSettings::zoneName), ExtValue(true), ExtValue(false)});
}

// Drops the flags only; sid_ and userId_ keep their last values until another login overwrites
// them.
void UCForAndroidSDK::endLogin() {
  loggedIn_ = false;
  authed_ = false;
}

void UCForAndroidSDK::onCallback(const std::string& type, const std::string& code) {
  if (type == "InitSDK") {
    if (code != "0") {
      restartDialog(std::string("SDK初始化失败") + "，请重新启动游戏");
      return;
    }
    started_ = true;
    ctx_->call("login", {ExtValue(false), ExtValue(""), ExtValue()});
  } else if (type == "Login") {
    if (code != "0") {
      raise(LoginSDKEvent::VIEW_CLOSED);
      return;
    }
    // The callback carries just a result code, so the session id has to be fetched before the
    // check can send it.
    sid_ = ctx_->call("getSid").toString();
    loggedIn_ = true;
    ctx_->call("createFloatButton");
    checkToken(
        TOKEN_SCRIPT, {{"sid", sid_, true}}, {true, true}, [this](const TokenCheck::Reply& r) { userId_ = r.userid; },
        [this](bool ok) {
          // The button is created at login but shown once the check succeeds.
          if (ok && ctx_) ctx_->callWith("showFloatButton", 0, 50);
        });
  } else if (type == "Logout") {
    restartDialog(LOGOUT_TEXT);
  } else if (type == "ExitSDK") {
    // Other result codes of the exit request leave the game running.
    if (code != "-702") return;
    ctx_->dispose();
    platform::device::Device::getInstance().exit();
  }
}

void UCForAndroidSDK::userCenter() {
  if (ctx_) ctx_->call("enterUserCenter");
}

void UCForAndroidSDK::pay(const PayProduct& product) {
  // started_ is set only from a callback of ctx_, so it also vouches for the context used below.
  if (!started_ || !payAllowed()) return;
  auto& h = LoginHooks::instance();
  // The hooks may be unset; the payment then carries "0" for actor and level and an empty name.
  std::string actor = std::to_string(h.playerActorId ? h.playerActorId() : 0);
  std::string name = h.playerName ? h.playerName() : std::string();
  std::string level = std::to_string(h.playerLevel ? h.playerLevel() : 0);
  ctx_->callWith("pay", true, product.money, 0, actor, name, level, std::to_string(serverid()));
}

void UCForAndroidSDK::setExtRoleData(const std::string& id, const std::string& roleName, int32_t roleLevel, int32_t) {
  if (!ctx_) return;
  platform::codec::Json data = {{"roleId", id},
                                {"roleName", roleName},
                                {"roleLevel", roleLevel},
                                {"zoneId", 3},
                                {"zoneName", LoginSettings::zoneName}};
  ctx_->callWith("submitExtendData", "loginGameRole", platform::codec::toJsonText(data));
}

}  // namespace game
