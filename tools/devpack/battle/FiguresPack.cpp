// The battle figures' part of the development pack: the player cards' looks and frame, the HP skins, the
// goddesses' portraits, bursts, name plates, quality frames and heads, and the fury gauge, all drawn from the
// style table.
#include "DevPack.h"
#include "art/StyleTable.h"

namespace devpack {

bool writeBattleFigureFiles(const std::filesystem::path& root) { return writeStyledPictures(root, "battlefigures"); }

}  // namespace devpack
