#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/codec/Zip.h"
#include "platform/core/ByteArray.h"
#include "platform/core/Log.h"
#include "support/AppFixture.h"
#include "support/LogCapture.h"
#include "tables/csv/CsvManager.h"
#include "tables/writer/BinTableWriter.h"
#include "tables/writer/TableSource.h"

namespace tabletest {

// A binary table from a column list ("Id:key,Name:str") and rows of cells.
inline std::vector<uint8_t> binTable(const std::vector<game::TableColumn>& columns,
                                     const std::vector<std::vector<std::string>>& rows) {
  game::BinTableWriter w(columns, "test");
  for (const auto& r : rows) w.addRow(r);
  return w.finish();
}

// A table from the readable source form.
inline std::vector<uint8_t> binTable(std::string_view source) {
  std::string error;
  auto parsed = game::TableSource::parse(source, "test", &error);
  EXPECT_TRUE(parsed) << error;
  return parsed ? game::writeBinTable(*parsed) : std::vector<uint8_t>{};
}

inline platform::ByteArray archive(const std::map<std::string, std::vector<uint8_t>>& entries) {
  platform::codec::ZipWriter zip;
  zip.setGb2312Names(true);
  for (const auto& [name, data] : entries) zip.add(name, data);
  return platform::ByteArray(zip.finish());
}

// A plain table parsed straight from bytes, outside the registry.
inline std::unique_ptr<game::CsvData> parsedTable(const std::vector<uint8_t>& bytes) {
  auto t = std::make_unique<game::CsvData>("test");
  t->parseConfig(platform::ByteArray(bytes));
  return t;
}

using testsupport::LogCapture;

// Every test starts with a fresh registry; `load` hands it an archive of the given tables (".csv" added).
class TableTest : public testsupport::AppFixture {
 protected:
  game::CsvManager& mgr() { return game::CsvManager::Instance(); }
  void load(const std::map<std::string, std::vector<uint8_t>>& tables) {
    std::map<std::string, std::vector<uint8_t>> entries;
    for (const auto& [name, data] : tables) entries[name + ".csv"] = data;
    platform::ByteArray bytes = archive(entries);
    mgr().configData(bytes);
  }
  static std::unique_ptr<game::CsvData> parsed(const std::vector<uint8_t>& bytes) { return parsedTable(bytes); }
};

}  // namespace tabletest
