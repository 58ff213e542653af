#include "login/loginsdk/KuaiYongWrapper.h"

#include "platform/core/Log.h"
#include "platform/ext/Extension.h"

namespace game {

namespace {

// The wrapper's calls over the extension by operation name; its callbacks arrive as status codes whose level
// carries the callback's text.
class ExtKuaiYongWrapper : public KuaiYongWrapper {
 public:
  explicit ExtKuaiYongWrapper(std::shared_ptr<platform::ext::ExtensionContext> ctx) : ctx_(std::move(ctx)) {
    ctx_->addEventListener(platform::ext::ExtensionContext::STATUS, [this](platform::Event& e) {
      auto d = delegate_.lock();
      auto* s = e.dataAs<platform::ext::ExtensionStatus>();
      if (!d || !s) return;
      const std::string& c = s->code;
      if (c == "login")
        d->onLogin(s->level);
      else if (c == "quickLogin")
        d->onQuickLogin(s->level);
      else if (c == "logout")
        d->onLogout(s->level);
      else if (c == "cancelUpdate")
        d->onCancelUpdate();
      else if (c == "closePay")
        d->onClosePay();
      else if (c == "unionPayResult")
        d->onUnionPayResult(s->level);
    });
  }

  void setDelegate(std::weak_ptr<Delegate> delegate) override { delegate_ = std::move(delegate); }
  void setLoginOption(const std::string& option) override { ctx_->callWith("setLoginOption", option); }
  void init() override { ctx_->call("init"); }
  void checkUpdate() override { ctx_->call("checkUpdate"); }
  void showUserView() override { ctx_->call("showUserView"); }
  void showUserSetView() override { ctx_->call("showUserSetView"); }
  void payView(const std::string& orderId, const std::string& amount, const std::string& appId,
               const std::string& gameServer, const std::string& title, const std::string& payKey,
               const std::string& userId) override {
    ctx_->callWith("payView", orderId, amount, appId, gameServer, title, payKey, userId);
  }

 private:
  std::shared_ptr<platform::ext::ExtensionContext> ctx_;
  std::weak_ptr<Delegate> delegate_;
};

}  // namespace

std::shared_ptr<KuaiYongWrapper> KuaiYongWrapper::obtain() {
  auto ctx = platform::ext::createExtensionContext("com.kuaiyong.sdk");
  if (!ctx) {
    platform::log::warn("KuaiYong: the extension com.kuaiyong.sdk is not present; no wrapper");
    return nullptr;
  }
  return std::make_shared<ExtKuaiYongWrapper>(std::move(ctx));
}

}  // namespace game
