// The auction house's part of the development pack: the offer rows' grounds and the screen's large pictures,
// drawn from the style table.
#include "DevPack.h"
#include "art/StyleTable.h"

namespace devpack {

bool writeAuctionFiles(const std::filesystem::path& root) { return writeStyledPictures(root, "auction"); }

}  // namespace devpack
