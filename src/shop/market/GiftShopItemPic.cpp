/*
 * Draws a gift pack's picture in a box that is made on first use and kept for later packs.
 */
#include "shop/market/GiftShopItemPic.h"

#include "cards/CardPartModen.h"
#include "shell/resources/Assets.h"

namespace game {

void GiftShopItemPic::setData(const CsvRowPtr& gift) {
  if (!box_) {
    box_ = std::make_shared<GoodsBox>();
    addChild(box_);
  }
  // Runs before the null check, so a null pack loses its icon while the border stays untouched.
  if (box_->icon()) box_->icon()->removeFromParent(true);
  if (!gift) return;
  const auto frame = CardPartModen::getGiftShopParam(gift->getInt32("Csv_GiftQuality"));
  box_->showBoxBorderTx(frame ? *frame : std::string("avatar.bai"), SIZE, SIZE);
  const std::string icon = gift->getString("Csv_Icon");
  if (!icon.empty() && Assets::getTexture(icon)) box_->showBoxIconTx(icon);
  box_->setBoxScale(-8, -8);
}

}  // namespace game
