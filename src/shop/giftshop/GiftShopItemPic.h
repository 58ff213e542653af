#pragma once
#include <functional>
#include <memory>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "tables/csv/CsvRow.h"

namespace game {

// A gift pack's picture in the frame of its quality.
class GiftShopItemPic : public platform::Sprite {
 public:
  static constexpr double SIZE = 100;
  // A later call replaces the picture.
  void setData(const CsvRowPtr& row);
  // A touch that begins on the picture opens a new contents pop-up of the row, handed to `add` to be shown.
  void showContentsOnTouch(std::function<void(const std::shared_ptr<platform::DisplayObject>&)> add);
  const CsvRowPtr& row() const { return row_; }
  const std::shared_ptr<platform::Image>& picture() const { return pic_; }

 private:
  CsvRowPtr row_;
  std::shared_ptr<platform::Image> frame_, pic_;
};

}  // namespace game
