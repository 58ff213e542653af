#include "equipment/box/EquipmentRefineView.h"

#include "equipment/EquipmentBoxCtrl.h"

namespace game {

EquipmentRefineView::EquipmentRefineView(EquipmentBoxCtrl& ctrl) : ctrl_(ctrl) {}
EquipmentRefineView::~EquipmentRefineView() = default;

void EquipmentRefineView::refreshView() { data_.reset(); }
void EquipmentRefineView::setData(const std::shared_ptr<EquipmentInfo>& item) { data_ = item; }
void EquipmentRefineView::dispose() { platform::Sprite::dispose(); }

}  // namespace game
