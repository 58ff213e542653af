#pragma once
#include <array>
#include <memory>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace game {

class MyLabel;

// The box screen's panel of the chosen card's ten equipment sums: HP and cure above, the other eight in two
// columns; each an icon and a white number.
class EquipmentCardAttrInfo : public platform::Sprite {
 public:
  static constexpr double COLUMN = 160, ROW = 34, ICON = 28;

  EquipmentCardAttrInfo();
  ~EquipmentCardAttrInfo() override;

  // Recomputes the labels for the model's chosen card; without a card they stay.
  void refreshCardValue();
  const std::array<std::shared_ptr<MyLabel>, 10>& labels() const { return labels_; }

  void dispose() override;

 private:
  std::array<std::shared_ptr<platform::Image>, 10> icons_;
  std::array<std::shared_ptr<MyLabel>, 10> labels_;
};

}  // namespace game
