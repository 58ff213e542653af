/*
 * Connects the store extension to the shared channel login. The extension is opened on first use,
 * its status codes return through onStatus, and a "login" code starts the token check. Login, user
 * centre and payment all pass through ensureStarted first.
 */
#include "login/loginsdk/HaiMaSDK.h"

#include "login/LoginSettings.h"
#include "login/loginsdk/LoginSDKEvent.h"
#include "platform/ext/Extension.h"

namespace game {

HaiMaSDK::HaiMaSDK() : ChannelSDK(NAME) { setEventTag("HaiMaSDK event:"); }

bool HaiMaSDK::ensureStarted() {
  if (ctx_) return true;
  auto ctx = openContext(EXTENSION_ID, [this](const std::string& code, const std::string&) { onStatus(code); });
  if (!ctx) return false;
  ctx->callWith("initSDK", LoginSettings::haima.appId, LoginSettings::haima.appKey);
  // ctx_ is still empty here, so after a failed start the next call tries again from the
  // beginning.
  if (!ctx->lastError().empty()) {
    reportStartError(NAME, ctx->lastError(), true);
    return false;
  }
  // The update check's answer is not read.
  ctx->callWith("checkUpdate", uint32_t{1}, uint32_t{1});
  ctx_ = ctx;
  listenInvoke([this](const std::string& url, const std::string& source) {
    if (ctx_) ctx_->callWith("handleOpenURL", url, source);
  });
  return true;
}

void HaiMaSDK::login() {
  // Cleared before the start attempt, so a failed start also leaves the player unauthenticated.
  authed_ = false;
  if (!ensureStarted()) return;
  raise(LoginSDKEvent::LOGINING);
  ctx_->call("showLogin");
}

void HaiMaSDK::onStatus(const std::string& code) {
  if (code == "login") {
    userId_ = ctx_ ? ctx_->call("getUserID").toString() : std::string();
    userName_ = userId_;
    raise(LoginSDKEvent::LOGINED);
    // On success the reply's userid replaces the store's, and pay() then uses it.
    checkToken(TOKEN_SCRIPT, {{"userid", userId_, false}}, {},
               [this](const TokenCheck::Reply& r) { userId_ = r.userid; });
  } else if (code == "viewclose") {
    raise(LoginSDKEvent::VIEW_CLOSED);
  } else if (code == "payviewclose") {
    raise(LoginSDKEvent::PAYVIEW_CLOSED);
  }
}

// Opens the same view as login() but keeps authed_ and raises no LOGINING.
void HaiMaSDK::userCenter() {
  if (ensureStarted()) ctx_->call("showLogin");
}

void HaiMaSDK::pay(const PayProduct& product) {
  if (!ensureStarted() || !payAllowed()) return;
  // The order id ends in a number from 0 to 99999; the last argument is, for example, "7_u1".
  ctx_->callWith("pay", product.money, newOrderId(serverId_, &userId_, 100000),
                 std::to_string(serverId_) + "_" + userId_);
}

}  // namespace game
