#pragma once
#include <memory>
#include <string>

#include "login/loginsdk/ChannelSDK.h"

namespace game {

// The XY store (platform 8) over the extension "com.karvex.xy": user id and token are kept from the login
// report; a logout clears the login and raises "logouted" without a dialog.
class XYSDK : public ChannelSDK {
 public:
  static constexpr const char* NAME = "XYSDK";
  static constexpr const char* EXTENSION_ID = "com.karvex.xy";
  static constexpr const char* TOKEN_SCRIPT = "token_XY.php";

  XYSDK();

  std::string userID() const override { return userId_; }
  std::string userName() const override { return userName_; }
  std::string token() const override { return token_; }
  bool isLogin() const override { return loggedIn_; }

  void login() override;
  void userCenter() override;
  void pay(const PayProduct& product) override;

 private:
  bool ensureStarted();
  void onStatus(const std::string& code);

  std::shared_ptr<platform::ext::ExtensionContext> ctx_;
  std::string userId_;
  std::string userName_;
  std::string token_;
  bool loggedIn_ = false;
};

}  // namespace game
