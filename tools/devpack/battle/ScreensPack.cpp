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
  <Screen name="BattleReward">
    <Item name="barrierNameIcon" x="90" y="112"/>
    <Item name="fubenName" x="140" y="118"/>
    <Item name="goldIcon" x="100" y="160"/>
    <Item name="getGoldenLabel" x="150" y="166"/>
    <Item name="expIcon" x="100" y="205"/>
    <Item name="getExpLabel" x="150" y="210"/>
    <Item name="levelIcon" x="100" y="250"/>
    <Item name="levelNum" x="165" y="252"/>
    <Item name="ExpImage" x="107" y="292"/>
    <Item name="hdzlLabel" x="90" y="330"/>
    <Item name="rewardPanel" x="95" y="370"/>
    <Item name="resultWordBg" x="90" y="120"/>
    <Item name="resultWordLight" x="110" y="110"/>
    <Item name="resultWord" x="120" y="140"/>
    <Item name="btn_close" x="170" y="455"/>
  </Screen>
</ScreenList>
)";

}  // namespace

bool writeBattleScreenFiles(const std::filesystem::path& root) {
  bool ok = writeText(root / "res" / "xml" / "BattleScreensPos.xml", kLayouts);
  return writeStyledPictures(root, "battlescreens") && ok;
}

}  // namespace devpack
