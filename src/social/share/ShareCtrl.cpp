/*
 * Turns a share request into one call on the native SDK extension and reports the SDK's answer to
 * the player. doshare first gets a configured context from createSdk, then builds the link and
 * text and hands them over as JSON. The outcome comes back separately as a STATUS event, which
 * onStatus handles. The context in sdk_ is kept between calls, while the settings are read from
 * the configuration at each use, so a changed value reaches later links but not an SDK that is
 * already configured.
 */
#include "social/share/ShareCtrl.h"

#include "platform/codec/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "platform/device/Device.h"
#include "shell/config/GameConfig.h"
#include "shell/screens/ScreenManager.h"
#include "social/share/ShareModel.h"
#include "tables/text/KeyWord.h"
#include "uikit/notify/MessageCtrl.h"

namespace game {

namespace {

using platform::codec::Json;

// A configuration that is no object, an absent key and a value that is not a string all give empty
// text, so callers need to test only for empty.
std::string configText(const char* key) {
  const auto& c = GameConfig::configData;
  if (!c.is_object()) return {};
  auto it = c.find(key);
  if (it == c.end() || !it->is_string()) return {};
  return it->get<std::string>();
}

}  // namespace

ShareSettings ShareSettings::read() {
  ShareSettings s;
  s.sdkKey = configText("share_sdk_key");
  s.qzoneAppId = configText("share_qzone_app_id");
  s.qzoneAppKey = configText("share_qzone_app_key");
  s.weiboAppKey = configText("share_weibo_app_key");
  s.weiboAppSecret = configText("share_weibo_app_secret");
  s.weiboRedirectUrl = configText("share_weibo_redirect_url");
  s.wechatAppId = configText("share_wechat_app_id");
  s.downUrl = configText("share_down_url");
  s.iosLink = configText("share_ios_link");
  s.imageUrl = configText("share_image_url");
  s.weiboPage = configText("share_weibo_page");
  s.wechatLink = configText("share_wechat_link");
  return s;
}

ShareCtrl& ShareCtrl::getInstance() { return platform::Singleton<ShareCtrl>::getInstance(); }

ShareCtrl::ShareCtrl() { m_moduleName = ScreenManager::SHARE_SCREEN; }

// sdk() hands out the shared context, which can therefore outlive this object; the listener comes
// off first so that no status is delivered to a destroyed controller. Both binds must name the
// same object and method.
ShareCtrl::~ShareCtrl() {
  if (sdk_)
    sdk_->removeEventListener(platform::ext::ExtensionContext::STATUS,
                              platform::Listener::bind(this, &ShareCtrl::onStatus));
}

// The configuration's "downurl" wins; "share_down_url" is read only when that is empty.
std::string ShareCtrl::getDownUrl() const {
  const std::string packaged = configText("downurl");
  return packaged.empty() ? ShareSettings::read().downUrl : packaged;
}

// An unknown target is not refused: whatever is neither "wx" nor "wxfriend" goes to QZone, "qz"
// included.
int32_t ShareCtrl::platformOf(const std::string& target) {
  if (target == "wx") return WECHAT_SESSION;
  if (target == "wxfriend") return WECHAT_TIMELINE;
  return QZONE;
}

// The short iOS link needs three things at once: an iOS device, a target other than the two WeChat
// ones, and Platform 0. So on iOS with Platform 0, "qz" carries iosLink while "wx" carries the
// download page.
std::string ShareCtrl::shareLink(const std::string& target) const {
  const bool ios = platform::device::Device::getInstance().manufacturer().find("iOS") != std::string::npos;
  if (!ios || target == "wx" || target == "wxfriend" || GameConfig::Platform != 0) return getDownUrl();
  return ShareSettings::read().iosLink;
}

// sdk_ is assigned last, so a non-null sdk_ means that the keys, the platform records and the
// listener are all in place. When no context can be made it stays empty, and the next share tries
// again.
bool ShareCtrl::createSdk() {
  if (sdk_) return true;
  auto ctx = platform::ext::createExtensionContext(EXTENSION_ID);
  if (!ctx) return false;
  const auto s = ShareSettings::read();
  ctx->callWith("open", s.sdkKey, false);
  const std::pair<int32_t, Json> configs[] = {
      {QZONE, Json{{"app_id", s.qzoneAppId}, {"app_key", s.qzoneAppKey}}},
      {SINA_WEIBO,
       Json{{"app_key", s.weiboAppKey}, {"app_secret", s.weiboAppSecret}, {"RedirectUrl", s.weiboRedirectUrl}}},
      {WECHAT_SESSION, Json{{"app_id", s.wechatAppId}}},
      {WECHAT_TIMELINE, Json{{"app_id", s.wechatAppId}}},
  };
  // The extension takes each platform's record as JSON text under its id; the chat (22) and the
  // timeline (23) get the same app id.
  for (const auto& [id, record] : configs) ctx->callWith("setPlatformConfig", id, platform::codec::toJsonText(record));
  // Attached before setActionListener is called, so a status raised during that call already finds
  // onStatus.
  ctx->addEventListener(platform::ext::ExtensionContext::STATUS, platform::Listener::bind(this, &ShareCtrl::onStatus));
  ctx->call("setActionListener");
  sdk_ = std::move(ctx);
  return true;
}

void ShareCtrl::doshare(const std::string& target) {
  if (!createSdk()) {
    // createSdk's false does not say why. An extension that is registered but gave no context
    // shows INIT_FAILED; one that is not registered shows UNAVAILABLE and is also logged.
    const bool carried = platform::ext::ExtensionRegistry::getInstance().has(EXTENSION_ID);
    if (!carried) platform::log::info("share: this build carries no share SDK");
    MessageCtrl::getInstance().showMessage(carried ? INIT_FAILED : UNAVAILABLE);
    return;
  }
  const std::string link = shareLink(target);
  const int32_t id = platformOf(target);
  const std::string text =
      "我正在玩《Quorhold》，快使用我的邀请码 " + ShareModel::getInstance().getCode() + " 登录，一起拿礼包！" + link;
  // The type follows the platform id: "wxfriend" maps to 23 and gets 0, while "wx" (22) and "qz"
  // (6) get 2.
  const Json content = {{"title", "Quorhold 分享拿好礼"},
                        {"titleUrl", link},
                        {"text", text},
                        {"imageUrl", ShareSettings::read().imageUrl},
                        {"site", "Quorhold"},
                        {"siteUrl", link},
                        {"description", text},
                        {"type", id == WECHAT_TIMELINE ? 0 : 2}};
  sdk_->callWith("showShareView", id, platform::codec::toJsonText(content));
}

// The pointer form of any_cast gives null for other event data instead of throwing, so such an
// event is dropped.
void ShareCtrl::onStatus(platform::Event& e) {
  const auto* status = std::any_cast<platform::ext::ExtensionStatus>(&e.data());
  if (!status) return;
  if (status->code == "complete") {
    MessageCtrl::getInstance().showMessage(SHARED);
    return;
  }
  if (status->code != "error") return;  // a cancel says nothing
  // Each field is taken only if present and of the right kind, and otherwise keeps its default, so
  // a toast goes out even for an unreadable record. A level of {"platform": 22, "action": 9} gives
  // " Platform=22, action=9" and an empty res; text that is no JSON gives zeros for both.
  const auto parsed = platform::codec::parseJson(status->level);
  int64_t id = 0, action = 0;
  std::string res;
  if (parsed && parsed->is_object()) {
    if (auto it = parsed->find("platform"); it != parsed->end() && it->is_number_integer()) id = it->get<int64_t>();
    if (auto it = parsed->find("action"); it != parsed->end() && it->is_number_integer()) action = it->get<int64_t>();
    if (auto it = parsed->find("error"); it != parsed->end() && !it->is_null()) res = platform::codec::toJsonText(*it);
  } else {
    platform::log::warn("share: an error answer that is no record");
  }
  if (sdk_)
    sdk_->callWith("toast", " Platform=" + std::to_string(id) + ", action=" + std::to_string(action) + "\nres=" + res);
}

// An empty page short-circuits before openUrl. Both this and a failed opening are only logged, so
// the player sees no message; goWechat works the same way.
void ShareCtrl::goWeibo() {
  const auto page = ShareSettings::read().weiboPage;
  if (page.empty() || !platform::device::Device::getInstance().openUrl(page))
    platform::log::info("share: the official Weibo page could not be opened");
}

void ShareCtrl::goWechat() {
  const auto link = ShareSettings::read().wechatLink;
  if (link.empty() || !platform::device::Device::getInstance().openUrl(link))
    platform::log::info("share: the official WeChat account could not be opened");
}

}  // namespace game
