#pragma once
// Stand-ins of the two store wrapper packages that PPSDK and KuaiYongSDK reach the store through. Each records
// its calls in order ("name(arg,arg)") and raises the wrapper's events or callbacks when a test cues them. The
// directly called store extensions need no class of their own: platform::ext::ScriptedExtension records their
// calls, answers their getters and emits their status codes.
#include <memory>
#include <string>
#include <vector>

#include "login/loginsdk/KuaiYongWrapper.h"
#include "login/loginsdk/PPWrapper.h"

namespace peer {

inline std::string joinArgs(const std::vector<std::string>& args) {
  std::string out;
  for (const auto& a : args) out += (out.empty() ? "" : ",") + a;
  return out;
}

class PPWrapperStandIn : public game::PPWrapper {
 public:
  std::vector<std::string> calls;
  InitOptions initOptions;
  std::string state = "0";  // the answer of loginState

  void emit(Event event, const std::string& text = {}) {
    if (listener_) listener_(event, text);
  }

  void init(const InitOptions& o) override {
    initOptions = o;
    calls.push_back("init");
  }
  void setListener(Listener listener) override { listener_ = std::move(listener); }
  void showLogin() override { calls.push_back("showLogin"); }
  void showCenter() override { calls.push_back("showCenter"); }
  void exchangeGoods(int32_t price, const std::string& billNo, const std::string& billTitle, const std::string& roleId,
                     int32_t zoneId) override {
    calls.push_back("exchangeGoods(" +
                    joinArgs({std::to_string(price), billNo, billTitle, roleId, std::to_string(zoneId)}) + ")");
  }
  std::string loginState() override { return state; }
  void getUserInfoSecurity() override { calls.push_back("getUserInfoSecurity"); }
  void alipayAndOpenUrl(const std::string& url) override { calls.push_back("alipayAndOpenUrl(" + url + ")"); }

 private:
  Listener listener_;
};

class KuaiYongWrapperStandIn : public game::KuaiYongWrapper {
 public:
  std::vector<std::string> calls;

  // The delegate the adapter set; nothing once the adapter is gone.
  std::shared_ptr<Delegate> delegate() const { return delegate_.lock(); }

  void setDelegate(std::weak_ptr<Delegate> d) override {
    delegate_ = std::move(d);
    calls.push_back("setDelegate");
  }
  void setLoginOption(const std::string& option) override { calls.push_back("setLoginOption(" + option + ")"); }
  void init() override { calls.push_back("init"); }
  void checkUpdate() override { calls.push_back("checkUpdate"); }
  void showUserView() override { calls.push_back("showUserView"); }
  void showUserSetView() override { calls.push_back("showUserSetView"); }
  void payView(const std::string& orderId, const std::string& amount, const std::string& appId,
               const std::string& gameServer, const std::string& title, const std::string& payKey,
               const std::string& userId) override {
    calls.push_back("payView(" + joinArgs({orderId, amount, appId, gameServer, title, payKey, userId}) + ")");
  }

 private:
  std::weak_ptr<Delegate> delegate_;
};

}  // namespace peer
