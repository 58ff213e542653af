#pragma once
#include <memory>

#include "platform/controls/TabBar.h"
#include "shell/modulebase/BaseModuleView.h"

namespace game {

// The colourful gift window: a panel with the vertical tab bar on the right; the tab's view sits inside.
class ColorfulView : public BaseModuleView {
 public:
  static constexpr double PANEL_X = 80, PANEL_Y = 90, PANEL_W = 749, PANEL_H = 526;
  void configUI() override;
  void dispose() override;
  void addTab(const std::shared_ptr<platform::DisplayObject>& tab);
  const std::shared_ptr<platform::TabBar>& tabs() const { return tabs_; }

 private:
  std::shared_ptr<platform::TabBar> tabs_;
  bool built_ = false;
};

}  // namespace game
