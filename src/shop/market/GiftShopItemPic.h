#pragma once
#include <memory>

#include "platform/display/Sprite.h"
#include "tables/csv/CsvRow.h"
#include "uikit/icons/GoodsBox.h"

namespace game {

// A gift pack's picture in the frame of its quality; a later setData replaces the picture.
class GiftShopItemPic : public platform::Sprite {
 public:
  static constexpr double SIZE = 80;

  void setData(const CsvRowPtr& gift);
  const GoodsBoxPtr& box() const { return box_; }

 private:
  GoodsBoxPtr box_;
};

}  // namespace game
