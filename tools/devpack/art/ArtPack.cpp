// The pictures at the pack's root: the start-up logo and a first atlas, drawn from the style table.
#include "DevPack.h"
#include "art/StyleTable.h"

namespace devpack {

bool writeArt(const std::filesystem::path& root) { return writeStyledPictures(root, "art"); }

}  // namespace devpack
