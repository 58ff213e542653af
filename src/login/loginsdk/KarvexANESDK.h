#pragma once
#include <memory>
#include <string>

#include "login/loginsdk/ChannelSDK.h"

namespace platform {
class HttpRequest;
}

namespace game {

// The publisher's iOS login extension "com.karvex.karvexane": on platform 5 it logs in and pays; on platform 6
// purchases go through the App Store extension "com.karvex.iap", whose receipt is posted to the purchase
// script. Only a receipt the script confirms raises "pay_result_ok"; a failed post ends in "payview_closed".
class KarvexANESDK : public ChannelSDK {
 public:
  static constexpr const char* NAME = "KarvexANESDK";
  static constexpr const char* EXTENSION_ID = "com.karvex.karvexane";
  static constexpr const char* IAP_ID = "com.karvex.iap";
  static constexpr const char* RECEIPT_SCRIPT = "buygold_apple.php";
  static constexpr const char* WAIT_TITLE = "刷新钻石...";
  static constexpr const char* RECEIPT_FAILED = "充值确认失败，钻石稍后到账，请留意";

  KarvexANESDK();
  ~KarvexANESDK() override;

  std::string userID() const override { return userId_; }
  std::string userName() const override { return {}; }
  std::string token() const override;
  bool isLogin() const override { return !token().empty(); }

  void login() override;
  void userCenter() override;
  void pay(const PayProduct& product) override;

  // The App Store extension made ready; false when it is missing.
  bool initIAP();
  void loadProducts();
  void checkVer();
  void payIAP(const PayProduct& product);
  size_t receiptPostsInFlight() const { return posts_.size(); }

 private:
  bool ensureStarted();
  void onStatus(const std::string& code);
  void onIapStatus(const std::string& code, const std::string& level);
  void verifyIAP(const std::string& receipt);

  std::shared_ptr<platform::ext::ExtensionContext> ctx_;
  std::shared_ptr<platform::ext::ExtensionContext> iap_;
  std::string userId_;
  std::vector<std::shared_ptr<platform::HttpRequest>> posts_;
};

}  // namespace game
