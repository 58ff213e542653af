#pragma once
#include <memory>
#include <string>
#include <vector>

namespace game {

// The KuaiYong store's published wrapper package, as KuaiYongSDK uses it: one wrapper for the run, which calls
// back its delegate.
class KuaiYongWrapper {
 public:
  struct Delegate {
    virtual ~Delegate() = default;
    virtual void onLogin(const std::string& token) = 0;
    virtual void onQuickLogin(const std::string& token) = 0;
    virtual void onLogout(const std::string& text) = 0;
    virtual void onCancelUpdate() = 0;
    virtual void onClosePay() = 0;
    virtual void onUnionPayResult(const std::string& text) = 0;
    virtual void onGameLogin(const std::string&, const std::string&) {}
    virtual void onGameLoginSuccess() {}
    virtual void onCheckDealResult(const std::vector<std::string>&) {}
    virtual void onForgotPassword() {}
  };

  virtual ~KuaiYongWrapper() = default;
  // A weak delegate: callbacks after it is gone are dropped.
  virtual void setDelegate(std::weak_ptr<Delegate> delegate) = 0;
  virtual void setLoginOption(const std::string& option) = 0;
  virtual void init() = 0;
  virtual void checkUpdate() = 0;
  virtual void showUserView() = 0;
  virtual void showUserSetView() = 0;
  virtual void payView(const std::string& orderId, const std::string& amount, const std::string& appId,
                       const std::string& gameServer, const std::string& title, const std::string& payKey,
                       const std::string& userId) = 0;

  // The wrapper over the extension "com.kuaiyong.sdk"; nothing when the extension is missing.
  static std::shared_ptr<KuaiYongWrapper> obtain();
};

}  // namespace game
