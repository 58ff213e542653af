// The camp choice's layout entries ("selectCamp") in a file of their own, merged into the layout tables with
// the "xml" folder. The camp war's pictures are rows of the style table under the "campwar" part.
#include "DevPack.h"
#include "PackFiles.h"

namespace devpack {

namespace {

const char* kLayouts = R"(<?xml version="1.0" encoding="UTF-8"?>
<ScreenList>
  <Screen name="selectCamp">
    <Item name="titile" x="280" y="60" width="400" height="60"/>
    <Item name="desBg" x="70" y="140" width="380" height="300"/>
    <Item name="lmDesBg" x="80" y="240" width="360" height="180"/>
    <Item name="lmqz" x="220" y="150" width="80" height="80"/>
    <Item name="lmDes" x="100" y="255" width="320" height="150"/>
    <Item name="desBg1" x="510" y="140" width="380" height="300"/>
    <Item name="blDesBg" x="520" y="240" width="360" height="180"/>
    <Item name="blqz" x="660" y="150" width="80" height="80"/>
    <Item name="blDes" x="540" y="255" width="320" height="150"/>
    <Item name="des1" x="100" y="455" width="760" height="40"/>
    <Item name="selectlmBtn" x="140" y="520" width="160" height="56"/>
    <Item name="selrandomBtn" x="400" y="520" width="160" height="56"/>
    <Item name="selectblBtn" x="660" y="520" width="160" height="56"/>
  </Screen>
</ScreenList>
)";

}  // namespace

bool writeCampBattleFiles(const std::filesystem::path& root) {
  return writeText(root / "res" / "xml" / "CampBattleScreensPos.xml", kLayouts);
}

}  // namespace devpack
