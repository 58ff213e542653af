// The skill effects' part of the development pack: the effect-clip atlases (rows of the style table, part
// "skill") and a short silent sound for every sound the dev skill table names.
#include <filesystem>
#include <iostream>
#include <set>
#include <string>

#include "DevPack.h"
#include "PackFiles.h"
#include "art/StyleTable.h"
#include "tables/writer/TableSource.h"

namespace devpack {

namespace {

// The values of the named columns of a dev table, without the "none" values.
std::set<std::string> namesIn(const std::string& table, std::initializer_list<const char*> columns) {
  std::set<std::string> out;
  std::string error;
  auto source = game::TableSource::load(std::filesystem::path(QUOR_TABLES_DATA_DIR) / (table + ".csv"), &error);
  if (!source) {
    std::cerr << "devpack: " << table << ": " << error << "\n";
    return out;
  }
  for (size_t c = 0; c < source->columns.size(); ++c) {
    bool wanted = false;
    for (const char* name : columns) wanted = wanted || source->columns[c].name == name;
    if (!wanted) continue;
    for (const auto& row : source->rows)
      if (c < row.size() && !row[c].empty() && row[c] != "0") out.insert(row[c]);
  }
  return out;
}

}  // namespace

bool writeSkillEffectFiles(const std::filesystem::path& root) {
  bool ok = writeStyledPictures(root, "skill");
  // A quarter of a second of silence each (10 frames of 26 ms).
  const auto mp3 = silentMp3(10);
  const auto sounds = namesIn("skill", {"MySound", "MiddleSound", "StruckSound", "RangeSound"});
  if (sounds.empty()) ok = false;
  for (const auto& name : sounds)
    ok = writeBytes(root / "res" / "sound" / "skill" / (name + ".mp3"), mp3.data(), mp3.size()) && ok;
  return ok;
}

}  // namespace devpack
