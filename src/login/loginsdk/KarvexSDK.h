#pragma once
#include <any>
#include <memory>
#include <string>

#include "login/loginsdk/ILoginSDK.h"
#include "login/loginsdk/TokenCheck.h"

namespace platform {
class HttpRequest;
}

namespace game {

// The adapter of builds without a store channel: the publisher's own web accounts. Registration and login
// are signed GETs to the account service; the token check on the channel-script host then gives the identity
// for the game server; payments open the publisher's mobile web pay page in the browser. Query values are
// percent-encoded. The password goes to the service only in the forms it requires (Base64 to register, SHA-1
// to log in); it stays in memory and in the saved login's protected store, never in a log.
class KarvexSDK : public ILoginSDK {
 public:
  static constexpr const char* NAME = "KarvexSDK";
  static constexpr const char* REGISTER_PATH = "/mapi.asmx/register";
  static constexpr const char* LOGIN_PATH = "/mapi.asmx/mlogin";
  static constexpr const char* TOKEN_SCRIPT = "token.php";
  static constexpr const char* DEFAULT_REFERRAL = "Karvex";

  // applicationId: the app descriptor's id, from which the referral ids come.
  explicit KarvexSDK(std::string applicationId = {});
  ~KarvexSDK() override;

  int32_t pid() const override { return pid_; }
  std::string userID() const override { return userId_; }
  std::string userName() const override { return userName_; }
  std::string password() const override { return password_; }
  std::string token() const override { return sessionId_; }
  bool isLogin() const override { return true; }
  bool isAuth() const override { return authed_; }
  int32_t serverid() const override { return serverId_; }

  void reg(const std::string& name, const std::string& password) override;
  void loginBy(const std::string& name, const std::string& password) override;
  void login() override;
  void loginServer(int32_t fromWorldId) override;
  void userCenter() override {}
  void pay(const PayProduct& product) override;
  void showPause() override {}
  void setExtRoleData(const std::string&, const std::string&, int32_t, int32_t) override {}
  std::string adapterName() const override { return NAME; }

  // The login hash of the last token check, sent in message 81.
  const std::string& loginHash() const { return hash_; }
  const std::string& referralId() const { return referralId_; }
  const std::string& referralSubId() const { return referralSubId_; }
  void setApplicationId(std::string id) { applicationId_ = std::move(id); }
  // Takes the referral ids from the fourth and fifth parts of the application id, when it has them.
  void updateReferral();

 private:
  struct AccountReply;
  void send(const std::string& url, std::shared_ptr<platform::HttpRequest>& slot,
            std::function<void(const AccountReply&)> done);
  void raise(const std::string& type, std::any data = {});
  void onLoginReply(const AccountReply& reply);
  void checkToken();

  std::string applicationId_;
  std::string userName_;
  std::string password_;
  std::string userId_;
  std::string sessionId_;
  std::string hash_;
  int32_t pid_ = 0;
  int32_t serverId_ = 0;
  std::string referralId_ = DEFAULT_REFERRAL;
  std::string referralSubId_ = DEFAULT_REFERRAL;
  bool authed_ = false;
  bool registered_ = false;
  std::shared_ptr<platform::HttpRequest> regRequest_;
  std::shared_ptr<platform::HttpRequest> loginRequest_;
  TokenCheck tokenCheck_;
  std::shared_ptr<bool> alive_;
};

}  // namespace game
