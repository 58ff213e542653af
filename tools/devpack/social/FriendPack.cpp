// The friends' part of the development pack, drawn from the style table: the help-battle list's title, the
// friends screen's rows and marks, the player menu, the player view's title plate and bar, and the invite
// screen's frame, texts, code strip (a large picture of the cache) and share buttons.
#include "DevPack.h"
#include "art/StyleTable.h"

namespace devpack {

bool writeFriendFiles(const std::filesystem::path& root) { return writeStyledPictures(root, "social"); }

}  // namespace devpack
