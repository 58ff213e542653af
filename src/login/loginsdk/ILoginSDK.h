#pragma once
#include <cstdint>
#include <string>

#include "platform/core/EventDispatcher.h"

namespace game {

// One recharge option as the recharge screen hands it to `pay`.
struct PayProduct {
  int32_t money = 0;  // price in yuan
  int32_t coin = 0;   // diamonds bought
  std::string productid;
  std::string title;
  int32_t plus = 0;  // bonus diamonds
};

// The channel adapter of the running build. Listeners subscribe to the adapter itself by LoginSDKEvent type;
// no operation returns a value, outcomes arrive as events.
class ILoginSDK : public platform::EventDispatcher {
 public:
  ~ILoginSDK() override = default;

  // The publisher's product id of this login; 0 until known.
  virtual int32_t pid() const = 0;
  // The account id sent to the game server and to the payment scripts.
  virtual std::string userID() const = 0;
  virtual std::string userName() const = 0;
  virtual std::string password() const = 0;
  // The channel's session token; empty when there is none.
  virtual std::string token() const = 0;
  virtual bool isLogin() const = 0;
  virtual bool isAuth() const = 0;
  virtual int32_t serverid() const = 0;

  virtual void reg(const std::string& name, const std::string& password) = 0;
  virtual void loginBy(const std::string& name, const std::string& password) = 0;
  virtual void login() = 0;
  // Message 81; fromWorldId is the home world while the session moves to a cross-server world, else 0.
  virtual void loginServer(int32_t fromWorldId) = 0;
  virtual void userCenter() = 0;
  // Starts a payment; the game server, not the client, credits the diamonds. An adapter raises
  // "pay_result_ok" only for a payment its channel (or the receipt script) confirmed; a payment that failed,
  // a receipt post included, ends with "payview_closed", never with "pay_result_ok".
  virtual void pay(const PayProduct& product) = 0;
  virtual void showPause() = 0;
  virtual void setExtRoleData(const std::string& id, const std::string& roleName, int32_t roleLevel,
                              int32_t balance) = 0;

  // The adapter's class name, for the native log.
  virtual std::string adapterName() const = 0;
};

}  // namespace game
