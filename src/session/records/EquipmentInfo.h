#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "tables/csv/CsvKey.h"
#include "tables/info/ConfigInfoBase.h"

namespace game {

// One piece of equipment over its equipment-table row.
class EquipmentInfo : public ConfigInfoBase {
 public:
  // The names of the equipment types, indexed by the row's Csv_Type.
  static constexpr std::array<std::string_view, 6> eType = {"武器", "头盔", "手套", "胸甲", "护腿", "战靴"};

  explicit EquipmentInfo(int32_t equipmentId = -1);
  static CsvRowPtr getRecord(const CsvKey& equipmentId);

  int32_t guid = 0;
  double card_guid = 0;
  int32_t level = 1;
  int32_t power = 0;
  int32_t lock = 0;
  int32_t pos = 0;
  int32_t index = 0;
  int32_t attrType = 0;
  int32_t rushLevel = 0;
  int32_t maxHP = 0;
  int32_t physicalAttack = 0;
  int32_t spellAttack = 0;
  int32_t physicalDefense = 0;
  int32_t spellDefense = 0;
  int32_t present = 0;
  int32_t dodge = 0;
  int32_t fatal = 0;
  int32_t ductility = 0;
  int32_t cure = 0;
  double takeOffCardGuid = 0;
  int32_t recastEndAttrType = 0;
  int32_t recastEndVal = 0;

  // Writing clears the ten attribute fields and puts the value into the one that attrType names now.
  void setRecastVal(int32_t value);
  int32_t recastVal() const { return recastVal_; }

 private:
  int32_t recastVal_ = 0;
};

}  // namespace game
