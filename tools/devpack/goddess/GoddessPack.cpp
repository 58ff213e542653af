// The goddess system's part of the development pack: the goddess screen's pictures, its effect sheet and large
// pictures (drawn from the style table) and the detail panel's layout entries in a file of their own
// ("xml/GoddessScreensPos.xml", merged into the layout tables when the loading screen loads the "xml" folder).
#include "DevPack.h"
#include "PackFiles.h"
#include "art/StyleTable.h"

namespace devpack {

namespace {

const char* kLayouts = R"(<?xml version="1.0" encoding="UTF-8"?>
<ScreenList>
  <Screen name="GoddnessSys_show">
    <Item name="expGuaDi" x="400" y="480" width="360" height="22"/>
    <Item name="expGua" x="404" y="484" width="352" height="14"/>
    <Item name="expLab" x="400" y="482" width="360" height="20"/>
    <Item name="nvGuanghuan" x="400" y="110" width="79" height="79"/>
    <Item name="nvskill" x="400" y="200" width="79" height="79"/>
  </Screen>
</ScreenList>
)";

}  // namespace

bool writeGoddessFiles(const std::filesystem::path& root) {
  bool ok = writeText(root / "res" / "xml" / "GoddessScreensPos.xml", kLayouts);
  ok = writeStyledPictures(root, "goddess") && ok;
  return ok;
}

}  // namespace devpack
