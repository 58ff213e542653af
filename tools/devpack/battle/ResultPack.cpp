// The battle result's part of the development pack: its pictures (an atlas that the module list
// "SCREEN_BATTLE_REPORT" loads), its large panel picture and its effect sheets. Its layout group "BattleReward"
// stands in the battle screens' layout file.
#include "DevPack.h"
#include "art/StyleTable.h"

namespace devpack {

bool writeBattleResultFiles(const std::filesystem::path& root) { return writeStyledPictures(root, "battleresult"); }

}  // namespace devpack
