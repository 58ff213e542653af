/*
 * Looks up a black market row and writes into it the name and quality of the goods it refers to,
 * taken from the item, card or equipment table according to Csv_Type.
 */
#include "tables/info/MarketInfo.h"

namespace game {

CsvRowPtr MarketInfo::getRecord(const CsvKey& index) {
  auto& mgr = CsvManager::Instance();
  CsvRowPtr row = mgr.blackmarketCsv().getRecord(index);
  if (!row) return nullptr;
  int64_t goodsId = row->getInt("Csv_ItemIndex");
  CsvRowPtr goods;
  bool itemName = false;
  switch (row->getInt("Csv_Type", -1)) {
    case 0:
      goods = mgr.itemCsv().getRecord(goodsId);
      itemName = true;
      break;
    case 1:
      goods = mgr.cardCsv().getRecord(goodsId);
      break;
    case 2:
      goods = mgr.equipmentCsv().getRecord(goodsId);
      break;
    default:
      break;
  }
  // With another type or no matching goods, the row keeps its own name and quality.
  if (goods) {
    if (itemName) {
      row->set("Csv_Name", goods->getString("Csv_Name"));
    } else {
      row->set("Csv_Name", goods->get("Csv_Name"));
    }
    row->set("Csv_Quality", goods->get("Csv_Quality"));
  }
  return row;
}

}  // namespace game
