/*
 * Builds an output cell from a background, an icon and a tooltip registration, and turns its index
 * into a grid position. The tooltip set up in the constructor is taken down again in dispose.
 */
#include "equipment/EquipmentOutPutItem.h"

#include "equipment/EquipmentTipsView.h"
#include "equipment/SingleEquipment.h"
#include "platform/core/Singleton.h"
#include "session/records/EquipmentInfo.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/tips/TipsBag.h"
#include "uikit/tips/TipsManager.h"

namespace game {

EquipmentOutPutItem::EquipmentOutPutItem(std::shared_ptr<EquipmentInfo> data) : data_(std::move(data)) {
  bg_ = ComponentsFactory::skinImage(BACKGROUND);
  bg_->setTouchable(false);
  bg_->setWidth(CELL);
  bg_->setHeight(CELL);
  addChild(bg_);
  icon_ = std::make_shared<SingleEquipment>(data_);
  // Centres the icon: (90 - 80) / 2 leaves 5 on each side.
  icon_->setPosition((CELL - ICON) / 2, (CELL - ICON) / 2);
  icon_->setWidth(ICON);
  icon_->setHeight(ICON);
  addChild(icon_);
  auto bag = TipsBag::ensure(icon_.get());
  bag->set(TipsManager::PROP_TYPE, TipsManager::EQUIP_TIPS);
  // A cell without a record hands the tooltip guid 0.
  bag->set(TipsManager::PROP_DATA, EquipmentTipsView::Data{data_ ? static_cast<int32_t>(data_->guid) : 0, data_});
  TipsManager::getIns().setUpTips(icon_, "bottom");
}

EquipmentOutPutItem::~EquipmentOutPutItem() = default;

void EquipmentOutPutItem::setIndex(int32_t index) {
  index_ = index;
  // Integer division gives the row and the remainder the column: index 7 is column 2, row 1, so
  // the cell sits at x 180, y 90.
  setPosition(index % OUT_EQUIP_EVERY_NUM * CELL, index / OUT_EQUIP_EVERY_NUM * CELL);
}

void EquipmentOutPutItem::dispose() {
  if (isDisposed()) return;
  // The existence test keeps a late dispose from creating the tips manager anew.
  if (platform::Singleton<TipsManager>::exists()) TipsManager::getIns().removeEvent(icon_);
  platform::Sprite::dispose();
}

}  // namespace game
