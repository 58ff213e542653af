#pragma once
#include <memory>
#include <string>

#include "login/loginsdk/ChannelSDK.h"

namespace game {

// The UC store on Android (platform 12) over the extension "cn.uc.gamesdk.ane.android", whose callbacks arrive as
// status events: the code names the callback, the level carries its result code. A success lasts until the app
// ends; the role data goes to the channel at each game entry.
class UCForAndroidSDK : public ChannelSDK {
 public:
  static constexpr const char* NAME = "UCForAndroidSDK";
  static constexpr const char* EXTENSION_ID = "cn.uc.gamesdk.ane.android";
  static constexpr const char* TOKEN_SCRIPT = "token_uc.php";

  UCForAndroidSDK();

  std::string userID() const override { return userId_; }
  std::string userName() const override { return userId_; }
  std::string token() const override { return sid_; }
  bool isLogin() const override { return loggedIn_; }
  int32_t serverid() const override { return loginServerId(); }

  void login() override;
  void userCenter() override;
  void pay(const PayProduct& product) override;
  void setExtRoleData(const std::string& id, const std::string& roleName, int32_t roleLevel, int32_t balance) override;

  bool started() const { return started_; }

 private:
  void onCallback(const std::string& type, const std::string& code);
  void endLogin() override;

  std::shared_ptr<platform::ext::ExtensionContext> ctx_;
  bool started_ = false;
  bool loggedIn_ = false;
  std::string sid_;
  std::string userId_;
};

}  // namespace game
