#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "login/loginsdk/ChannelSDK.h"

namespace platform {
class Event;
}

namespace game {

// The 91 store on Android (platform 10) over the extension "com.nd.ane.complatform". Besides the login road it
// takes the back key (the channel's exit page), shows the pause page on return from the background and ends the
// app after EXIT_APP_TIME in the background.
class NdForAndroidSDK : public ChannelSDK {
 public:
  static constexpr const char* NAME = "NdForAndroidSDK";
  static constexpr const char* EXTENSION_ID = "com.nd.ane.complatform";
  static constexpr const char* TOKEN_SCRIPT = "token_91.php";
  static constexpr int64_t EXIT_APP_TIME = 300000;

  NdForAndroidSDK();

  std::string userID() const override { return loginNumber_; }
  std::string userName() const override { return {}; }
  std::string token() const override;
  bool isLogin() const override { return started_ && loggedIn_; }

  void login() override;
  void userCenter() override;
  void pay(const PayProduct& product) override;
  void showPause() override;

 private:
  void onStatus(const std::string& code, const std::string& level);
  void loginOrChange(const std::string& current);
  void onKey(platform::Event& e);
  void onThrottle(platform::Event& e);
  void endLogin() override;

  std::shared_ptr<platform::ext::ExtensionContext> ctx_;
  bool started_ = false;
  bool firstLoginDone_ = false;
  bool loggedIn_ = false;
  std::string loginNumber_;
  bool pauseShowing_ = false;
  bool inForeground_ = true;
};

}  // namespace game
