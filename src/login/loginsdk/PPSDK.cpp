/*
 * Turns the wrapper's events into login events and a token check. The first login() creates and
 * configures the wrapper without showing a view; UpdateVerified calls login() again, and as
 * inited_ is then set, this second pass shows it. The token comes from the wrapper, but the user
 * id and name come from the check's reply and are filled later.
 */
#include "login/loginsdk/PPSDK.h"

#include "login/LoginSettings.h"
#include "login/loginsdk/LoginSDKEvent.h"

namespace game {

PPSDK::PPSDK(MakeWrapper make) : ChannelSDK(NAME), make_(std::move(make)) {}

void PPSDK::login() {
  authed_ = false;
  if (inited_) {
    raise(LoginSDKEvent::LOGINING);
    if (wrapper_) wrapper_->showLogin();
    return;
  }
  // Set before the wrapper is made, so UpdateVerified, or an impatient second call, takes the
  // short path above and does not build another wrapper.
  inited_ = true;
  raise(LoginSDKEvent::INITING);
  raise(LoginSDKEvent::UPDATING);
  wrapper_ = make_ ? make_() : nullptr;
  if (!wrapper_) return;
  PPWrapper::InitOptions o;
  o.appId = static_cast<int32_t>(toInt(LoginSettings::pp.appId));
  o.appKey = LoginSettings::pp.appKey;
  wrapper_->init(o);
  std::weak_ptr<bool> alive = guard();
  wrapper_->setListener([this, alive](PPWrapper::Event e, const std::string& text) {
    if (!alive.expired()) onWrapper(e, text);
  });
  // URLs the app is invoked with are handed to the wrapper.
  listenInvoke([this](const std::string& url, const std::string&) {
    if (wrapper_) wrapper_->alipayAndOpenUrl(url);
  });
}

void PPSDK::onWrapper(PPWrapper::Event event, const std::string& text) {
  switch (event) {
    case PPWrapper::Event::PageViewClosed:
    case PPWrapper::Event::WebViewClosed:
      raise(LoginSDKEvent::VIEW_CLOSED);
      break;
    case PPWrapper::Event::Login:
      token_ = text;
      raise(LoginSDKEvent::LOGINED);
      // The reply supplies the userId_ that pay() sends, so the ids are stored first and the
      // wrapper is asked for the security info after that.
      checkToken(TOKEN_SCRIPT, {{"type", "1", false}, {"key", token_, true}}, {}, [this](const TokenCheck::Reply& r) {
        userName_ = r.username;
        userId_ = r.userid;
        if (wrapper_) wrapper_->getUserInfoSecurity();
      });
      break;
    case PPWrapper::Event::LogOff:
      raise(LoginSDKEvent::LOGOUTED);
      // On the login screen the event alone is enough; in the game the session is lost, so a
      // restart is offered.
      if (!onLoginScreen()) restartDialog(LOGOUT_TEXT);
      break;
    case PPWrapper::Event::Pay:
      raise(LoginSDKEvent::PAYVIEW_CLOSED);
      break;
    case PPWrapper::Event::UpdateVerified:
      raise(LoginSDKEvent::UPDATED);
      login();
      break;
  }
}

void PPSDK::userCenter() {
  if (!isLogin()) {
    login();
    return;
  }
  // No null test is needed: isLogin() is true only with a wrapper present.
  wrapper_->showCenter();
}

void PPSDK::pay(const PayProduct& product) {
  if (!payAllowed() || !wrapper_) return;
  wrapper_->exchangeGoods(product.money, newOrderId(serverId_, nullptr, 100000), product.title, userId_, serverId_);
}

}  // namespace game
