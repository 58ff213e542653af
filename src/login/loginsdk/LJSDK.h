#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "login/loginsdk/ChannelSDK.h"

namespace game {

// The aggregate LJ channel (platform 11) over the extension "com.ane.ljsdk": its login sets the build's source,
// sid and pid from the channel's settings; payments go in fen with the login's ids; role data goes to the
// channel; five minutes in the background end the app. A success lasts until the app ends.
class LJSDK : public ChannelSDK {
 public:
  static constexpr const char* NAME = "LJSDK";
  static constexpr const char* EXTENSION_ID = "com.ane.ljsdk";
  static constexpr const char* TOKEN_SCRIPT = "token_lengjing.php";
  static constexpr const char* PAY_NOTIFY_SCRIPT = "buygold_lengjing.php";
  static constexpr int64_t EXIT_APP_TIME = 300000;

  LJSDK();

  std::string userID() const override { return userId_; }
  std::string userName() const override { return {}; }
  std::string token() const override { return token_; }
  bool isLogin() const override { return loggedIn_; }
  bool isAuth() const override { return authed_; }
  int32_t serverid() const override { return loginServerId(); }

  void login() override;
  void userCenter() override {}
  void pay(const PayProduct& product) override;
  void setExtRoleData(const std::string& id, const std::string& roleName, int32_t roleLevel, int32_t balance) override;

 protected:
  bool logsZeroPid() const override { return false; }
  void beforeLoginServer() override;

 private:
  void onStatus(const std::string& code, const std::string& level);
  void onLoginSuccess(const std::string& record);
  void onActive(bool active);
  void endLogin() override;

  std::shared_ptr<platform::ext::ExtensionContext> ctx_;
  bool inited_ = false;
  bool loggedIn_ = false;
  std::string userId_;
  std::string token_;
  std::string channelId_;
  std::string productCode_;
};

}  // namespace game
