// The UI kit's part of the development pack: the widgets' pictures (drawn from the style table) and the portrait
// layouts in a layout file of their own ("xml/UiKitScreensPos.xml", merged into the layout tables when the
// loading screen loads the "xml" folder).
#include <string>

#include "DevPack.h"
#include "PackFiles.h"
#include "art/StyleTable.h"

namespace devpack {

namespace {

const char* kLayouts = R"(<?xml version="1.0" encoding="UTF-8"?>
<ScreenList>
  <Screen name="smallavatar">
    <Item name="avatarbg" x="-5" y="-5"/>
    <Item name="avatar" x="0" y="0"/>
    <Item name="head" x="0" y="0"/>
    <Item name="avatar_dragon" x="-8" y="0"/>
    <Item name="style" x="5" y="-6" width="30" height="32"/>
    <Item name="quality" x="60" y="5"/>
    <Item name="occupationbg" x="63" y="45"/>
    <Item name="occupation" x="71" y="67"/>
  </Screen>
  <Screen name="bigavatar">
    <Item name="avatar" x="0" y="0"/>
    <Item name="head" x="-13" y="-18"/>
    <Item name="style" x="-5" y="-5"/>
    <Item name="quality" x="20" y="100"/>
    <Item name="startNumTextBg" x="100" y="-5"/>
    <Item name="occupationbg" x="2" y="100"/>
  </Screen>
</ScreenList>
)";

}  // namespace

bool writeUiKitFiles(const std::filesystem::path& root) {
  const auto res = root / "res";
  bool ok = writeText(res / "xml" / "UiKitScreensPos.xml", kLayouts);
  // Widgets, portrait frames, picture digits, item icons, card heads and the effect sheet, from the style table.
  ok = writeStyledPictures(root, "uikit") && ok;
  return ok;
}

}  // namespace devpack
