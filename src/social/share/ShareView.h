/*
 * Declares the invite screen as a set of widget pointers that stay empty until configUI fills
 * them. The accessors expose those widgets, while showTab, copyCode and toggleSharePop are the
 * actions that the tabs and buttons lead to and can also be called directly.
 */
#pragma once
#include <array>
#include <memory>

#include "platform/controls/Button.h"
#include "platform/controls/TabBar.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "shell/modulebase/BaseModuleView.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// Only shared pointers to it appear here, so the declaration is enough; code that uses an icon
// must include its header.
class GoodsItem;

// "SHARE_SCREEN": the invite code with its copy button, each invitation level's gift on five tabs, and the
// share pop-up of three targets; the official accounts' buttons on the default channel only.
class ShareView : public BaseModuleView {
 public:
  static constexpr const char* PANEL = "share_bg";
  static constexpr const char* CODE_STRIP = "share_bbg";
  static constexpr const char* COPIED = "复制成功";

  ShareView();
  ~ShareView() override;

  void configUI() override;
  void dispose() override;

  // Refills the display only; it does not move the tab bar's selection.
  void showTab(int index);
  void copyCode();
  void toggleSharePop();

  const std::shared_ptr<platform::TabBar>& tabs() const { return tabs_; }
  const std::shared_ptr<MyLabel>& levelLabel() const { return levelText_; }
  const std::shared_ptr<MyLabel>& codeLabel() const { return code_; }
  const std::array<std::shared_ptr<GoodsItem>, 5>& rewards() const { return rewards_; }
  const std::shared_ptr<platform::Sprite>& sharePop() const { return pop_; }
  const std::shared_ptr<platform::Button>& shareButton() const { return share_; }
  const std::shared_ptr<platform::Button>& copyButton() const { return copy_; }
  // Null unless GameConfig::Platform is 0, as is wechatButton().
  const std::shared_ptr<platform::Button>& weiboButton() const { return weibo_; }
  const std::shared_ptr<platform::Button>& wechatButton() const { return wechat_; }
  // WeChat chat, WeChat timeline, QZone, top to bottom.
  const std::array<std::shared_ptr<platform::Button>, 3>& targets() const { return targets_; }
  const std::shared_ptr<platform::Image>& codeStrip() const { return strip_; }

 private:
  void onTabChange(platform::Event&);
  void onStageTouch(platform::Event& e);

  std::shared_ptr<platform::TabBar> tabs_;
  std::shared_ptr<MyLabel> levelText_, code_, note_;
  // Its size sets how many gifts one tab can show.
  std::array<std::shared_ptr<GoodsItem>, 5> rewards_;
  std::shared_ptr<platform::Sprite> pop_;
  std::shared_ptr<platform::Button> share_, copy_, weibo_, wechat_;
  std::array<std::shared_ptr<platform::Button>, 3> targets_;
  std::shared_ptr<platform::Image> strip_;
  // The stage that was given the touch listener, empty until the pop-up first opens on one. Being
  // weak, it does not prolong the stage's life, and dispose skips the removal if the stage is
  // gone.
  std::weak_ptr<platform::DisplayObject> stage_;
};

}  // namespace game
