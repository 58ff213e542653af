/*
 * Runs the iTools login: the first login() opens and initialises the extension and then shows the
 * login view, later calls just show it. onStatus() turns the status codes into login events and,
 * on "login", sends the session id to the token check.
 */
#include "login/loginsdk/iToolsSDK.h"

#include "login/LoginSettings.h"
#include "login/loginsdk/LoginSDKEvent.h"
#include "platform/ext/Extension.h"

namespace game {

iToolsSDK::iToolsSDK() : ChannelSDK(NAME) {}

void iToolsSDK::login() {
  authed_ = false;
  if (ctx_) {
    ctx_->call("showLogin");
    return;
  }
  raise(LoginSDKEvent::INITING);
  raise(LoginSDKEvent::UPDATING);
  auto ctx = openContext(EXTENSION_ID, [this](const std::string& code, const std::string&) { onStatus(code); });
  if (!ctx) return;
  ctx->call("initSDK", {platform::ext::ExtValue(toInt(LoginSettings::itools.appId)),
                        platform::ext::ExtValue(LoginSettings::itools.appKey)});
  if (!ctx->lastError().empty()) {
    reportStartError(NAME, ctx->lastError(), false);
    return;
  }
  // Assigned only after a clean initSDK. Until then the getters answer empty, pay() and
  // userCenter() do nothing, and another login() repeats the entire start.
  ctx_ = ctx;
  ctx_->call("showLogin");
}

void iToolsSDK::onStatus(const std::string& code) {
  if (code == "login") {
    raise(LoginSDKEvent::LOGINED);
    // token() asks the extension for the current session id; it is marked secret while the app id
    // may appear in the log.
    checkToken(TOKEN_SCRIPT, {{"appid", LoginSettings::itools.appId, false}, {"sessionid", token(), true}}, {});
  } else if (code == "viewclose") {
    raise(LoginSDKEvent::VIEW_CLOSED);
  } else if (code == "payviewclose") {
    raise(LoginSDKEvent::PAYVIEW_CLOSED);
  } else if (code == "logout") {
    raise(LoginSDKEvent::LOGOUTED);
    // Away from the login screen a logout also brings up the restart dialog.
    if (!onLoginScreen()) restartDialog(LOGOUT_TEXT);
  }
}

void iToolsSDK::userCenter() {
  if (ctx_) ctx_->call("showUserCenter");
}

void iToolsSDK::pay(const PayProduct& product) {
  if (!ctx_ || !payAllowed()) return;
  ctx_->callWith("pay", product.money, newOrderId(serverId_, nullptr, 100000));
}

}  // namespace game
