// The box screen's refine and recast tabs in the development pack: their layout keys, added to the equipment
// layout file as a screen element of their own (the loader merges elements of one screen name). Their pictures
// are rows of the "equipment" part of the style table.
#include <fstream>
#include <iostream>
#include <sstream>

#include "DevPack.h"
#include "PackFiles.h"

namespace devpack {

namespace {

// Positions inside the recast tab's panel.
const char* kForgeLayout = R"(  <!-- forge -->
  <Screen name="EquipmentBoxScreen">
    <Item name="recastTitleText" x="20" y="10"/>
    <Item name="recastText1" x="20" y="40"/>
    <Item name="recastText2" x="20" y="64"/>
    <Item name="recastText3" x="20" y="88"/>
    <Item name="saveBtn" x="380" y="290"/>
    <Item name="recastBut" x="200" y="290"/>
  </Screen>
)";

}  // namespace

bool writeForgeFiles(const std::filesystem::path& root) {
  const auto file = root / "res" / "xml" / "EquipmentScreensPos.xml";
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::string xml = text.str();
  const auto end = xml.rfind("</ScreenList>");
  if (!in.is_open() || end == std::string::npos) {
    std::cerr << "devpack: " << file << " has no screen list to add the refine and recast layout to\n";
    return false;
  }
  xml.insert(end, kForgeLayout);
  return writeText(file, xml);
}

}  // namespace devpack
