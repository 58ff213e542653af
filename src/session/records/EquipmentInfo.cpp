/*
 * Ties a piece of equipment to its table row and routes its recast value to one attribute field.
 */
#include "session/records/EquipmentInfo.h"

namespace game {

EquipmentInfo::EquipmentInfo(int32_t equipmentId) {
  _pCsvData = &_pCsvMgr->equipmentCsv();
  pCsv = getRecord(equipmentId);
}

CsvRowPtr EquipmentInfo::getRecord(const CsvKey& equipmentId) {
  return CsvManager::Instance().equipmentCsv().getRecord(equipmentId);
}

void EquipmentInfo::setRecastVal(int32_t value) {
  int32_t* fields[] = {&maxHP,   &physicalAttack, &spellAttack, &physicalDefense, &spellDefense,
                       &present, &dodge,          &fatal,       &ductility,       &cure};
  for (int32_t* f : fields) *f = 0;
  recastVal_ = value;
  // Set attrType first: type 4 with value 50 sets physicalDefense, and a type outside 1 to 10
  // leaves all ten at 0.
  if (attrType >= 1 && attrType <= 10) *fields[attrType - 1] = value;
}

}  // namespace game
