#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "equipment/EquipmentModel.h"

namespace game {

class EquipmentInfo;

// The workshop side of equipment: the output area's records and the checks the equipment requests make.
// The output list is kept true whether or not the workshop is open; only its cells wait for the screen.
class EquipmentCtrl {
 public:
  static constexpr const char* NAME = "EquipmentCtrl";
  static constexpr const char* SCREEN_ID = "EQUIPMENT_SCREEN";
  using EquipPtr = std::shared_ptr<EquipmentInfo>;

  static EquipmentCtrl& getInstance();

  // True when the box holds as many items as it has open cells, or more.
  bool checkBoxFull() const;
  EquipPtr getOutEquipData(int32_t guid) const;
  // The output record of that guid leaves the output list and its guid leaves guidArr; kind says why
  // ("getequip", "sell", "decompose").
  void removeEquipmentItem(int32_t guid, const std::string& kind);

  // The workshop screen's cells: nothing to add, renumber or update until the screen is built.
  void addOutputEquip(const EquipPtr&) {}
  void refreshOutputEquipIndex() {}
  void refreshTechState(int32_t) {}
};

}  // namespace game
