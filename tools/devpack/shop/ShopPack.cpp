// The shops' part of the development pack: the recharge list's banner, rows and dialog, and the first-recharge
// gift's title, buttons and panel, drawn from the style table.
#include "DevPack.h"
#include "art/StyleTable.h"

namespace devpack {

bool writeShopFiles(const std::filesystem::path& root) { return writeStyledPictures(root, "shop"); }

}  // namespace devpack
