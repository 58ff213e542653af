#pragma once
#include "tables/csv/CsvData.h"
#include "tables/csv/CsvManager.h"

namespace game {

// Base of the row records: a record points at its table and at the one shared row of its key.
class ConfigInfoBase {
 public:
  ConfigInfoBase() : _pCsvMgr(&CsvManager::Instance()) {}

 protected:
  CsvData* _pCsvData = nullptr;

 public:
  CsvRowPtr pCsv;

 protected:
  CsvManager* _pCsvMgr;
};

}  // namespace game
