// The lotteries' and the gold tree's part of the development pack: the blessing bar's place (layout group
// "BlessTrees", merged into the layout tables with the "xml" folder). Their pictures are rows of the "quests"
// part of the style table.
#include "DevPack.h"
#include "PackFiles.h"

namespace devpack {

namespace {

const char* kLayouts = R"(<?xml version="1.0" encoding="UTF-8"?>
<ScreenList>
  <Screen name="BlessTrees">
    <Item name="trees_bar" x="760" y="220" width="22" height="163"/>
  </Screen>
</ScreenList>
)";

}  // namespace

bool writeLotteryFiles(const std::filesystem::path& root) {
  return writeText(root / "res" / "xml" / "LotteryScreensPos.xml", kLayouts);
}

}  // namespace devpack
