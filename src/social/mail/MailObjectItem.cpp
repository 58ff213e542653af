/*
 * Draws one mail attachment by turning its kind into the image type GoodsItem expects, inside a
 * frame that is skipped when its image can't be made.
 */
#include "social/mail/MailObjectItem.h"

#include "uikit/controls/ComponentsFactory.h"

namespace game {

MailObjectItem::MailObjectItem() {
  if (auto frame = ComponentsFactory::createCommonInstanceImg("mail.object", 0, 0, SIZE, SIZE)) {
    frame->setTouchable(false);
    addChild(frame);
  }
  goods_ = std::make_shared<GoodsItem>(GoodsItem::METALS_GRID);
  goods_->setPosition(5, 0);
  addChild(goods_);
}

void MailObjectItem::setGoodItem(int32_t type, int32_t id, int32_t num, int symbol) {
  // Starts from "nothing drawn", so a kind that matches no case empties the icon instead of
  // leaving the previous object in it.
  imgType_ = 0;
  if (symbol == CURRENCY) {
    if (type == 0) imgType_ = GoodsItem::IMG_GOODS;
  } else {
    switch (type) {
      case 0:
        imgType_ = GoodsItem::IMG_CARD;
        break;
      case 1:
        imgType_ = GoodsItem::IMG_GOODS;
        break;
      case 2:
        imgType_ = GoodsItem::IMG_EQUIP;
        break;
      default:
        break;
    }
  }
  if (imgType_ == 0) {
    goods_->clear();
    return;
  }
  goods_->setData(imgType_, id, num);
}

}  // namespace game
