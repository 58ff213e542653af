#pragma once
#include <memory>
#include <string>

#include "login/loginsdk/ChannelSDK.h"

namespace game {

// The i4 store (platform 4) over the extension "com.karvex.i4": the first login() starts the SDK and opens no
// login view, later ones ask for it; the getters ask the extension at every read.
class i4SDK : public ChannelSDK {
 public:
  static constexpr const char* NAME = "i4SDK";
  static constexpr const char* EXTENSION_ID = "com.karvex.i4";
  static constexpr const char* TOKEN_SCRIPT = "token_aisi.php";

  i4SDK();

  std::string userID() const override;
  std::string userName() const override;
  std::string token() const override;
  bool isLogin() const override;

  void login() override;
  void userCenter() override;
  void pay(const PayProduct& product) override;

 private:
  void start();
  void onStatus(const std::string& code);
  std::string ask(const char* getter) const;

  std::shared_ptr<platform::ext::ExtensionContext> ctx_;
};

}  // namespace game
