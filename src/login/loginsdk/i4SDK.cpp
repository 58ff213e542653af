/*
 * Connects the i4 extension to the common login events. The first login() runs start(), which
 * opens and initialises the context; once ctx_ is set, login() asks for the login view. Status
 * codes come back through onStatus(), where "login" leads to the token check and most others are
 * passed on as events. No user data is cached here.
 */
#include "login/loginsdk/i4SDK.h"

#include "login/LoginSettings.h"
#include "login/loginsdk/LoginSDKEvent.h"
#include "login/utils/NativeUtils.h"
#include "platform/ext/Extension.h"

namespace game {

i4SDK::i4SDK() : ChannelSDK(NAME) {}

// Without a started context each getter answers with an empty text, which also makes isLogin()
// false.
std::string i4SDK::ask(const char* getter) const { return ctx_ ? ctx_->call(getter).toString() : std::string(); }

std::string i4SDK::userID() const { return ask("getUserID"); }
std::string i4SDK::userName() const { return ask("getUserName"); }
std::string i4SDK::token() const { return ask("getToken"); }
bool i4SDK::isLogin() const { return ctx_ && !token().empty(); }

void i4SDK::start() {
  raise(LoginSDKEvent::INITING);
  raise(LoginSDKEvent::UPDATING);
  auto ctx = openContext(EXTENSION_ID, [this](const std::string& code, const std::string&) { onStatus(code); });
  if (ctx) {
    ctx->call("initSDK", {platform::ext::ExtValue(toInt(LoginSettings::i4.appId)),
                          platform::ext::ExtValue(LoginSettings::i4.appKey)});
    // A failed start drops the context, so ctx_ stays null and the next login() runs start()
    // again.
    if (!ctx->lastError().empty()) {
      reportStartError(NAME, ctx->lastError(), false);
      ctx.reset();
    }
  }
  ctx_ = ctx;
  // Registered whether or not the start succeeded; the handler looks at ctx_ when a URL arrives
  // and drops the URL if there is no context.
  listenInvoke([this](const std::string& url, const std::string& source) {
    if (ctx_) ctx_->callWith("handleOpenURL", url, source);
  });
}

void i4SDK::login() {
  authed_ = false;
  if (!ctx_) {
    start();
    return;
  }
  ctx_->call("showLogin");
}

void i4SDK::onStatus(const std::string& code) {
  NativeUtils::log("i4SDK onStatus:", code);
  if (code == "login") {
    raise(LoginSDKEvent::LOGINED);
    // The token is read from the extension at this moment and marked secret, which keeps it out of
    // the logged URL.
    checkToken(TOKEN_SCRIPT, {{"token", token(), true}}, {true, false});
  } else if (code == "updated") {
    raise(LoginSDKEvent::UPDATED);
  } else if (code == "payok") {
    raise(LoginSDKEvent::PAY_RESULT_OK);
  } else if (code == "logout") {
    raise(LoginSDKEvent::LOGOUTED);
    // On the login screen the event is enough; elsewhere the player also gets the restart dialog.
    if (!onLoginScreen()) restartDialog(LOGOUT_TEXT);
  } else if (code == "viewclose") {
    raise(LoginSDKEvent::VIEW_CLOSED);
  } else if (code == "payviewclose") {
    raise(LoginSDKEvent::PAYVIEW_CLOSED);
  }
}

void i4SDK::userCenter() {
  if (ctx_) ctx_->call("showUserCenter");
}

void i4SDK::pay(const PayProduct& product) {
  if (!ctx_ || !payAllowed()) return;
  // Read once, so the order id and the payment are given the same user.
  std::string user = userID();
  std::string order = newOrderId(serverId_, &user, 10000);
  ctx_->callWith("pay", product.money, product.title, order, user, serverId_);
}

}  // namespace game
