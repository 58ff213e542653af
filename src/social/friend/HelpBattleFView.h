#pragma once
#include <memory>

#include "platform/controls/Button.h"
#include "platform/controls/List.h"
#include "platform/display/Image.h"
#include "shell/modulebase/BaseModuleView.h"
#include "shell/modulebase/GuideScreenHooks.h"
#include "social/friend/FriendInfo.h"

namespace game {

// "HELPLIST_SCREEN": the campaign's floor, the title, "布阵" and "跳过", and the grid of help-battle friends
// taken from the friend model once, when the screen is built.
class HelpBattleFView : public BaseModuleView, public IHelpBattleFViewHooks {
 public:
  static constexpr double GRID_W = 888, GRID_H = 474, GRID_X = 36, GRID_Y = 120;
  static constexpr double GAP_X = 15, GAP_Y = 10;

  HelpBattleFView();
  ~HelpBattleFView() override;

  void configUI() override;
  void dispose() override;
  GuideTarget getHelperItem() override;

  const FriendList& friends() const { return friends_; }
  const std::shared_ptr<platform::List>& grid() const { return grid_; }
  const std::shared_ptr<platform::Button>& layoutButton() const { return layoutBtn_; }
  const std::shared_ptr<platform::Button>& skipButton() const { return skipBtn_; }
  const std::shared_ptr<platform::Image>& title() const { return title_; }

 private:
  FriendList friends_;
  std::shared_ptr<platform::List> grid_;
  std::shared_ptr<platform::Button> layoutBtn_, skipBtn_;
  std::shared_ptr<platform::Image> title_;
};

}  // namespace game
