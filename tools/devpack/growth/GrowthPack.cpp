// Card growth's part of the development pack: the strengthening screen's pictures and effect sheets (drawn from
// the style table) and its layout entries in a file of their own ("xml/GrowthScreensPos.xml", merged into the
// layout tables when the loading screen loads the "xml" folder).
#include "DevPack.h"
#include "PackFiles.h"
#include "art/StyleTable.h"

namespace devpack {

namespace {

const char* kLayouts = R"(<?xml version="1.0" encoding="UTF-8"?>
<ScreenList>
  <Screen name="compment_ui">
    <Item name="CardStrengthverticalRightTab" x="800" y="130" width="100" height="300"/>
  </Screen>
</ScreenList>
)";

}  // namespace

bool writeGrowthFiles(const std::filesystem::path& root) {
  bool ok = writeText(root / "res" / "xml" / "GrowthScreensPos.xml", kLayouts);
  ok = writeStyledPictures(root, "growth") && ok;
  return ok;
}

}  // namespace devpack
