/*
 * Builds a bag stack from its table row and checks its count against the compound's need.
 */
#include "session/records/Item.h"

#include "tables/csv/CsvValue.h"

namespace game {

Item::Item(int32_t itemId, int32_t itemNum) : Item_ItemId(itemId), Item_ItemNum(itemNum) {
  _pCsvData = &_pCsvMgr->itemCsv();
  pCsv = getRecord(itemId);
  if (!pCsv) return;
  CsvValue m = pCsv->get("Csv_Material");
  // A cell parsed as a list is joined again with "|", the form checkMaterial searches.
  if (auto* list = std::get_if<TextList>(&m)) {
    for (size_t i = 0; i < list->size(); ++i) material += (i ? "|" : "") + (*list)[i];
  } else {
    material = csv::toText(m);
  }
}

CsvRowPtr Item::getRecord(const CsvKey& itemId) { return CsvManager::Instance().itemCsv().getRecord(itemId); }

bool Item::checkMaterial() const {
  size_t bar = material.find('|');
  if (bar == std::string::npos) return false;
  size_t end = material.find('|', bar + 1);
  // For "305|10" the need is 10, so a stack of 9 gives true and 10 gives false.
  std::string_view need = std::string_view(material).substr(bar + 1, end == std::string::npos ? end : end - bar - 1);
  return Item_ItemNum < csv::textToNumber(need);
}

}  // namespace game
