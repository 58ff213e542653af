#pragma once
#include <cstdint>
#include <memory>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/tween/Tween.h"
#include "uikit/icons/GoodsBox.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

class EquipmentInfo;

// The icon of one equipment item: its quality border and picture, the lock mark, the level and the pulsing
// refine level. A tappable icon raises "SINGLEEQUIPMENT_CLICK" 200 ms after a touch begins on it.
class SingleEquipment : public platform::Sprite {
 public:
  static constexpr const char* CLICK = "SINGLEEQUIPMENT_CLICK";
  static constexpr int64_t CLICK_DELAY_MS = 200;
  static constexpr double SIZE = 80;
  static constexpr uint32_t LEVEL_COLOR = 0x00FF00;
  static constexpr uint32_t RUSH_COLOR = 0xFF00FF;
  // The parameter of the click: the item and the place the icon stands for.
  struct Click {
    std::shared_ptr<EquipmentInfo> card;
    int32_t pos = -1;
  };

  explicit SingleEquipment(std::shared_ptr<EquipmentInfo> item = nullptr, bool tappable = false);
  ~SingleEquipment() override;

  // Draws the item afresh; null is ignored.
  void setData(const std::shared_ptr<EquipmentInfo>& item);
  // Forgets the item; the drawing stays.
  void setNullData() { edata_.reset(); }
  const std::shared_ptr<EquipmentInfo>& edata() const { return edata_; }

  int32_t lock() const { return lock_; }
  void setLock(int32_t value);
  int32_t pos() const { return pos_; }
  void setPos(int32_t value) { pos_ = value; }

  const GoodsBoxPtr& box() const { return box_; }
  const std::shared_ptr<platform::Image>& lockMark() const { return lockMark_; }
  const std::shared_ptr<MyLabel>& levelLabel() const { return level_; }
  const std::shared_ptr<MyLabel>& rushLabel() const { return rush_; }
  bool pulsing() const { return pulse_ != nullptr; }

  void dispose() override;

 private:
  void onTouch(platform::Event& event);
  void removeRush();
  void cancelClick();

  std::shared_ptr<EquipmentInfo> edata_;
  int32_t pos_ = -1;
  int32_t lock_ = 0;
  bool tappable_ = false;
  uint32_t clickTimer_ = 0;
  GoodsBoxPtr box_;
  std::shared_ptr<platform::Image> lockMark_;
  std::shared_ptr<MyLabel> level_;
  std::shared_ptr<MyLabel> rush_;
  std::shared_ptr<platform::Tween> pulse_;
};

}  // namespace game
