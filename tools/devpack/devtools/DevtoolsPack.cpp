// The developer tools' part of the development pack: the test tool's module sheet and its entry in the module
// resource lists, the previewer's reference folder and its default sheet, drawn from the style table.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "DevPack.h"
#include "PackFiles.h"
#include "art/StyleTable.h"

namespace devpack {

namespace {

const char* kItem =
    R"(    <item name="testtool_spritesheet" skinurl="textures/1x/testtool/testtool_spritesheet.png" xmlurl="textures/1x/testtool/testtool_spritesheet.xml"/>
)";
const char* kModule = R"(    <module id="test_tool">
      <item name="testtool_spritesheet"/>
    </module>
)";

// Puts the module's entries into the resource lists the shell's writer made; a second run changes nothing.
bool addModuleEntries(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) {
    std::cerr << "devpack: " << file << " is missing; the shell's files come first\n";
    return false;
  }
  std::stringstream all;
  all << in.rdbuf();
  std::string xml = all.str();
  if (xml.find("<module id=\"test_tool\">") != std::string::npos) return true;
  const auto items = xml.find("  </moduleItems>");
  const auto modules = xml.find("  </modules>");
  if (items == std::string::npos || modules == std::string::npos) {
    std::cerr << "devpack: " << file << " has no module lists\n";
    return false;
  }
  xml.insert(modules, kModule);
  xml.insert(items, kItem);
  return writeText(file, xml);
}

}  // namespace

bool writeDevtoolsFiles(const std::filesystem::path& root) {
  bool ok = writeStyledPictures(root, "devtools");
  return addModuleEntries(root / "res" / "xml" / "ResourceConfig.xml") && ok;
}

}  // namespace devpack
