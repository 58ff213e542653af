#pragma once
#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/ext/Extension.h"
#include "shell/modulebase/AModuleCtrl.h"

namespace game {

// The share SDK's settings, deployment values read from the packaged configuration ("config.xml") when they
// are asked for; empty where it names none. They go only to the SDK: never shown, never logged.
//   "share_sdk_key", "share_qzone_app_id", "share_qzone_app_key", "share_weibo_app_key", "share_weibo_app_secret",
//   "share_weibo_redirect_url", "share_wechat_app_id" (one id for the chat and the timeline),
//   "share_down_url" (the download page when the configuration has no "downurl"), "share_ios_link" (the short link
//   shared from iOS), "share_image_url", "share_weibo_page", "share_wechat_link".
struct ShareSettings {
  std::string sdkKey, qzoneAppId, qzoneAppKey, weiboAppKey, weiboAppSecret, weiboRedirectUrl, wechatAppId;
  std::string downUrl, iosLink, imageUrl, weiboPage, wechatLink;
  static ShareSettings read();
};

// The invite screen's controller and the share through the social share SDK (a native extension, created once
// per run at the first share). The SDK answers a share with one status event: code "complete", "error" or
// "cancel", level a JSON record {"platform": id, "action": n, "error": {...}}.
class ShareCtrl : public AModuleCtrl {
 public:
  static constexpr const char* NAME = "ShareCtrl";
  static constexpr const char* EXTENSION_ID = "com.quor.sharesdk";
  static constexpr int32_t SINA_WEIBO = 1, QZONE = 6, WECHAT_SESSION = 22, WECHAT_TIMELINE = 23;
  static constexpr const char* INIT_FAILED = "初始化ssdk失败";
  // A build that carries no share SDK (the desktop build) says so rather than that the SDK failed.
  static constexpr const char* UNAVAILABLE = "当前版本不支持分享";
  static constexpr const char* SHARED = "分享成功";

  static ShareCtrl& getInstance();
  ShareCtrl();
  ~ShareCtrl() override;

  std::string getDownUrl() const;
  // target: "wx" (WeChat chat), "wxfriend" (WeChat timeline) or "qz" (QZone).
  void doshare(const std::string& target);
  void goWeibo();
  void goWechat();

  // The link a share of that target carries.
  std::string shareLink(const std::string& target) const;
  static int32_t platformOf(const std::string& target);
  const std::shared_ptr<platform::ext::ExtensionContext>& sdk() const { return sdk_; }

 private:
  bool createSdk();
  void onStatus(platform::Event& e);

  std::shared_ptr<platform::ext::ExtensionContext> sdk_;
};

}  // namespace game
