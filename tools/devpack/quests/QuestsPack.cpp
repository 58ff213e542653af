// The quests' part of the development pack: the quest list's place ("xml/QuestsScreensPos.xml", merged into the
// layout tables when the loading screen loads the "xml" folder) and the "quests" part of the style table: the
// quest and seven-day rows, the activity list's cells and icons, the ranking event's cells, gifts and large
// background. The lotteries and the gold tree add their own files beside these.
#include "DevPack.h"
#include "PackFiles.h"
#include "art/StyleTable.h"

namespace devpack {

namespace {

const char* kLayouts = R"(<?xml version="1.0" encoding="UTF-8"?>
<ScreenList>
  <Screen name="list_pos_info">
    <Item name="achievelist" x="80" y="130" width="700" height="460"/>
  </Screen>
</ScreenList>
)";

}  // namespace

bool writeQuestsFiles(const std::filesystem::path& root) {
  bool ok = writeText(root / "res" / "xml" / "QuestsScreensPos.xml", kLayouts);
  ok = writeLotteryFiles(root) && ok;
  return writeStyledPictures(root, "quests") && ok;
}

}  // namespace devpack
