/*
 * Drives the store login as a chain of status codes. login() opens the context and calls "init";
 * the "NdInitFunction" answer asks for the login view, and "NdLoginFunction" starts the token
 * check. After that, a background status compares the store's current account with the one
 * recorded at login. started_ is set only by a successful init answer, so methods that test it may
 * use ctx_ without a null check.
 */
#include "login/loginsdk/NdForAndroidSDK.h"

#include "login/LoginHooks.h"
#include "login/LoginSettings.h"
#include "login/loginsdk/LoginSDKEvent.h"
#include "login/utils/NativeUtils.h"
#include "platform/core/App.h"
#include "platform/device/Device.h"
#include "platform/display/DisplayRuntime.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Stage.h"
#include "platform/ext/Extension.h"

namespace game {

using platform::device::Device;

NdForAndroidSDK::NdForAndroidSDK() : ChannelSDK(NAME) {}

// Asked from the store at each call and not cached, so it follows the current session; empty until
// the init answer has arrived.
std::string NdForAndroidSDK::token() const {
  return started_ && ctx_ ? ctx_->call("getSessionId").toString() : std::string();
}

void NdForAndroidSDK::login() {
  authed_ = false;
  // Later calls only ask for the login view again. The first one does not ask for it here, because
  // the view has to wait for the answer to "init".
  if (firstLoginDone_) {
    if (ctx_) ctx_->call("login");
    return;
  }
  firstLoginDone_ = true;
  ctx_ =
      openContext(EXTENSION_ID, [this](const std::string& code, const std::string& level) { onStatus(code, level); });
  std::weak_ptr<bool> alive = guard();
  if (auto* rt = platform::DisplayRuntime::current())
    rt->stage()->addEventListener(platform::KeyboardEvent::KEY_DOWN, [this, alive](platform::Event& e) {
      if (!alive.expired()) onKey(e);
    });
  Device::getInstance().addEventListener(Device::THROTTLE, [this, alive](platform::Event& e) {
    if (!alive.expired()) onThrottle(e);
  });
  // Tested after the listeners are added, so the exit timing in onThrottle() works even when the
  // extension did not open.
  if (!ctx_) return;
  ctx_->callWith("init", toInt(LoginSettings::ndAndroid.appId), LoginSettings::ndAndroid.appKey, 0);
  ctx_->callWith("setRestartWhenSwitchAccount", false);
}

void NdForAndroidSDK::onStatus(const std::string& code, const std::string& level) {
  NativeUtils::log("ND SDK onStatus:", code);
  if (code == "NdInitFunction") {
    if (level != "0") {
      restartDialog("初始化错误(" + level + ")，请重新启动游戏");
      return;
    }
    // Must precede checkToken(), whose session id comes from token(), which returns an empty
    // string while this flag is false.
    started_ = true;
    ctx_->call("registerListeners");
    ctx_->call("login");
  } else if (code == "NdLoginFunction") {
    if (level == "0") {
      ctx_->callWith("showToolBar", 1);
      raise(LoginSDKEvent::LOGINED);
      loginNumber_ = ctx_->call("getLoginUin").toString();
      loggedIn_ = ctx_->call("isLogined").asBool();
      checkToken(TOKEN_SCRIPT, {{"uin", loginNumber_, false}, {"sessionid", token(), true}}, {true, true});
    } else if (level == "-12") {
      raise(LoginSDKEvent::VIEW_CLOSED);
    } else {
      restartDialog("登录错误：" + level + "请重新启动游戏");
    }
  } else if (code == "NdSetOnPlatformBackgroundFunction") {
    // The account may have changed in the store's own pages, so both the login state and the
    // number are read again before they are compared.
    loggedIn_ = ctx_->call("isLogined").asBool();
    std::string current = ctx_->call("getLoginUin").toString();
    // On the login screen without a login there is nothing to compare, and only a player who was
    // authenticated gets the logout dialog.
    if (!onLoginScreen() || loggedIn_)
      loginOrChange(current);
    else if (authed_)
      restartDialog(LOGOUT_TEXT);
  } else if (code == "NdPauseFunction") {
    pauseShowing_ = false;
  } else if (code == "NdExitFunction") {
    exitApp();
  }
}

// Compares with the number recorded at login: if that was "1001" and the store now reports "1002",
// the switch dialog appears. A lost login is tested first, because the number has no use then.
void NdForAndroidSDK::loginOrChange(const std::string& current) {
  if (!loggedIn_) {
    restartDialog(LOGOUT_TEXT);
  } else if (current != loginNumber_) {
    restartDialog(SWITCH_TEXT);
  } else {
    authed_ = true;
  }
}

void NdForAndroidSDK::onKey(platform::Event& e) {
  auto* k = dynamic_cast<platform::KeyboardEvent*>(&e);
  if (!k || k->keyCode() != platform::Keyboard::BACK || !ctx_) return;
  // Stops the back key's default action, so that the store's exit page answers it; the app ends
  // later, on "NdExitFunction".
  k->preventDefault();
  ctx_->call("exitPage");
}

// Throttling alone does not mean the app left the foreground, so the store is asked. The exit is
// armed either way, but on return the pause page shows only if the app had really left.
void NdForAndroidSDK::onThrottle(platform::Event& e) {
  auto* state = e.dataAs<Device::Throttle>();
  if (!state) return;
  if (*state == Device::Throttle::Throttled) {
    if (ctx_ && !ctx_->call("isAppInForeground").asBool()) inForeground_ = false;
    armExit(EXIT_APP_TIME);
  } else if (*state == Device::Throttle::Resumed) {
    if (!inForeground_) {
      if (ctx_) ctx_->call("showPausePage");
      inForeground_ = true;
    }
    cancelExit();
  }
}

void NdForAndroidSDK::endLogin() {
  loggedIn_ = false;
  authed_ = false;
}

// The flag prevents a second pause page on top of the first; "NdPauseFunction" clears it.
void NdForAndroidSDK::showPause() {
  if (!started_ || pauseShowing_) return;
  ctx_->call("showPausePage");
  pauseShowing_ = true;
}

void NdForAndroidSDK::userCenter() {
  if (started_) ctx_->call("enterPlatform");
}

void NdForAndroidSDK::pay(const PayProduct& product) {
  if (!started_ || !payAllowed()) return;
  // Each call makes a fresh GUID as the order id, so two purchases of the same product stay
  // distinct.
  ctx_->callWith("payCoins", createGUID(), product.coin, std::to_string(serverId_));
}

}  // namespace game
