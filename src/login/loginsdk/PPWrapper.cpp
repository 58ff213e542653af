/*
 * Maps the wrapper interface onto a native extension: methods become named calls with positional
 * arguments, and status events become Event values for a single listener. overExtension() creates
 * the object and then calls bind(), which needs an owning shared_ptr. Without the extension the
 * object still exists, but its calls return default values and no events arrive.
 */
#include "login/loginsdk/PPWrapper.h"

#include "platform/core/Log.h"
#include "platform/ext/Extension.h"

namespace game {

namespace {

using platform::ext::ExtValue;

// The wrapper's calls and events over the extension: calls by the operation's name, events as status codes
// whose level carries the event's text.
class ExtPPWrapper : public PPWrapper, public std::enable_shared_from_this<ExtPPWrapper> {
 public:
  explicit ExtPPWrapper(std::shared_ptr<platform::ext::ExtensionContext> ctx) : ctx_(std::move(ctx)) {}

  // Separate from the constructor because shared_from_this() throws std::bad_weak_ptr until a
  // shared_ptr owns the object.
  void bind() {
    if (!ctx_) return;
    // The object owns the context and the context keeps this listener, so a strong capture would
    // form a cycle and neither would be freed.
    std::weak_ptr<ExtPPWrapper> self = shared_from_this();
    ctx_->addEventListener(platform::ext::ExtensionContext::STATUS, [self](platform::Event& e) {
      // The lock also keeps the object alive while its listener runs, even if the listener drops
      // the last other reference.
      auto me = self.lock();
      auto* s = e.dataAs<platform::ext::ExtensionStatus>();
      // Statuses that arrive before setListener() are dropped, not queued.
      if (!me || !s || !me->listener_) return;
      static const std::pair<const char*, Event> kCodes[] = {{"pageViewClosed", Event::PageViewClosed},
                                                             {"webViewClosed", Event::WebViewClosed},
                                                             {"login", Event::Login},
                                                             {"logOff", Event::LogOff},
                                                             {"pay", Event::Pay},
                                                             {"updateVerified", Event::UpdateVerified}};
      // A code outside the table matches nothing and is ignored. The level is passed on unchanged:
      // for "login" it is the text that PPSDK takes as the token.
      for (const auto& [code, ev] : kCodes)
        if (s->code == code) me->listener_(ev, s->level);
    });
  }

  void init(const InitOptions& o) override {
    // The arguments carry no names, so their order is the contract with the extension and must not
    // change on this side alone.
    call("init",
         {o.appId, o.appKey, o.rechargeAmount, o.logOutput, o.longConnection, o.loginAfterLogout, o.rechargeOpen,
          o.rechargeClosedText, o.landscapeLeft, o.landscapeRight, o.portrait, o.portraitUpsideDown});
  }
  // Holds one listener; a new one replaces the old.
  void setListener(Listener listener) override { listener_ = std::move(listener); }
  void showLogin() override { call("showLogin", {}); }
  void showCenter() override { call("showCenter", {}); }
  void exchangeGoods(int32_t price, const std::string& billNo, const std::string& billTitle, const std::string& roleId,
                     int32_t zoneId) override {
    call("exchangeGoods", {price, billNo, billTitle, roleId, zoneId});
  }
  std::string loginState() override { return call("loginState", {}).toString(); }
  void getUserInfoSecurity() override { call("getUserInfoSecurity", {}); }
  void alipayAndOpenUrl(const std::string& url) override { call("alipayAndOpenUrl", {url}); }

 private:
  // The single place that tests for a missing context, so the methods above need no check of their
  // own.
  ExtValue call(const char* name, platform::ext::ExtArgs args) {
    if (!ctx_) return {};
    return ctx_->call(name, args);
  }
  std::shared_ptr<platform::ext::ExtensionContext> ctx_;
  Listener listener_;
};

}  // namespace

std::shared_ptr<PPWrapper> PPWrapper::overExtension() {
  auto ctx = platform::ext::createExtensionContext("com.teiron.PPAne");
  // A missing extension is only logged. The returned pointer is still non-null, so a caller's null
  // test does not detect this case.
  if (!ctx) platform::log::warn("PP: the extension com.teiron.PPAne is not present");
  auto w = std::make_shared<ExtPPWrapper>(std::move(ctx));
  w->bind();
  return w;
}

}  // namespace game
