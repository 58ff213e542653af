#pragma once
#include <cstdint>
#include <memory>

#include "platform/controls/List.h"
#include "platform/controls/TabBar.h"
#include "platform/display/Image.h"
#include "shell/modulebase/BaseModuleView.h"

namespace game {

class EquipmentBoxView;
class EquipmentPutOnView;
class EquipmentRecastView;
class EquipmentRefineView;
class MyLabel;

// The equipment box ("EQUIPMENT_BOX_SCREEN"): the strip of cards that may wear equipment, the chosen card's
// worn slots and the view of the tab shown (box, refine from level 50, recast from level 65). The return
// button leads back to the workshop. A tab view is built anew on every change of card or tab.
class EquipmentBoxScreen : public BaseModuleView {
 public:
  static constexpr const char* LAYOUT = "EquipmentBoxScreen";
  static constexpr const char* TAB_LAYOUT = "EquipmentBoxScreenTab";
  static constexpr const char* BACKGROUND = "EquipGround";
  static constexpr int32_t EQUIP_REFINE_LIMIT = 50;
  static constexpr int32_t EQUIP_RECAST_LIMIT = 65;
  static constexpr int TAB_BOX = 0, TAB_REFINE = 1, TAB_RECAST = 2;
  // Where the tab views stand: the grid's corner and the place of the refine and recast views.
  static constexpr double GRID_X = 560, GRID_Y = 112;
  // The refine and recast tabs are laid out for a wider area: they stand beside the worn slots, scaled down.
  static constexpr double TAB_VIEW_X = 530, TAB_VIEW_Y = 112, TAB_VIEW_SCALE = 0.78;
  static constexpr double STRIP_X = 48, STRIP_Y = 112, STRIP_H = 480;

  EquipmentBoxScreen();
  ~EquipmentBoxScreen() override;

  void refreshText();
  const std::shared_ptr<EquipmentPutOnView>& _userEquipmentView() const { return putOn_; }

  // The current tab view; at most one is set.
  std::shared_ptr<EquipmentBoxView> equipmentBoxView;
  std::shared_ptr<EquipmentRefineView> equipmentRefineView;
  std::shared_ptr<EquipmentRecastView> equipmentRecastView;

  const platform::ListPtr& cardStrip() const { return strip_; }
  const std::shared_ptr<platform::TabBar>& tabBar() const { return tabs_; }
  const std::shared_ptr<MyLabel>& goldText() const { return gold_; }
  const std::shared_ptr<MyLabel>& moneyText() const { return money_; }
  int lastTab() const { return lastTab_; }
  // How many tab views were built since the screen was made.
  int viewsBuilt() const { return built_; }

  void dispose() override;

 protected:
  void configUI() override;

 private:
  void onStripChange(platform::Event&);
  void onTabChange(platform::Event&);
  void disposeView();
  void buildView(int tab);

  bool configured_ = false;
  bool tabReported_ = false;
  int lastStrip_ = -1;
  int lastTab_ = TAB_BOX;
  int built_ = 0;
  std::shared_ptr<platform::Image> ground_, goldIcon_, stoneIcon_;
  std::shared_ptr<MyLabel> gold_, money_;
  std::shared_ptr<EquipmentPutOnView> putOn_;
  std::shared_ptr<platform::TabBar> tabs_;
  platform::ListPtr strip_;
};

}  // namespace game
