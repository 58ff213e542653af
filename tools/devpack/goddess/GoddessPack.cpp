// The goddess system's part of the development pack: the goddess screen's pictures, its effect sheet and large
// pictures (drawn from the style table).
#include "DevPack.h"
#include "PackFiles.h"
#include "art/StyleTable.h"

namespace devpack {

bool writeGoddessFiles(const std::filesystem::path& root) { return writeStyledPictures(root, "goddess"); }

}  // namespace devpack
