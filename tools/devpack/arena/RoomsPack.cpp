// The rooms' and the military rank screen's part of the development pack: their layout entries in a file of
// their own ("xml/RoomsScreensPos.xml"); their pictures are rows of the arena part of the style table.
#include "DevPack.h"
#include "PackFiles.h"

namespace devpack {

namespace {

const char* kLayouts = R"(<?xml version="1.0" encoding="UTF-8"?>
<ScreenList>
  <Screen name="HonorView">
    <Item name="rank_list" x="87" y="124" width="0" height="0"/>
    <Item name="info" x="362" y="124" width="0" height="0"/>
  </Screen>
  <Screen name="DuelAreanView">
    <Item name="info" x="700" y="110" width="0" height="0"/>
  </Screen>
</ScreenList>
)";

}  // namespace

bool writeRoomsFiles(const std::filesystem::path& root) {
  return writeText(root / "res" / "xml" / "RoomsScreensPos.xml", kLayouts);
}

}  // namespace devpack
