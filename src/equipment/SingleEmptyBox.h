#pragma once
#include <cstdint>
#include <memory>

#include "platform/display/Image.h"
#include "uikit/controls/ListItemRenderer.h"

namespace game {

class SingleEquipment;

// An 80 x 80 cell: a box grid cell (a list cell drawing a record) or a worn slot (a plain object). As a record
// it stands for an empty grid position with its price and lock. A tap on a locked cell buys every cell up to
// it, a tap on an item raises the item's click, a tap on a worn slot asks for auto-wear.
class SingleEmptyBox : public ListItemRenderer {
 public:
  static constexpr double SIZE = 80;
  static constexpr const char* AUTO_WEAR = "equipment-auto-wear";
  static constexpr const char* BORDER = "Item.Box0";
  static constexpr const char* EMPTY_BORDER = "equip_item_bg2";
  static constexpr const char* TYPE_PREFIX = "equip_type_";
  static constexpr const char* LOCK_MARK = "equip_lock_icon";
  struct AutoWear {
    int32_t equipType = -1;
  };

  SingleEmptyBox();
  ~SingleEmptyBox() override;

  int32_t type() const { return type_; }
  // 0 to 5: that slot's picture; anything else: the empty cell's border without a picture.
  void setType(int32_t value);
  bool lock() const { return lock_; }
  void setLock(bool value);
  int32_t cost = 0;
  // The grid position of a record (a cell takes its list index).
  int32_t cellIndex = -1;

  const std::shared_ptr<SingleEquipment>& equip() const { return equip_; }
  const std::shared_ptr<platform::Image>& border() const { return border_; }
  const std::shared_ptr<platform::Image>& typePicture() const { return typePic_; }
  const std::shared_ptr<platform::Image>& lockMark() const { return lockMark_; }

  // Acts as a tap on the cell would.
  void tap();
  void dispose() override;

 protected:
  void commitData() override;
  void clickHandler(platform::TouchEvent& event) override;

 private:
  void buyCells(int32_t index);

  int32_t type_ = -1;
  bool lock_ = false;
  std::shared_ptr<platform::Image> border_, typePic_, lockMark_;
  std::shared_ptr<SingleEquipment> equip_;
};

using SingleEmptyBoxPtr = std::shared_ptr<SingleEmptyBox>;

}  // namespace game
