#pragma once
#include <memory>
#include <string>

#include "login/loginsdk/ChannelSDK.h"
#include "platform/ext/Extension.h"

namespace game {

// The iTools store (platform 2) over the extension "com.karvex.iTools": the first login() starts the SDK and
// opens the login view; user id and session are asked of the extension at every read.
class iToolsSDK : public ChannelSDK {
 public:
  static constexpr const char* NAME = "iToolsSDK";
  static constexpr const char* EXTENSION_ID = "com.karvex.iTools";
  static constexpr const char* TOKEN_SCRIPT = "token_ITools.php";

  iToolsSDK();

  std::string userID() const override { return ask("getUserID"); }
  std::string userName() const override { return {}; }
  std::string token() const override { return ask("getSessionID"); }
  bool isLogin() const override { return !userID().empty(); }

  void login() override;
  void userCenter() override;
  void pay(const PayProduct& product) override;

 private:
  void onStatus(const std::string& code);
  std::string ask(const char* getter) const { return ctx_ ? ctx_->call(getter).toString() : std::string(); }

  std::shared_ptr<platform::ext::ExtensionContext> ctx_;
};

}  // namespace game
