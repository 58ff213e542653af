#include "login/loginsdk/KarvexANESDK.h"

#include <algorithm>

#include "login/LoginHooks.h"
#include "login/LoginSettings.h"
#include "login/loginsdk/LoginSDKEvent.h"
#include "login/utils/NativeUtils.h"
#include "platform/core/Log.h"
#include "platform/ext/Extension.h"
#include "platform/io/HttpClient.h"
#include "shell/config/GameConfig.h"

namespace game {

using platform::HttpRequest;
using platform::ext::ExtValue;

namespace {
constexpr size_t kMaxReply = 64 * 1024;
}

KarvexANESDK::KarvexANESDK() : ChannelSDK(NAME) { setEventTag("KarvexANESDK event:"); }

KarvexANESDK::~KarvexANESDK() {
  for (auto& p : posts_) p->cancel();
}

std::string KarvexANESDK::token() const { return ctx_ ? ctx_->call("getToken").toString() : std::string(); }

bool KarvexANESDK::ensureStarted() {
  if (ctx_) return true;
  auto ctx = openContext(EXTENSION_ID, [this](const std::string& code, const std::string&) { onStatus(code); });
  if (!ctx) return false;
  ctx->callWith("initSDK", LoginSettings::gameId, NativeUtils::getbundleid());
  if (!ctx->lastError().empty()) {
    reportStartError(NAME, ctx->lastError(), true);
    return false;
  }
  ctx_ = ctx;
  listenInvoke([this](const std::string& url, const std::string& source) {
    if (ctx_) ctx_->callWith("handleOpenURL", url, source);
  });
  return true;
}

void KarvexANESDK::login() {
  authed_ = false;
  if (!ensureStarted()) return;
  raise(LoginSDKEvent::VIEW_CLOSED);
  ctx_->call("showLogin");
}

void KarvexANESDK::onStatus(const std::string& code) {
  if (code == "login") {
    raise(LoginSDKEvent::LOGINED);
    bool appStore = GameConfig::Platform == GameConfig::PLATFORM_APPSTORE;
    checkToken(appStore ? "token_apple.php" : "token.php", {{"sessionid", token(), true}}, {},
               [this](const TokenCheck::Reply& r) { userId_ = r.userid; });
  } else if (code == "viewclose") {
    raise(LoginSDKEvent::VIEW_CLOSED);
  } else if (code == "payok") {
    raise(LoginSDKEvent::PAY_RESULT_OK);
  }
}

void KarvexANESDK::userCenter() {
  if (ensureStarted()) ctx_->call("showUserCenter");
}

void KarvexANESDK::pay(const PayProduct& product) {
  if (GameConfig::Platform == GameConfig::PLATFORM_APPSTORE) {
    payIAP(product);
    return;
  }
  if (!ensureStarted() || !payAllowed()) return;
  auto user = static_cast<uint32_t>(std::clamp<int64_t>(toInt(userId_), 0, UINT32_MAX));
  auto& hooks = LoginHooks::instance();
  ctx_->callWith("pay", product.money, user, hooks.playerName ? hooks.playerName() : std::string(), serverId_ + 10000);
}

bool KarvexANESDK::initIAP() {
  if (iap_) return true;
  auto iap =
      openContext(IAP_ID, [this](const std::string& code, const std::string& level) { onIapStatus(code, level); });
  if (!iap) return false;
  ExtValue::List ids;
  for (const auto& p : LoginHooks::recharges())
    if (!p.productid.empty()) ids.emplace_back(p.productid);
  iap->call("initWithProductIDs", {ExtValue(std::move(ids))});
  iap_ = iap;
  return true;
}

void KarvexANESDK::loadProducts() {
  if (initIAP()) iap_->call("loadProducts");
}

void KarvexANESDK::checkVer() {
  if (initIAP()) iap_->callWith("checkVer", LoginSettings::appStoreId);
}

void KarvexANESDK::payIAP(const PayProduct& product) {
  if (initIAP()) iap_->callWith("buy", product.productid);
}

void KarvexANESDK::onIapStatus(const std::string& code, const std::string& level) {
  // The level of "buy_succ" is the receipt: only the code is logged.
  NativeUtils::log("IAP event:", code);
  if (code == "buy_succ") verifyIAP(level);
}

void KarvexANESDK::verifyIAP(const std::string& receipt) {
  if (initIAP()) iap_->callWith("showLoading", WAIT_TITLE);
  std::string url = LoginSettings::channelScriptHost + RECEIPT_SCRIPT;
  auto req =
      HttpRequest::postForm(url, {{"serverid", std::to_string(serverId_)}, {"account", userId_}, {"receipt", receipt}});
  req->setMaxBytes(kMaxReply);
  NativeUtils::log("verifyPayment,send:", url, serverId_, userId_);
  std::weak_ptr<bool> alive = guard();
  HttpRequest* raw = req.get();
  auto finish = [this, alive, raw](platform::Event& e) {
    if (alive.expired()) return;
    auto it = std::find_if(posts_.begin(), posts_.end(), [raw](auto& p) { return p.get() == raw; });
    if (it == posts_.end()) return;
    auto req = *it;
    posts_.erase(it);
    if (iap_) iap_->call("hideLoading");
    std::string why;
    bool confirmed = false;
    if (e.type() != HttpRequest::COMPLETE) {
      auto* text = e.dataAs<std::string>();
      why = text ? *text : e.type();
    } else if (auto form = TokenCheck::parseForm(req->text(), &why)) {
      std::string status;
      for (const auto& [k, v] : *form)
        if (k == "status") status = v;
      NativeUtils::log("verifyPayment,back:", "status=" + status);
      confirmed = status == "0";
      if (!confirmed) why = "status " + (status.empty() ? std::string("missing") : status);
    } else {
      NativeUtils::log("verifyPayment,back:", "unreadable");
    }
    if (confirmed) {
      raise(LoginSDKEvent::PAY_RESULT_OK);
      return;
    }
    platform::log::warn("receipt post not confirmed: {}", why);
    LoginHooks::showAlert(RECEIPT_FAILED);
    raise(LoginSDKEvent::PAYVIEW_CLOSED);
  };
  req->addEventListener(HttpRequest::COMPLETE, finish);
  req->addEventListener(HttpRequest::IO_ERROR, finish);
  req->addEventListener(HttpRequest::SECURITY_ERROR, finish);
  posts_.push_back(req);
  req->start();
}

}  // namespace game
