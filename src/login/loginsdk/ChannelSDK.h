#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "login/loginsdk/ILoginSDK.h"
#include "login/loginsdk/TokenCheck.h"
#include "platform/ext/ExtValue.h"

namespace platform::ext {
class ExtensionContext;
struct ExtensionStatus;
}  // namespace platform::ext

namespace game {

// What every store-channel adapter shares: the token check with its in-flight mark and its late-answer rule,
// the game-server login, the zero-server-id pay guard, the restart dialog, the URL hand-off of the app's
// invocations, order ids and the event log. Tokens, session ids and hashes never reach a log.
class ChannelSDK : public ILoginSDK {
 public:
  static constexpr const char* ZERO_SERVER_PAY = "serverid == 0,充值参数有误，请重新登录游戏";
  static constexpr const char* NO_SERVER = "服务器编号不正确,serverid=0";
  static constexpr const char* LOGOUT_TEXT = "账号退出成功，请重新启动游戏";
  static constexpr const char* SWITCH_TEXT = "账号切换成功，请重新启动游戏";
  static constexpr const char* LOGIN_SCREEN = "LOGIN_SCREEN";

  explicit ChannelSDK(std::string name);
  ~ChannelSDK() override;

  int32_t pid() const override { return pid_; }
  std::string password() const override { return {}; }
  int32_t serverid() const override { return serverId_; }
  bool isAuth() const override { return isLogin() && authed_; }
  void reg(const std::string&, const std::string&) override {}
  void loginBy(const std::string&, const std::string&) override {}
  void loginServer(int32_t fromWorldId) override;
  void showPause() override {}
  void setExtRoleData(const std::string&, const std::string&, int32_t, int32_t) override {}
  std::string adapterName() const override { return name_; }

  // ProtocalLoginState.requestLoginServerWithServer: message 81 of an adapter's identity; `time` fills time and
  // regdate.
  static void sendServerLogin(const std::string& user, const std::string& hash, int32_t pid, int32_t serverId,
                              int32_t fromWorldId, int32_t time);

  // The login hash of the last successful token check, sent in message 81.
  const std::string& loginHash() const { return hash_; }
  bool tokenCheckInFlight() const { return tokenCheck_.inFlight(); }
  // A background exit is armed.
  bool exitArmed() const { return exitTimer_ != 0; }

  // The server's clock (seconds of Unix time) as a local date: yyyyMMddHHmmss.
  static std::string dateStamp(double serverSeconds);
  // serverId "_" [userId "_"] stamp n, joined without further separators.
  static std::string orderId(int32_t serverId, const std::string* userId, const std::string& stamp, int64_t n);
  // An order id of the current server time and a random number below `below`.
  static std::string newOrderId(int32_t serverId, const std::string* userId, int64_t below);
  // 36 lower-case characters in groups 8-4-4-4-12; the first eight digits of the last group are the device
  // clock's milliseconds in hex. Each random digit is "0123456789abcdef"[round(r * 15)].
  static std::string createGUID();
  static std::string createGUID(const std::function<double()>& uniform, int64_t epochMs);
  // The address and its source app of an invocation meant for the store SDK; nothing for answers of the social
  // share service, for no arguments or an empty address.
  static std::optional<std::pair<std::string, std::string>> urlHandOff(const std::vector<std::string>& args);

 protected:
  // Raises the event; with an event tag ("HaiMaSDK event:") it is also written to the native log.
  void raise(const std::string& type);
  void setEventTag(std::string tag) { eventTag_ = std::move(tag); }

  struct CheckRules {
    bool dropWhenLoggedOut = false;  // an answer that comes while isLogin() is false raises nothing
    bool keepAuthOnFailure = false;  // a failed check leaves authed as it was
  };
  // Starts the token check and raises "authing"; false (nothing sent) while one is in flight. On success the
  // reply's pid and hash are taken, `taken` reads the member's further fields, GameConfig::name becomes
  // userID() and authed is set; then "authed" is raised. `done` runs after that, on every outcome not dropped.
  bool checkToken(const std::string& script, const std::vector<TokenCheck::Param>& params, CheckRules rules,
                  std::function<void(const TokenCheck::Reply&)> taken = {}, std::function<void(bool ok)> done = {});

  // True when payments may start; else the zero-server-id toast.
  bool payAllowed() const;
  // The one-button restart dialog; its OK ends the app through exitApp().
  void restartDialog(const std::string& text);
  static bool onLoginScreen();
  // Clears the login before the app ends; members that keep a logged-in flag clear it too.
  virtual void endLogin() { authed_ = false; }
  // Clears the login, cancels a background exit and ends the app.
  void exitApp();
  // The background exit: the app ends after `ms` unless cancelled.
  void armExit(int64_t ms);
  void cancelExit();

  // The context of a directly called extension, subscribed to its status codes (levels passed along). Nothing
  // when the extension is missing.
  std::shared_ptr<platform::ext::ExtensionContext> openContext(
      const std::string& id, std::function<void(const std::string& code, const std::string& level)> onStatus);
  // A failed start: the player sees the error's message (a dialog or a toast); the trace log gets the call.
  static void reportStartError(const std::string& what, const std::string& message, bool dialog);
  // Registers once for the app's invocations; `handOff` gets those urlHandOff passes.
  void listenInvoke(std::function<void(const std::string& url, const std::string& source)> handOff);

  // Decimal text as a number; 0 when it is not one.
  static int64_t toInt(const std::string& text);

  // A weak guard for callbacks that may outlive the adapter.
  std::weak_ptr<bool> guard() const { return alive_; }

  // loginServer's variations: the server id read afresh, no "pid==0" line, a report before message 81.
  virtual int32_t loginServerId() const;
  virtual bool logsZeroPid() const { return true; }
  virtual void beforeLoginServer() {}

  int32_t pid_ = 0;
  int32_t serverId_ = 0;
  std::string hash_;
  bool authed_ = false;

 private:
  std::string name_;
  std::string eventTag_;
  TokenCheck tokenCheck_;
  bool invokeHeard_ = false;
  uint32_t exitTimer_ = 0;
  std::shared_ptr<bool> alive_;
};

}  // namespace game
