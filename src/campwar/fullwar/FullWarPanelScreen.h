#pragma once
#include <memory>

#include "campwar/fullwar/FullWarCtrl.h"
#include "shell/config/GameConfig.h"
#include "shell/modulebase/BaseModuleView.h"
#include "shell/screens/CtrlRegistry.h"

namespace game {

// The warrior board or the opponent lists opened as a screen of their own ("FULL_WARRANK_SCREEN",
// "FULL_WARLIST_SCREEN"): the panel over the full-war background; its close button leads to the main full-war
// screen.
template <class Panel>
class FullWarPanelScreen : public BaseModuleView {
 public:
  void configUI() override {
    if (panel_) return;
    setTopView(false);
    setCloseBtn(false);
    initPanel4([] { CtrlRegistry::open(FullWarCtrl::NAME, int32_t{FullWarCtrl::FULLWAR_VIEW}); });
    setViewPanleBg(false);
    setViewBg("fullwarBg", GameConfig::GAME_WIDTH, GameConfig::GAME_HEIGHT);
    panel_ = std::make_shared<Panel>();
    panel_->onClosed = [] { CtrlRegistry::open(FullWarCtrl::NAME, int32_t{FullWarCtrl::FULLWAR_VIEW}); };
    addChild(panel_);
    BaseModuleView::configUI();
  }
  const std::shared_ptr<Panel>& panel() const { return panel_; }

 private:
  std::shared_ptr<Panel> panel_;
};

}  // namespace game
