/*
 * Turns a loot record into a goods icon, building a new icon for each valid record.
 */
#include "battle/result/BattleRewardItem.h"

#include "battle/BattleRewardInfo.h"

namespace game {

BattleRewardItem::BattleRewardItem() {
  setXlWidth(SIZE);
  setXlHeight(SIZE);
}

BattleRewardItem::~BattleRewardItem() = default;

int BattleRewardItem::iconKind(int32_t rewardType) {
  switch (rewardType) {
    case BattleRewardInfo::REWARDTYPE_ITEM:
      return GoodsItem::IMG_GOODS;
    case BattleRewardInfo::REWARDTYPE_EQUIP:
      return GoodsItem::IMG_EQUIP;
    // Types other than item and equipment, unknown ones included, show as a card.
    default:
      return GoodsItem::IMG_CARD;
  }
}

void BattleRewardItem::commitData() {
  const auto info = data().object<BattleRewardInfo>();
  if (!info) return;
  // The old icon goes only after the record is known to be valid, so other data keeps the present
  // picture.
  dropIcon();
  icon_ = std::make_shared<GoodsItem>();
  icon_->setScale(ICON_SCALE);
  icon_->setData(iconKind(info->type), info->itemId, info->num, 0, false, info->isTips);
  addChild(icon_);
}

void BattleRewardItem::dropIcon() {
  // Nothing to drop before the first record; the reset makes repeated calls harmless.
  if (!icon_) return;
  icon_->removeFromParent();
  icon_->dispose();
  icon_.reset();
}

void BattleRewardItem::dispose() {
  if (isDisposed()) return;
  dropIcon();
  ListItemRenderer::dispose();
}

}  // namespace game
