#pragma once
#include <memory>
#include <string>

#include "login/loginsdk/ChannelSDK.h"

namespace game {

// The HaiMa store (platform 3) over the extension "com.karvex.haima": every login() opens the login view; the
// token check sends the user id alone. HaiMa has no logout reaction and never ends the app.
class HaiMaSDK : public ChannelSDK {
 public:
  static constexpr const char* NAME = "HaiMaSDK";
  static constexpr const char* EXTENSION_ID = "com.karvex.haima";
  static constexpr const char* TOKEN_SCRIPT = "token_seahorse.php";

  HaiMaSDK();

  std::string userID() const override { return userId_; }
  std::string userName() const override { return userName_; }
  std::string token() const override { return {}; }
  bool isLogin() const override { return !userId_.empty(); }

  void login() override;
  void userCenter() override;
  void pay(const PayProduct& product) override;

 private:
  bool ensureStarted();
  void onStatus(const std::string& code);

  std::shared_ptr<platform::ext::ExtensionContext> ctx_;
  std::string userId_;
  std::string userName_;
};

}  // namespace game
