#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/controls/Button.h"
#include "platform/controls/List.h"
#include "platform/display/Sprite.h"

namespace game {

class EquipInfoView;
class EquipmentBoxCtrl;
class EquipmentCardAttrInfo;
class HighlLightBox;
class MyLabel;

// The box tab: the 50-cell grid (items by quality, open and locked cells with their prices), the energy bar,
// the chosen card's stat panel and the charge, decompose and one-key buttons. Item taps charge, decompose or
// open the detail popup by the mode; the two modes exclude each other and start off.
class EquipmentBoxView : public platform::Sprite {
 public:
  static constexpr double GRID_X = 0, GRID_Y = 0, GRID_W = 350, GRID_H = 370;
  static constexpr int COLUMNS = 4;
  static constexpr double CELL = 80, GAP = 10, ROW = 90;

  explicit EquipmentBoxView(EquipmentBoxCtrl& ctrl);
  ~EquipmentBoxView() override;

  void refreshBox();
  void refreshTotalPower();
  // The grid's records in grid order (items as icon records at place 2, then empty cells).
  std::vector<platform::DataItem> getEmptyBoxData();

  bool chargeMode() const { return charge_; }
  bool decomposeMode() const { return decompose_; }
  void toggleCharge();
  void toggleDecompose();
  void oneKeyDecompose();

  const platform::ListPtr& grid() const { return grid_; }
  const std::shared_ptr<platform::Button>& chargeButton() const { return chargeBtn_; }
  const std::shared_ptr<platform::Button>& decomposeButton() const { return sortBtn_; }
  const std::shared_ptr<platform::Button>& oneKeyButton() const { return resolveBtn_; }
  const std::shared_ptr<MyLabel>& powerLabel() const { return power_; }
  const std::shared_ptr<HighlLightBox>& gridHighlight() const { return highlight_; }
  const std::shared_ptr<EquipmentCardAttrInfo>& attrInfo() const { return attr_; }
  const std::shared_ptr<EquipInfoView>& popup() const { return popup_; }

  void dispose() override;

 private:
  void onRefreshCardValue(platform::Event&);
  void onItemClick(platform::Event&);
  void onPlayerData(platform::Event&);
  void disposeRecords();

  EquipmentBoxCtrl& ctrl_;
  bool charge_ = false, decompose_ = false, listening_ = false;
  platform::ListPtr grid_;
  std::shared_ptr<platform::Button> chargeBtn_, sortBtn_, resolveBtn_;
  std::shared_ptr<MyLabel> power_;
  std::shared_ptr<HighlLightBox> highlight_;
  std::shared_ptr<EquipmentCardAttrInfo> attr_;
  std::shared_ptr<EquipInfoView> popup_;
  std::vector<std::shared_ptr<platform::DisplayObject>> bar_;
};

}  // namespace game
