// The towers' part of the development pack: the layer list's, climb's and mop-up's pictures (drawn from the
// style table) and the layout group "tower" in the campaign's layout file ("xml/CampaignScreensPos.xml",
// merged into the layout tables when the loading screen loads the "xml" folder).
#include "DevPack.h"
#include "PackFiles.h"
#include "art/StyleTable.h"

namespace devpack {

namespace {

const char* kLayouts = R"(<?xml version="1.0" encoding="UTF-8"?>
<ScreenList>
  <Screen name="tower">
    <Item name="listview_list" x="420" y="16" width="510" height="608"/>
    <Item name="listview_info" x="60" y="120"/>
    <Item name="mopupview_recordView" x="108" y="150" width="333" height="460"/>
    <Item name="mopupview_infoView" x="470" y="140"/>
  </Screen>
</ScreenList>
)";

}  // namespace

bool writeTowerFiles(const std::filesystem::path& root) {
  bool ok = writeText(root / "res" / "xml" / "CampaignScreensPos.xml", kLayouts);
  ok = writeStyledPictures(root, "tower") && ok;
  return ok;
}

}  // namespace devpack
