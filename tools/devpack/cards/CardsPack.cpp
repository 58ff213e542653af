// The card list's, sell and resolve views', card detail's and the handbook's part of the development pack: their
// pictures (drawn from the style table) and their layout entries in a file of their own ("xml/CardsScreensPos.xml",
// merged into the layout tables when the loading screen loads the "xml" folder).
#include "DevPack.h"
#include "PackFiles.h"
#include "art/StyleTable.h"

namespace devpack {

namespace {

const char* kLayouts = R"(<?xml version="1.0" encoding="UTF-8"?>
<ScreenList>
  <Screen name="compment_ui">
    <Item name="verticalRightTab" x="800" y="130" width="100" height="300"/>
  </Screen>
  <Screen name="list_pos_info">
    <Item name="cardListScreenList" x="80" y="125" width="690" height="400"/>
    <Item name="cardSellLisScreen" x="80" y="125" width="690" height="400"/>
  </Screen>
  <Screen name="cardlistitem">
    <Item name="carditemhead" x="10" y="15"/>
  </Screen>
  <Screen name="cardSellListitem">
    <Item name="carditemhead" x="10" y="15"/>
  </Screen>
</ScreenList>
)";

}  // namespace

bool writeCardsFiles(const std::filesystem::path& root) {
  bool ok = writeText(root / "res" / "xml" / "CardsScreensPos.xml", kLayouts);
  ok = writeStyledPictures(root, "cardlist") && ok;
  ok = writeStyledPictures(root, "handbook") && ok;
  return ok;
}

}  // namespace devpack
