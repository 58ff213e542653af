/*
 * Starts the store extension once and then follows its status codes through login, failure and
 * closed views. ctx_ is stored only after "initSDK" has left no error, so a non-null ctx_ means a
 * started store, and the other methods test just that. isFirstLogin_ is set from the start until
 * the first failure or closed view.
 */
#include "login/loginsdk/NdSDK.h"

#include "login/LoginSettings.h"
#include "login/loginsdk/LoginSDKEvent.h"
#include "login/utils/NativeUtils.h"
#include "platform/ext/Extension.h"

namespace game {

NdSDK::NdSDK() : ChannelSDK(NAME) {}

void NdSDK::login() {
  authed_ = false;
  if (ctx_) {
    // While the first view is pending, "initResult" opens it, so a repeated login() must not ask
    // for another.
    if (!isFirstLogin_) ctx_->call("showLogin");
    return;
  }
  auto ctx = openContext(EXTENSION_ID, [this](const std::string& code, const std::string&) { onStatus(code); });
  if (!ctx) return;
  ctx->call("initSDK", {platform::ext::ExtValue(toInt(LoginSettings::nd.appId)),
                        platform::ext::ExtValue(LoginSettings::nd.appKey)});
  // Returning before ctx_ is stored lets the next login() open and initialise the extension again.
  if (!ctx->lastError().empty()) {
    reportStartError(NAME, ctx->lastError(), true);
    return;
  }
  ctx_ = ctx;
  isFirstLogin_ = true;
}

void NdSDK::endLogin() {
  loggedIn_ = false;
  authed_ = false;
}

void NdSDK::onStatus(const std::string& code) {
  NativeUtils::log("ND SDK onStatus:", code);
  if (code == "initResult") {
    ctx_->call("showLogin");
  } else if (code == "loginSuccess") {
    raise(LoginSDKEvent::LOGINED);
    std::string id = ctx_->call("getUserID").toString();
    // A first login has an empty userId_ and passes, as does the same account. On a switch the
    // early return keeps the old id and skips the token check for the new one.
    if (!userId_.empty() && id != userId_ && !onLoginScreen() && !isAuth()) {
      restartDialog(SWITCH_TEXT);
      endLogin();
      return;
    }
    loggedIn_ = true;
    userId_ = id;
    checkToken(TOKEN_SCRIPT, {{"uin", userId_, false}, {"sessionid", token(), true}}, {true, true});
  } else if (code == "loginFailure") {
    isFirstLogin_ = false;
    loggedIn_ = false;
    raise(LoginSDKEvent::VIEW_CLOSED);
  } else if (code == "viewclose") {
    isFirstLogin_ = false;
    raise(LoginSDKEvent::VIEW_CLOSED);
    // On the login screen a closed view is harmless, since the player can open it again; elsewhere
    // an unauthenticated player has no way on but the restart.
    if (!onLoginScreen() && !isAuth()) restartDialog(LOGOUT_TEXT);
  } else if (code == "pausepageClose") {
    isPausepageshow_ = false;
  }
}

void NdSDK::showPause() {
  // One pause page at a time: the flag is held until "pausepageClose" arrives.
  if (!ctx_ || isPausepageshow_) return;
  ctx_->call("pausepageshow");
  isPausepageshow_ = true;
}

void NdSDK::userCenter() {
  if (ctx_) ctx_->call("showUserCenter");
}

void NdSDK::pay(const PayProduct& product) {
  if (!ctx_ || !payAllowed()) return;
  ctx_->callWith("pay", product.coin, createGUID(), std::to_string(serverId_));
}

}  // namespace game
