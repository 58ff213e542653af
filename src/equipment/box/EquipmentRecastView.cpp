#include "equipment/box/EquipmentRecastView.h"

#include "equipment/EquipmentBoxCtrl.h"

namespace game {

EquipmentRecastView::EquipmentRecastView(EquipmentBoxCtrl& ctrl) : ctrl_(ctrl) {}
EquipmentRecastView::~EquipmentRecastView() = default;

void EquipmentRecastView::setRecastEquipdata(const std::shared_ptr<EquipmentInfo>& item) { data_ = item; }
void EquipmentRecastView::setEndData(const std::vector<std::string>&) {}
void EquipmentRecastView::checkGold() {}
void EquipmentRecastView::dispose() { platform::Sprite::dispose(); }

}  // namespace game
