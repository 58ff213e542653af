#pragma once
#include <memory>

#include "platform/display/Sprite.h"

namespace game {

class EquipmentBoxCtrl;
class EquipmentInfo;

// The box screen's refine tab: one worn item of the chosen card, its refine price, the protection offer and
// the before/after preview; the box screen builds one per tab or card change and disposes it after.
class EquipmentRefineView : public platform::Sprite {
 public:
  explicit EquipmentRefineView(EquipmentBoxCtrl& ctrl);
  ~EquipmentRefineView() override;

  // Empties the panel: no item, prices unknown.
  void refreshView();
  void setData(const std::shared_ptr<EquipmentInfo>& item);
  const std::shared_ptr<EquipmentInfo>& data() const { return data_; }

  void dispose() override;

 private:
  [[maybe_unused]] EquipmentBoxCtrl& ctrl_;
  std::shared_ptr<EquipmentInfo> data_;
};

}  // namespace game
