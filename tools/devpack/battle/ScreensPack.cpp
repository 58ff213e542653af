// The battle screens' part of the development pack: the layout of the top bar ("xml/BattleScreensPos.xml",
// merged into the layout tables when the loading screen loads the "xml" folder), the pictures of the bars and
// controls (an atlas that the module list "SCREEN_BATTLE" loads), and the battle maps, PNG content under the
// ".jpg" names the maps ask for.
#include "DevPack.h"
#include "PackFiles.h"
#include "art/StyleTable.h"

namespace devpack {

namespace {

// The top bar along the top edge, the drop counters and the speed button along the bottom one; the campaign's
// stage plate takes the bottom left corner.
const char* kLayouts = R"(<?xml version="1.0" encoding="UTF-8"?>
<ScreenList>
  <Screen name="SceneTopUI">
    <Item name="TopUIbg1" x="0" y="0"/>
    <Item name="TopUIbg2" x="0" y="590"/>
    <Item name="huihe_img" x="425" y="4"/>
    <Item name="huihe_txt" x="453" y="12"/>
    <Item name="speedBtn" x="884" y="592"/>
    <Item name="cardimg" x="430" y="597"/>
    <Item name="equimg" x="540" y="597"/>
    <Item name="speimg" x="650" y="597"/>
    <Item name="magstoimg" x="760" y="597"/>
    <Item name="dropco0" x="470" y="600"/>
    <Item name="dropco1" x="580" y="600"/>
    <Item name="dropco2" x="690" y="600"/>
    <Item name="dropco3" x="800" y="600"/>
  </Screen>
</ScreenList>
)";

}  // namespace

bool writeBattleScreenFiles(const std::filesystem::path& root) {
  bool ok = writeText(root / "res" / "xml" / "BattleScreensPos.xml", kLayouts);
  return writeStyledPictures(root, "battlescreens") && ok;
}

}  // namespace devpack
