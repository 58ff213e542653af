// Equipment's part of the development pack: the workshop's and the item popup's pictures and the recast effect
// sheet (drawn from the style table) and their layout entries in a file of their own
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
</ScreenList>
)";

}  // namespace

bool writeEquipmentFiles(const std::filesystem::path& root) {
  bool ok = writeText(root / "res" / "xml" / "EquipmentScreensPos.xml", kLayouts);
  ok = writeStyledPictures(root, "equipment") && ok;
  ok = writeForgeFiles(root) && ok;
  return ok;
}

}  // namespace devpack
