// Equipment's part of the development pack: the workshop's, the box screen's and the item popup's pictures and
// the recast effect sheet (drawn from the style table) and their layout entries in a file of their own
// ("xml/EquipmentScreensPos.xml", merged into the layout tables when the loading screen loads the "xml" folder).
#include "DevPack.h"
#include "PackFiles.h"
#include "art/StyleTable.h"

namespace devpack {

namespace {

const char* kLayouts = R"(<?xml version="1.0" encoding="UTF-8"?>
<ScreenList>
  <Screen name="equipment">
    <Item name="workshop_output" x="270" y="110"/>
    <Item name="workshop_box" x="770" y="480"/>
  </Screen>
  <Screen name="EquipmentBoxScreen">
    <Item name="gold_icon" x="600" y="8"/>
    <Item name="gold_text" x="645" y="16"/>
    <Item name="stone_icon" x="760" y="8"/>
    <Item name="money_text" x="805" y="16"/>
    <Item name="cardAvatarList" x="48" y="112"/>
    <Item name="userEquipmentView" x="190" y="112"/>
    <Item name="equipmentCardAttrInfo" x="200" y="440"/>
    <Item name="powerLable" x="585" y="494"/>
    <Item name="sortBut" x="675" y="536"/>
    <Item name="resolveBut" x="800" y="536"/>
  </Screen>
  <Screen name="compment_ui">
    <Item name="EquipmentBoxScreenTab" x="560" y="52"/>
  </Screen>
</ScreenList>
)";

}  // namespace

bool writeEquipmentFiles(const std::filesystem::path& root) {
  bool ok = writeText(root / "res" / "xml" / "EquipmentScreensPos.xml", kLayouts);
  ok = writeStyledPictures(root, "equipment") && ok;
  ok = writeItemBagFiles(root) && ok;
  ok = writeForgeFiles(root) && ok;
  return ok;
}

}  // namespace devpack
