/*
 * Sets up the technicians and offers linear look-ups over the equipment lists and guidArr. The
 * list helpers skip null entries and stop at the first match; records are shared pointers, so one
 * taken from a list lives on for whoever holds it.
 */
#include "equipment/EquipmentModel.h"

#include <algorithm>

#include "equipment/EquipTechItem.h"
#include "equipment/EquipmentOutPutItem.h"
#include "equipment/SingleEmptyBox.h"
#include "equipment/SingleEquipment.h"
#include "session/records/EquipmentInfo.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

EquipmentModel::~EquipmentModel() = default;

EquipmentModel::EquipmentModel() {
  const char* names[] = {"铁匠学徒", "铁匠", "工匠", "大师", "宗师"};
  // Only the first technician starts available; the other four start locked.
  for (size_t i = 0; i < techData.size(); ++i) techData[i] = {names[i], i == 0 ? 1 : 0};
}

EquipmentModel::EquipList EquipmentModel::getUserEquipDataByCardID(double cardGuid) const {
  EquipList out;
  for (const auto& e : userEquipData)
    if (e && e->card_guid == cardGuid) out.push_back(e);
  return out;
}

bool EquipmentModel::knowsGuid(int32_t guid) const {
  return std::find(guidArr.begin(), guidArr.end(), guid) != guidArr.end();
}

void EquipmentModel::forgetGuid(int32_t guid) {
  // Removes one occurrence; a guid stored twice would still be known afterwards.
  auto it = std::find(guidArr.begin(), guidArr.end(), guid);
  if (it != guidArr.end()) guidArr.erase(it);
}

EquipmentModel::EquipPtr EquipmentModel::find(const EquipList& list, int32_t guid) {
  for (const auto& e : list)
    if (e && e->guid == guid) return e;
  return nullptr;
}

EquipmentModel::EquipPtr EquipmentModel::take(EquipList& list, int32_t guid) {
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (*it && (*it)->guid == guid) {
      // The pointer is copied before the erase, which destroys the list's own copy and invalidates
      // the iterator; returning at once avoids using it again.
      EquipPtr e = *it;
      list.erase(it);
      return e;
    }
  }
  return nullptr;
}

}  // namespace game
