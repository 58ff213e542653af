#pragma once
#include <cstdint>
#include <memory>

#include "platform/display/Sprite.h"
#include "uikit/icons/GoodsItem.h"

namespace game {

// One attachment icon of the reader: a table object in the "mail.object" frame with its count.
class MailObjectItem : public platform::Sprite {
 public:
  static constexpr double SIZE = 100;
  static constexpr int CURRENCY = 0;  // symbol: id is an item id
  static constexpr int TRIPLE = 1;    // symbol: type 0 card, 1 item, 2 equipment

  MailObjectItem();
  // The icon's kind; nothing is drawn for a triple kind outside 0 to 2.
  void setGoodItem(int32_t type, int32_t id, int32_t num, int symbol);
  const std::shared_ptr<GoodsItem>& goods() const { return goods_; }
  // GoodsItem::IMG_GOODS, IMG_CARD or IMG_EQUIP; 0 when nothing is drawn.
  int imgType() const { return imgType_; }

 private:
  std::shared_ptr<GoodsItem> goods_;
  int imgType_ = 0;
};

}  // namespace game
