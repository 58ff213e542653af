/*
 * Lays out ten icon and number pairs and fills the numbers from the sums of EquipmentBoxCtrl. The
 * constructor creates the labels with "0" and also lists them in the shared equipment model, and
 * refreshCardValue later writes the values for the model's default card. Disposal empties that
 * shared list again.
 */
#include "equipment/EquipmentCardAttrInfo.h"

#include <string>

#include "equipment/EquipmentBoxCtrl.h"
#include "equipment/EquipmentModel.h"
#include "platform/core/Singleton.h"
#include "session/models/ModenManager.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

EquipmentCardAttrInfo::EquipmentCardAttrInfo() {
  auto& model = ModenManager::getInstance().initEquipmentModel();
  model.cardInfoClass.clear();
  for (size_t row = 0; row < EquipmentModel::cardInfoData.size(); ++row) {
    // Rows 8 (HP) and 9 (cure) stand apart above the grid of the other eight.
    const size_t place = row >= 8 ? row - 8 : row + 2;
    // Row 8 gets place 0 at (0, 0) and row 9 place 1 at (160, 0); row 0 gets place 2 and starts
    // the next line at (0, 34).
    const double x = static_cast<double>(place % 2) * COLUMN, y = static_cast<double>(place / 2) * ROW;
    auto icon = ComponentsFactory::skinImage(EquipmentModel::cardInfoData[row].className);
    icon->setWidth(ICON);
    icon->setHeight(ICON);
    icon->setPosition(x, y);
    addChild(icon);
    auto label = std::make_shared<MyLabel>("0", COLUMN - ICON - 8, 0xFFFFFF, "left", ROW - 4, 18);
    label->setPosition(x + ICON + 6, y + 3);
    addChild(label);
    icons_[row] = icon;
    labels_[row] = label;
    model.cardInfoClass.push_back(label);
  }
}

EquipmentCardAttrInfo::~EquipmentCardAttrInfo() = default;

void EquipmentCardAttrInfo::refreshCardValue() {
  auto& model = ModenManager::getInstance().initEquipmentModel();
  // This call also writes the equipment HP and attack into the card, so it does more than read.
  auto sums = EquipmentBoxCtrl::getInstance().checkEquipRecast(model.defaultCard.get());
  if (!sums) return;
  // Rows follow cardInfoData, whose stat field picks the matching sum; the row number itself is
  // not a sum index.
  for (size_t row = 0; row < labels_.size(); ++row)
    labels_[row]->setText(std::to_string((*sums)[static_cast<size_t>(EquipmentModel::cardInfoData[row].stat)]));
}

void EquipmentCardAttrInfo::dispose() {
  if (isDisposed()) return;
  // The model may already be gone at shutdown; otherwise its references to the labels are dropped
  // before the sprite is disposed.
  if (platform::Singleton<ModenManager>::exists())
    ModenManager::getInstance().initEquipmentModel().cardInfoClass.clear();
  platform::Sprite::dispose();
}

}  // namespace game
