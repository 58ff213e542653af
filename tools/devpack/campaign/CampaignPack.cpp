// The campaign map's part of the development pack: its cells, flags, box skins, the dev dungeons' maps and
// heads, and its floor picture, all from the style table.
#include "DevPack.h"
#include "art/StyleTable.h"

namespace devpack {

bool writeCampaignFiles(const std::filesystem::path& root) { return writeStyledPictures(root, "campaign"); }

}  // namespace devpack
