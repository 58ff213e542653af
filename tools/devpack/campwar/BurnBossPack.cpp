// The cross-server boss's part of the development pack: the boss clip "Boss_Fire", the boss screen's and the coin
// shop's pictures (drawn from the style table into "burnboss_spritesheet"). The backdrop "strongBackGround" is the
// arena rooms' picture.
#include "DevPack.h"
#include "art/StyleTable.h"

namespace devpack {

bool writeBurnBossFiles(const std::filesystem::path& root) { return writeStyledPictures(root, "burnboss"); }

}  // namespace devpack
