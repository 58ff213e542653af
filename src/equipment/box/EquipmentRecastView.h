#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"

namespace game {

class EquipmentBoxCtrl;
class EquipmentInfo;

// The box screen's recast tab: one worn item's current recast attribute beside the candidate of the last
// roll, the ranges a roll gives and the roll and save buttons; built per tab or card change, starting empty.
class EquipmentRecastView : public platform::Sprite {
 public:
  explicit EquipmentRecastView(EquipmentBoxCtrl& ctrl);
  ~EquipmentRecastView() override;

  void setRecastEquipdata(const std::shared_ptr<EquipmentInfo>& item);
  // The candidate column, one text per attribute line.
  void setEndData(const std::vector<std::string>& texts);
  // The price label and whether the roll button answers.
  void checkGold();
  const std::shared_ptr<EquipmentInfo>& data() const { return data_; }

  void dispose() override;

 private:
  [[maybe_unused]] EquipmentBoxCtrl& ctrl_;
  std::shared_ptr<EquipmentInfo> data_;
};

}  // namespace game
