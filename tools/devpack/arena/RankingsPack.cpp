// The leaderboards' part of the development pack: their layout entries in a file of their own
// ("xml/RankingsScreensPos.xml") and their pictures, the "rankings" part of the style table: the tab and sub-bar
// skins, the two row backgrounds, the tab bar's arrow and the panel's large background.
#include "DevPack.h"
#include "PackFiles.h"
#include "art/StyleTable.h"

namespace devpack {

namespace {

// Ten rows of 50 with gaps of 2 are 518 high: the list shows seven and a half and scrolls the rest.
const char* kLayouts = R"(<?xml version="1.0" encoding="UTF-8"?>
<ScreenList>
  <Screen name="rankings">
    <Item name="rankTabar" x="80" y="64" width="790" height="64"/>
    <Item name="ranklistView" x="200" y="180" width="0" height="0"/>
    <Item name="ranklistdown" x="0" y="0" width="707" height="390"/>
    <Item name="ranktext" x="0" y="398" width="250" height="30"/>
    <Item name="rankRadio0" x="230" y="134" width="0" height="0"/>
    <Item name="rankRadio1" x="380" y="134" width="0" height="0"/>
    <Item name="rankRadio2" x="530" y="134" width="0" height="0"/>
    <Item name="equipBar" x="50" y="185" width="0" height="0"/>
  </Screen>
</ScreenList>
)";

}  // namespace

bool writeRankingsFiles(const std::filesystem::path& root) {
  bool ok = writeText(root / "res" / "xml" / "RankingsScreensPos.xml", kLayouts);
  return writeStyledPictures(root, "rankings") && ok;
}

}  // namespace devpack
