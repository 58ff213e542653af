// The qualifying screen's part of the development pack: its pictures, rows of the "qualify" part of the style
// table, in an atlas of the "ui" folder that the loading screen loads (the screen has no module atlas).
#include "DevPack.h"
#include "art/StyleTable.h"

namespace devpack {

bool writeQualifyFiles(const std::filesystem::path& root) { return writeStyledPictures(root, "qualify"); }

}  // namespace devpack
