#include "login/loginsdk/KuaiYongSDK.h"

#include <fmt/format.h>

#include "login/LoginSettings.h"
#include "login/loginsdk/LoginSDKEvent.h"
#include "platform/core/Log.h"

namespace game {

class KuaiYongSDK::Callbacks : public KuaiYongWrapper::Delegate {
 public:
  explicit Callbacks(KuaiYongSDK& sdk) : sdk_(sdk) {}
  void onLogin(const std::string& token) override { sdk_.onToken(token); }
  void onQuickLogin(const std::string& token) override { sdk_.onToken(token); }
  void onLogout(const std::string&) override { sdk_.onLogout(); }
  void onCancelUpdate() override {
    if (sdk_.wrapper_) sdk_.wrapper_->showUserView();
  }
  void onClosePay() override { sdk_.raise(LoginSDKEvent::VIEW_CLOSED); }
  void onUnionPayResult(const std::string&) override { sdk_.raise(LoginSDKEvent::VIEW_CLOSED); }

 private:
  KuaiYongSDK& sdk_;
};

KuaiYongSDK::KuaiYongSDK(ObtainWrapper obtain)
    : ChannelSDK(NAME), obtain_(std::move(obtain)), delegate_(std::make_shared<Callbacks>(*this)) {}

void KuaiYongSDK::login() {
  authed_ = false;
  if (!inited_) {
    wrapper_ = obtain_ ? obtain_() : nullptr;
    if (!wrapper_) {
      platform::log::warn("KuaiYongSDK: no wrapper, no login");
      return;
    }
    inited_ = true;
    wrapper_->setDelegate(delegate_);
    wrapper_->setLoginOption("1");
    wrapper_->init();
  }
  raise(LoginSDKEvent::LOGINING);
  wrapper_->checkUpdate();
}

void KuaiYongSDK::onToken(const std::string& token) {
  _isLogin = true;
  token_ = token;
  checkToken(TOKEN_SCRIPT, {{"tokenKey", token_, true}}, {}, [this](const TokenCheck::Reply& r) {
    userName_ = r.username;
    userId_ = r.userid;
  });
  raise(LoginSDKEvent::LOGINED);
}

void KuaiYongSDK::onLogout() {
  if (!onLoginScreen()) restartDialog(LOGOUT_TEXT);
}

void KuaiYongSDK::userCenter() {
  if (!isLogin()) {
    login();
    return;
  }
  if (wrapper_) wrapper_->showUserSetView();
}

void KuaiYongSDK::pay(const PayProduct& product) {
  if (!payAllowed() || !wrapper_) return;
  wrapper_->payView(newOrderId(serverId_, nullptr, 100000), fmt::format("{:.2f}", static_cast<double>(product.money)),
                    LoginSettings::kuaiyong.appId, "", product.title, LoginSettings::kuaiyong.appKey, userId_);
}

}  // namespace game
