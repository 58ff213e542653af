#pragma once
#include <cstdint>
#include <string>

#include "tables/csv/CsvKey.h"
#include "tables/info/ConfigInfoBase.h"

namespace game {

// One stack of the item bag over its item-table row.
class Item : public ConfigInfoBase {
 public:
  explicit Item(int32_t itemId = 0, int32_t itemNum = 0);
  static CsvRowPtr getRecord(const CsvKey& itemId);

  int32_t Item_ItemId = 0;
  int32_t Item_ItemNum = 0;
  // The row's Csv_Material: the id the compound makes and the number of this item one compound uses,
  // joined by "|"; "" or "0" for an item that compounds into nothing.
  std::string material;

  bool ifCanMix() const { return !material.empty() && material != "0"; }
  // True when the stack holds fewer than one compound uses; false when the material has no "|".
  bool checkMaterial() const;
};

}  // namespace game
