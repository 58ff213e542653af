/*
 * Starts the XY extension on demand from login(), userCenter() or pay(), and keeps the login data
 * its "login" status leads to. onStatus() copies id and token into members, announces the login
 * and then starts the token check, so the getters answer without asking the extension.
 */
#include "login/loginsdk/XYSDK.h"

#include <fmt/format.h>

#include "login/LoginSettings.h"
#include "login/loginsdk/LoginSDKEvent.h"
#include "login/utils/NativeUtils.h"
#include "platform/ext/Extension.h"

namespace game {

XYSDK::XYSDK() : ChannelSDK(NAME) { setEventTag("XYSDK event:"); }

bool XYSDK::ensureStarted() {
  if (ctx_) return true;
  auto ctx = openContext(EXTENSION_ID, [this](const std::string& code, const std::string&) { onStatus(code); });
  if (!ctx) return false;
  ctx->callWith("initSDK", LoginSettings::xy.appId, LoginSettings::xy.appKey);
  if (!ctx->lastError().empty()) {
    reportStartError(NAME, ctx->lastError(), true);
    return false;
  }
  // Set only after initSDK left no error, so a non-null ctx_ means a started SDK; after a failure
  // the next call tries again from the beginning.
  ctx_ = ctx;
  return true;
}

void XYSDK::login() {
  authed_ = false;
  if (ensureStarted()) ctx_->call("showLogin");
}

void XYSDK::onStatus(const std::string& code) {
  if (code == "login") {
    // The members are filled before LOGINED is raised, so a listener that reads them during the
    // event gets the new login.
    loggedIn_ = true;
    userId_ = ctx_->call("getUserID").toString();
    // The name keeps the store's id, whereas userId_ is replaced by the one from the token reply.
    userName_ = userId_;
    token_ = ctx_->call("getToken").toString();
    raise(LoginSDKEvent::LOGINED);
    checkToken(TOKEN_SCRIPT, {{"token", token_, true}, {"uid", userId_, false}}, {},
               [this](const TokenCheck::Reply& r) { userId_ = r.userid; });
  } else if (code == "loginOut") {
    loggedIn_ = false;
    authed_ = false;
    raise(LoginSDKEvent::LOGOUTED);
  } else if (code == "payFailed") {
    NativeUtils::log("XYSDK payFailed:>>>>>>>>>>>");
  } else if (code == "paysuccess") {
    NativeUtils::log("XYSDK paysuccess:>>>>>>>>>>>");
  }
}

void XYSDK::userCenter() {
  if (ensureStarted()) ctx_->call("showUserCenter");
}

void XYSDK::pay(const PayProduct& product) {
  if (!ensureStarted() || !payAllowed()) return;
  // The amount goes out as text with two decimals: money 6 becomes "6.00".
  ctx_->callWith("pay", fmt::format("{:.2f}", static_cast<double>(product.money)), std::to_string(serverId_),
                 newOrderId(serverId_, &userId_, 100000));
}

}  // namespace game
