#include "equipment/EquipmentCtrl.h"

#include "platform/core/Singleton.h"
#include "session/models/ModenManager.h"
#include "session/records/EquipmentInfo.h"
#include "session/records/PlayerCtrl.h"

namespace game {

namespace {
EquipmentModel& model() { return ModenManager::getInstance().initEquipmentModel(); }
}  // namespace

EquipmentCtrl& EquipmentCtrl::getInstance() { return platform::Singleton<EquipmentCtrl>::getInstance(); }

bool EquipmentCtrl::checkBoxFull() const {
  const int64_t open = static_cast<uint32_t>(PlayerCtrl::getInstance().playerData.Player_EquipGridNum);
  return static_cast<int64_t>(model().equipmentData.size()) >= open;
}

EquipmentCtrl::EquipPtr EquipmentCtrl::getOutEquipData(int32_t guid) const {
  return EquipmentModel::find(model().outputEquipData, guid);
}

void EquipmentCtrl::removeEquipmentItem(int32_t guid, const std::string&) {
  auto& m = model();
  if (EquipmentModel::take(m.outputEquipData, guid)) m.forgetGuid(guid);
}

}  // namespace game
