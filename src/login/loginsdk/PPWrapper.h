#pragma once
#include <functional>
#include <memory>
#include <string>

namespace game {

// The PP store's published wrapper package, as PPSDK uses it. The wrapper absorbs failures of its own calls;
// its events reach the one listener set.
class PPWrapper {
 public:
  enum class Event { PageViewClosed, WebViewClosed, Login, LogOff, Pay, UpdateVerified };
  struct InitOptions {
    int32_t appId = 0;
    std::string appKey;
    int32_t rechargeAmount = 10;
    bool logOutput = true;
    bool longConnection = true;
    bool loginAfterLogout = true;
    bool rechargeOpen = true;
    std::string rechargeClosedText = "抱歉，充值已暂时关闭，请联系客服了解详情";
    bool landscapeLeft = true, landscapeRight = true, portrait = true, portraitUpsideDown = true;
  };
  // The event and its text (the token of Login).
  using Listener = std::function<void(Event, const std::string& text)>;

  virtual ~PPWrapper() = default;
  virtual void init(const InitOptions& options) = 0;
  virtual void setListener(Listener listener) = 0;
  virtual void showLogin() = 0;
  virtual void showCenter() = 0;
  virtual void exchangeGoods(int32_t price, const std::string& billNo, const std::string& billTitle,
                             const std::string& roleId, int32_t zoneId) = 0;
  // "1" while a store login is active.
  virtual std::string loginState() = 0;
  virtual void getUserInfoSecurity() = 0;
  virtual void alipayAndOpenUrl(const std::string& url) = 0;

  // The wrapper over the extension "com.teiron.PPAne"; it does nothing when the extension is missing.
  static std::shared_ptr<PPWrapper> overExtension();
};

}  // namespace game
