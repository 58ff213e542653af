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

  static constexpr int32_t ONE_KEY_PAY = 500;

  // True when the box holds as many items as it has open cells, or more.
  bool checkBoxFull() const;
  // Some output item can be picked up (quality 1 or above), sold (quality 0 or below), decomposed in one key
  // (quality from 1 to below the given one).
  bool canPickup() const;
  bool canSell() const;
  bool canQuickSolve(int32_t quality) const;
  // Reads the summon price of technician 4 from the config table.
  void loadPrices();

  // The workshop's actions, each checked in its order before anything is sent.
  void makeByTech(int32_t number);
  void summonTech();
  void oneKeyMake();
  void oneKeySell();
  void oneKeyPickup();
  void oneKeyDecompose();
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
