// The world boss's part of the development pack: the entrance, battlefield and result board pictures and boss
// clips, the full-screen picture "fullwarBg" (drawn from the style table), and the battlefield's layout entries
// in a file of their own ("xml/CampWarScreensPos.xml", merged into the layout tables with the "xml" folder).
#include "DevPack.h"
#include "PackFiles.h"
#include "art/StyleTable.h"

namespace devpack {

namespace {

const char* kLayouts = R"(<?xml version="1.0" encoding="UTF-8"?>
<ScreenList>
  <Screen name="WorldBossView">
    <Item name="bossFigure" x="330" y="180" width="320" height="320"/>
    <Item name="bossHp" x="400" y="160" width="160" height="20"/>
    <Item name="rankPanel" x="670" y="110" width="270" height="320"/>
    <Item name="options" x="670" y="440" width="260" height="84"/>
  </Screen>
</ScreenList>
)";

}  // namespace

bool writeCampWarFiles(const std::filesystem::path& root) {
  bool ok = writeText(root / "res" / "xml" / "CampWarScreensPos.xml", kLayouts);
  ok = writeStyledPictures(root, "campwar") && ok;
  ok = writeFullWarFiles(root) && ok;
  ok = writeCampBattleFiles(root) && ok;
  ok = writeBurnBossFiles(root) && ok;
  return ok;
}

}  // namespace devpack
