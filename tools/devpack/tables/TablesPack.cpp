#include <fstream>
#include <iostream>
#include <set>

#include "DevPack.h"
#include "tables/csv/CsvManager.h"
#include "tables/writer/TableSource.h"

namespace devpack {

namespace {

bool writeFile(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  auto tmp = file;
  tmp += ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      std::cerr << "devpack: cannot write " << tmp << "\n";
      return false;
    }
  }
  std::filesystem::rename(tmp, file, ec);
  if (ec) {
    std::cerr << "devpack: cannot replace " << file << ": " << ec.message() << "\n";
    return false;
  }
  return true;
}

}  // namespace

bool writeTables(const std::filesystem::path& root) {
  const std::filesystem::path sources = QUOR_TABLES_DATA_DIR;
  // Every table the client reads must have its source, or features find it empty.
  std::set<std::string> missing;
  for (const auto& name : game::CsvManager::tableNames()) {
    if (!std::filesystem::exists(sources / (name + ".csv"))) missing.insert(name);
  }
  for (const auto& name : missing) std::cerr << "devpack: no source for table " << name << "\n";
  if (!missing.empty()) return false;
  try {
    return writeFile(root / "res/csv/csv_config.zip", game::buildTableArchive(sources));
  } catch (const std::exception& e) {
    std::cerr << "devpack: tables: " << e.what() << "\n";
    return false;
  }
}

}  // namespace devpack
