/*
 * Builds the whole development pack by running the writers one after another on one output
 * directory. They share only that directory and the flag ok, which becomes the exit code: 0 for
 * success, 1 for a failure, 2 for a missing argument. Order matters where a writer reads files
 * that an earlier one made.
 */
#include <chrono>
#include <iostream>

#include "DevPack.h"

// Fontconfig keeps its caches to the end of the process; in sanitizer builds that is not a leak of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }
// Keeps LeakSanitizer from listing the suppressions it matched at exit.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: quor_devpack OUTPUT_DIR\n";
    return 2;
  }
  std::filesystem::path root = argv[1];
  std::error_code ec;
  // An existing directory is no error here, so the tool can run again over an earlier pack.
  std::filesystem::create_directories(root, ec);
  if (ec) {
    std::cerr << "devpack: cannot create " << root << ": " << ec.message() << "\n";
    return 1;
  }
  const auto started = std::chrono::steady_clock::now();
  // Each later call stands left of "&& ok", so one failure does not stop the remaining writers.
  bool ok = devpack::writeArt(root);
  ok = devpack::writeTables(root) && ok;
  ok = devpack::writeShellFiles(root) && ok;
  ok = devpack::writeUiKitFiles(root) && ok;
  ok = devpack::writeFilterFiles(root) && ok;
  ok = devpack::writeTownFiles(root) && ok;
  ok = devpack::writeBattleFiles(root) && ok;
  ok = devpack::writeSkillEffectFiles(root) && ok;
  ok = devpack::writeFormationFiles(root) && ok;
  ok = devpack::writeCardsFiles(root) && ok;
  ok = devpack::writeBattleFigureFiles(root) && ok;
  ok = devpack::writeTowerFiles(root) && ok;
  ok = devpack::writeBattleScreenFiles(root) && ok;
  ok = devpack::writeBattleResultFiles(root) && ok;
  ok = devpack::writeCampaignFiles(root) && ok;
  ok = devpack::writeGrowthFiles(root) && ok;
  ok = devpack::writeGoddessFiles(root) && ok;
  ok = devpack::writeEquipmentFiles(root) && ok;
  ok = devpack::writeArenaFiles(root) && ok;
  ok = devpack::writeCampWarFiles(root) && ok;
  ok = devpack::writeMailFiles(root) && ok;
  ok = devpack::writeQualifyFiles(root) && ok;
  ok = devpack::writeFriendFiles(root) && ok;
  ok = devpack::writeShopFiles(root) && ok;
  ok = devpack::writeAuctionFiles(root) && ok;
  ok = devpack::writeQuestsFiles(root) && ok;
  // Must follow writeShellFiles: it inserts its entries into ResourceConfig.xml and fails when
  // that file is missing.
  ok = devpack::writeDevtoolsFiles(root) && ok;
  // Last: its file list records the size and MD5 of everything written above.
  ok = devpack::writeServerFiles(root) && ok;
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
  // Printed after failures too; only the exit code tells them apart.
  std::cout << "devpack: " << root.string() << " written in " << ms << " ms\n";
  return ok ? 0 : 1;
}
