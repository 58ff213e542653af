// The formation screen's and team selection's part of the development pack: their pictures (drawn from the
// style table) and their layouts in a file of their own ("xml/FormationScreensPos.xml", merged into the layout
// tables when the loading screen loads the "xml" folder).
#include <string>

#include "DevPack.h"
#include "PackFiles.h"
#include "art/StyleTable.h"

namespace devpack {

namespace {

// The grid's cells stand 118 apart, position p in column floor(p / 3) counted from the right (the front column
// faces the enemy) and in row p mod 3. The grid stands on the right, below the leadership and power lines, where
// the formation guide opens its hole; the captain's skill, the goddess and the buttons stand on the left, where the
// guide's talk box may cover them while the player drags.
std::string layouts() {
  std::string cells;
  for (int p = 0; p < 9; ++p)
    cells += "    <Item name=\"item" + std::to_string(p) + "\" x=\"" + std::to_string((2 - p / 3) * 118) + "\" y=\"" +
             std::to_string((p % 3) * 118) + "\"/>\n";
  return R"(<?xml version="1.0" encoding="UTF-8"?>
<ScreenList>
  <Screen name="cardlayout">
    <Item name="itemContain" x="540" y="222"/>
)" + cells +
         R"(    <Item name="makesure" x="250" y="500"/>
    <Item name="layoutBtn" x="270" y="500"/>
    <Item name="line" x="478" y="130"/>
    <Item name="teamSkillBg" x="50" y="232"/>
    <Item name="teamSkillLabelT" x="66" y="246"/>
    <Item name="cskillname" x="186" y="246"/>
    <Item name="godBg" x="50" y="300"/>
    <Item name="godSkillBg" x="80" y="350"/>
    <Item name="godskillLabel" x="66" y="312"/>
    <Item name="godcircleLabel" x="266" y="312"/>
    <Item name="goddessBg" x="280" y="350"/>
    <Item name="goddessBg2" x="70" y="348"/>
  </Screen>
  <Screen name="layoutitem">
    <Item name="itembg" x="0" y="0"/>
  </Screen>
  <Screen name="cardSellListitem">
    <Item name="carditemname" x="128" y="10"/>
    <Item name="carditemhead" x="12" y="14"/>
  </Screen>
</ScreenList>
)";
}

}  // namespace

bool writeFormationFiles(const std::filesystem::path& root) {
  bool ok = writeText(root / "res" / "xml" / "FormationScreensPos.xml", layouts());
  ok = writeStyledPictures(root, "formation") && ok;
  return ok;
}

}  // namespace devpack
