#pragma once
#include <memory>
#include <string>

#include "login/loginsdk/ChannelSDK.h"
#include "platform/ext/Extension.h"

namespace game {

// The 91 store on iOS (platform 9) over the extension "com.karvex.nd". The first login view waits for the SDK's
// "initResult"; a login of another account, or a closed store view, away from the login screen while not
// authenticated ends in the restart dialog. The pause page shows when the app returns to the foreground.
class NdSDK : public ChannelSDK {
 public:
  static constexpr const char* NAME = "NdSDK";
  static constexpr const char* EXTENSION_ID = "com.karvex.nd";
  static constexpr const char* TOKEN_SCRIPT = "token_91.php";

  NdSDK();

  std::string userID() const override { return userId_; }
  std::string userName() const override { return {}; }
  std::string token() const override { return ctx_ ? ctx_->call("getToken").toString() : std::string(); }
  bool isLogin() const override { return ctx_ && loggedIn_; }

  void login() override;
  void userCenter() override;
  void pay(const PayProduct& product) override;
  void showPause() override;

  bool isFirstLogin() const { return isFirstLogin_; }
  bool isPausepageshow() const { return isPausepageshow_; }

 private:
  void onStatus(const std::string& code);
  void endLogin() override;

  std::shared_ptr<platform::ext::ExtensionContext> ctx_;
  std::string userId_;
  bool loggedIn_ = false;
  bool isFirstLogin_ = false;
  bool isPausepageshow_ = false;
};

}  // namespace game
