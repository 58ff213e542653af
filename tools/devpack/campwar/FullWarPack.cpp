// The full war's part of the development pack: the opponent cells, lists and board pictures (rows of the
// "fullwar" part of the style table) and the main screen's layout entries in a file of their own
// ("xml/FullWarScreensPos.xml", merged into the layout tables with the "xml" folder).
#include "DevPack.h"
#include "PackFiles.h"
#include "art/StyleTable.h"

namespace devpack {

namespace {

const char* kLayouts = R"(<?xml version="1.0" encoding="UTF-8"?>
<ScreenList>
  <Screen name="FullWarScreen">
    <Item name="fullwar_titleLabel" x="330" y="20" width="0" height="0"/>
    <Item name="fullwar_chanllTili" x="60" y="76" width="0" height="0"/>
    <Item name="fullwar_killNum" x="600" y="76" width="0" height="0"/>
    <Item name="fullwar_killList" x="45" y="112" width="0" height="0"/>
    <Item name="fullwar_selfInfo" x="60" y="380" width="0" height="0"/>
    <Item name="fullwar_nextEnemy" x="400" y="380" width="0" height="0"/>
    <Item name="fullwar_progressBar" x="220" y="500" width="0" height="0"/>
    <Item name="fullwar_avatar_enemy" x="0" y="34" width="0" height="0"/>
    <Item name="fullwar_name_enemy" x="70" y="40" width="0" height="0"/>
    <Item name="fullwar_power_enemyIcon" x="70" y="70" width="0" height="0"/>
    <Item name="fullwar_power_enemy" x="100" y="72" width="0" height="0"/>
  </Screen>
</ScreenList>
)";

}  // namespace

bool writeFullWarFiles(const std::filesystem::path& root) {
  bool ok = writeText(root / "res" / "xml" / "FullWarScreensPos.xml", kLayouts);
  ok = writeStyledPictures(root, "fullwar") && ok;
  return ok;
}

}  // namespace devpack
