// Mail's part of the development pack: the list's title, row and mark pictures, the reader's large background
// and system mark, and the attachment frame, drawn from the style table.
#include "DevPack.h"
#include "art/StyleTable.h"

namespace devpack {

bool writeMailFiles(const std::filesystem::path& root) { return writeStyledPictures(root, "mail"); }

}  // namespace devpack
