#pragma once
#include <cstdint>
#include <memory>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace game {

class EquipmentInfo;
class SingleEquipment;

// One cell of the workshop's output area: a background and the item's icon; a touch opens its tooltip.
// Its place in the area sets its position, five cells a row.
class EquipmentOutPutItem : public platform::Sprite {
 public:
  static constexpr int32_t OUT_EQUIP_EVERY_NUM = 5;
  static constexpr double CELL = 90;
  static constexpr double ICON = 80;
  static constexpr const char* BACKGROUND = "equip_output_bg";

  explicit EquipmentOutPutItem(std::shared_ptr<EquipmentInfo> data);
  ~EquipmentOutPutItem() override;

  const std::shared_ptr<EquipmentInfo>& data() const { return data_; }
  int32_t Index() const { return index_; }
  void setIndex(int32_t index);
  const std::shared_ptr<SingleEquipment>& icon() const { return icon_; }

  void dispose() override;

 private:
  std::shared_ptr<EquipmentInfo> data_;
  int32_t index_ = -1;
  std::shared_ptr<platform::Image> bg_;
  std::shared_ptr<SingleEquipment> icon_;
};

}  // namespace game
