#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "session/net/IProtocal.h"

namespace game {

class EquipmentInfo;

// The one reader and writer of the equipment messages. Its handlers write the equipment model and the cards'
// slots, then ask the box and workshop controllers to refresh whatever of theirs is open. A body that ends
// inside a field, or a count the body cannot hold, is logged and dropped before anything is applied.
class ProtocalEquipmentSystem : public IProtocal {
 public:
  // One item as the equipment messages carry it (33 bytes).
  struct SyncRecord {
    uint32_t equipId = 0;
    int32_t guid = 0;
    double cardGuid = 0;
    int32_t level = 0;
    int32_t power = 0;
    int32_t lock = 0;
    int32_t pos = 0;
    int32_t index = 0;
    int32_t attrType = 0;
    int32_t recastVal = 0;
    int32_t rushLevel = 0;
  };
  static constexpr size_t RECORD_BYTES = 33;
  static constexpr int32_t HAMMER_ITEM = 20802;

  static ProtocalEquipmentSystem& getInstance();
  void init(MsgMap& map) override;

  // --- senders ----------------------------------------------------------------------------------------------
  void equipmentMadeByHammer(int32_t index, int32_t type = 0);                                     // 675
  void equipmentGet(int32_t guid, int32_t type = 0);                                               // 662
  void equipmentSell(int32_t guid, int32_t type = 0);                                              // 663
  void equipmentDecompose(int32_t guid, int32_t type = 0);                                         // 664
  void equipmentLock(int32_t guid, int32_t type = 0);                                              // 665
  void equipmentOnOff(int32_t guid, double cardguid, int32_t pos, int32_t index, int32_t action);  // 667
  void equipmentRecharge(int32_t guid);                                                            // 668
  void equipmentCost(int32_t index);                                                               // 669
  void callTech();                                                                                 // 670
  void equipRecast(int32_t guid, int32_t type);                                                    // 671
  void rushEquip(int32_t guid, int32_t isPertect);                                                 // 673

  // --- handlers ---------------------------------------------------------------------------------------------
  void backEquipGet(Order& body);        // 662
  void backEquipSell(Order& body);       // 663
  void backEquipDecompose(Order& body);  // 664
  void backEquipLock(Order& body);       // 665
  void backEquipSync(Order& body);       // 666
  void backEquipDrag(Order& body);       // 667
  void backEquipPower(Order& body);      // 668
  void backTechStatus(Order& body);      // 670
  void backEquipRecast(Order& body);     // 671
  void backEquipSort(Order& body);       // 672
  void backEquipRush(Order& body);       // 673

  static SyncRecord readRecord(Order& body);
  // A new record over the row of the sync record's equipment id; null (logged) when the table lacks the id.
  static std::shared_ptr<EquipmentInfo> build(const SyncRecord& r, int32_t msgId);
};

}  // namespace game
