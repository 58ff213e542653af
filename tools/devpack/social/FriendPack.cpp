// The friends' part of the development pack: the help-battle list's title, a large picture of the cache that
// the list requests when it opens, drawn from the style table.
#include "DevPack.h"
#include "art/StyleTable.h"

namespace devpack {

bool writeFriendFiles(const std::filesystem::path& root) { return writeStyledPictures(root, "social"); }

}  // namespace devpack
