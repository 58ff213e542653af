// The item bag's part of the development pack: its pictures (the notice dot, the compound arrow, the stepper's
// buttons and input) drawn from the style table, and the place of the suit list ("xml/ItemBagScreensPos.xml",
// merged into the layout tables with the rest of the "xml" folder).
#include "DevPack.h"
#include "PackFiles.h"
#include "art/StyleTable.h"

namespace devpack {

namespace {

const char* kLayouts = R"(<?xml version="1.0" encoding="UTF-8"?>
<ScreenList>
  <Screen name="list_pos_info">
    <Item name="ItemBagScreenGoodslist" x="70" y="125" width="820" height="470"/>
  </Screen>
</ScreenList>
)";

}  // namespace

bool writeItemBagFiles(const std::filesystem::path& root) {
  bool ok = writeText(root / "res" / "xml" / "ItemBagScreensPos.xml", kLayouts);
  ok = writeStyledPictures(root, "itembag") && ok;
  return ok;
}

}  // namespace devpack
