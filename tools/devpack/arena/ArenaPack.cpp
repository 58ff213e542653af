// The arena's part of the development pack: the ladder's pictures in the module atlas that the arena screen
// loads when it opens (drawn from the style table), and the ladder's layout entries in a file of their own
// ("xml/ArenaScreensPos.xml", merged into the layout tables when the loading screen loads the "xml" folder).
#include "DevPack.h"
#include "PackFiles.h"
#include "art/StyleTable.h"

namespace devpack {

namespace {

const char* kLayouts = R"(<?xml version="1.0" encoding="UTF-8"?>
<ScreenList>
  <Screen name="ArenaChallengeView">
    <Item name="info_panel" x="40" y="115" width="0" height="0"/>
  </Screen>
</ScreenList>
)";

}  // namespace

bool writeArenaFiles(const std::filesystem::path& root) {
  bool ok = writeText(root / "res" / "xml" / "ArenaScreensPos.xml", kLayouts);
  ok = writeStyledPictures(root, "arena") && ok;
  ok = writeRoomsFiles(root) && ok;
  ok = writeRankingsFiles(root) && ok;
  return ok;
}

}  // namespace devpack
