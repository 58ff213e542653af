/*
 * Turns battle report texts into the pack's battle files; a source rejected with invalid_argument
 * is reported by name and skipped, so the rest still get written.
 */
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "DevPack.h"
#include "PackFiles.h"
#include "art/StyleTable.h"
#include "battle/report/BattleFile.h"

namespace devpack {

// The battle's pictures from the style table; then every source "reports/<name>.txt" becomes
// "battles/<name>.battle".
bool writeBattleFiles(const std::filesystem::path& root) {
  bool ok = writeStyledPictures(root, "battle");
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(QUOR_BATTLE_REPORTS_DIR, ec)) {
    if (entry.path().extension() != ".txt") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    try {
      const auto file = game::BattleFile::fromSource(text.str());
      // The write stands left of "&& ok" so that it still runs after an earlier failure.
      ok = writeText(root / "battles" / (entry.path().stem().string() + ".battle"), file.write()) && ok;
    } catch (const std::invalid_argument& e) {
      std::cerr << "devpack: " << entry.path().filename().string() << ": " << e.what() << "\n";
      ok = false;
    }
  }
  // A folder that cannot be opened sets ec and gives an empty loop, so the error surfaces only
  // here.
  if (ec) {
    std::cerr << "devpack: no battle sources: " << ec.message() << "\n";
    return false;
  }
  return ok;
}

}  // namespace devpack
