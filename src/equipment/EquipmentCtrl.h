#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "equipment/EquipmentModel.h"
#include "shell/modulebase/AModuleCtrl.h"

namespace game {

class EquipmentInfo;
class EquipmentScreen;

// The workshop ("EQUIPMENT_SCREEN") and its side of equipment: the output area's records and the checks the
// equipment requests make. The output list is kept true whether or not the workshop is open; only its cells
// wait for the screen.
class EquipmentCtrl : public AModuleCtrl {
 public:
  static constexpr const char* NAME = "EquipmentCtrl";
  static constexpr const char* SCREEN_ID = "EQUIPMENT_SCREEN";
  using EquipPtr = std::shared_ptr<EquipmentInfo>;

  static EquipmentCtrl& getInstance();
  EquipmentCtrl();

  // Reads the summon price, then shows the workshop.
  void openView(std::any data = {}) override;
  void moduleViewInitSucceed() override;
  void dispose() override;
  // The workshop while it is shown.
  std::shared_ptr<EquipmentScreen> screen() const { return screen_.lock(); }
  void openEquipBoxView();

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

  // The workshop's cells: nothing to add, renumber or update while it is not shown. index: 0 to 4.
  void addOutputEquip(const EquipPtr& equip);
  void refreshOutputEquipIndex();
  void refreshTechState(int32_t index);

 private:
  std::weak_ptr<EquipmentScreen> screen_;
};

}  // namespace game
