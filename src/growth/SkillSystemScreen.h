#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "platform/controls/TabBar.h"
#include "platform/display/Sprite.h"
#include "shell/modulebase/BaseModuleView.h"

namespace game {

class SkillSystemCtrl;
class SkillSysDetailPanel;
class SkillSysUpgradePanel;

// A tab panel of the skill screen: takes the chosen card afresh and redraws itself.
class ISkillSystemSeleCard {
 public:
  virtual ~ISkillSystemSeleCard() = default;
  virtual void seleCardChange() = 0;
};

// The card skill screen: the framed panel with a return control, a vertical bar of two tabs and the one panel of
// the tab shown, built anew on every change. Tab 1 opens at player level 60.
class SkillSystemScreen : public BaseModuleView {
 public:
  static constexpr int DETAIL_TAB = 0, UPGRADE_TAB = 1;
  static constexpr int32_t GATE_LEVEL = 60;
  static constexpr std::array<int, 2> TAB_TEXTS = {291, 477};
  static constexpr const char* GATE_TEXT = "60级开启技能升级";
  static constexpr double PANEL_X = 60, PANEL_Y = 125;

  SkillSystemScreen();
  ~SkillSystemScreen() override;

  // Each does nothing while the other panel is shown.
  void refresh();
  void refreshSkillAct();
  void refreshBuffAct();
  void beginUpAnimation();

  // The return control's action.
  void closeHandel();

  const std::shared_ptr<platform::TabBar>& tabBar() const { return tabs_; }
  const std::shared_ptr<SkillSysDetailPanel>& detailPanel() const { return detail_; }
  const std::shared_ptr<SkillSysUpgradePanel>& upgradePanel() const { return upgrade_; }
  int shown() const { return shown_; }
  int panelsBuilt() const { return built_; }

  void dispose() override;

 protected:
  void configUI() override;

 private:
  void tabchangeHandler(platform::Event&);
  void clearPanel();

  std::shared_ptr<platform::TabBar> tabs_;
  std::shared_ptr<SkillSysDetailPanel> detail_;
  std::shared_ptr<SkillSysUpgradePanel> upgrade_;
  int shown_ = -1;
  int built_ = 0;
  bool configured_ = false;
};

}  // namespace game
