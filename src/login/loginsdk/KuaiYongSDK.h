#pragma once
#include <functional>
#include <memory>
#include <string>

#include "login/loginsdk/ChannelSDK.h"
#include "login/loginsdk/KuaiYongWrapper.h"

namespace game {

// The KuaiYong store (platform 7) through its wrapper package: every login() runs the store's update check,
// whose end opens the login view. The pay signing key goes to the wrapper's pay view and nowhere else.
class KuaiYongSDK : public ChannelSDK {
 public:
  static constexpr const char* NAME = "KuaiYongSDK";
  static constexpr const char* TOKEN_SCRIPT = "token_kuaiyong.php";
  using ObtainWrapper = std::function<std::shared_ptr<KuaiYongWrapper>()>;

  explicit KuaiYongSDK(ObtainWrapper obtain = &KuaiYongWrapper::obtain);

  std::string userID() const override { return userId_; }
  std::string userName() const override { return userName_; }
  std::string token() const override { return token_; }
  bool isLogin() const override { return _isLogin; }

  void login() override;
  void userCenter() override;
  void pay(const PayProduct& product) override;

  // The public logged-in flag: set by the first login callback, never cleared.
  bool _isLogin = false;

 private:
  class Callbacks;
  void onToken(const std::string& token);
  void onLogout();

  ObtainWrapper obtain_;
  std::shared_ptr<KuaiYongWrapper> wrapper_;
  std::shared_ptr<KuaiYongWrapper::Delegate> delegate_;
  bool inited_ = false;
  std::string token_;
  std::string userId_;
  std::string userName_;
};

}  // namespace game
