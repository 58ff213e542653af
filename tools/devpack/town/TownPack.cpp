// The town's part of the development pack: the map layers, the building and menu pictures and the buildings'
// looping sheets (drawn from the style table), and the animation placements of the "main" section in a file of
// their own ("xml/TownAnimotion.xml", merged into the placements when the loading screen loads the "xml" folder).
#include <string>

#include "DevPack.h"
#include "PackFiles.h"
#include "art/StyleTable.h"

namespace devpack {

namespace {

// One item per animation key the buildings ask for: where in its building it plays, its rate and pause.
const char* kAnimations = R"(<?xml version="1.0" encoding="UTF-8"?>
<AnimationList>
  <Screen name="main">
    <Item name="E_hazm1" x="10" y="-20" fps="8" interval="0"/>
    <Item name="E_hazm2" x="90" y="-10" fps="10" interval="4"/>
    <Item name="E_mail" x="100" y="0" fps="8" interval="6"/>
    <Item name="E_jjc" x="20" y="-24" fps="10" interval="0"/>
    <Item name="E_jjc2" x="110" y="60" fps="8" interval="2"/>
    <Item name="E_shilianta" x="40" y="-30" fps="8" interval="0"/>
    <Item name="E_zhanchang" x="50" y="-20" fps="10" interval="3"/>
    <Item name="E_shangcheng" x="110" y="10" fps="8" interval="4"/>
    <Item name="E_hyjd" x="40" y="-10" fps="12" interval="0"/>
    <Item name="E_nvshen" x="40" y="-30" fps="8" interval="2"/>
    <Item name="E_xing" x="50" y="-26" fps="8" interval="0"/>
    <Item name="E_djhs" x="30" y="-20" fps="10" interval="5"/>
    <Item name="E_paiwei" x="40" y="-20" fps="8" interval="0"/>
    <Item name="E_zhuangbei1" x="0" y="-10" fps="10" interval="0"/>
    <Item name="E_zhuangbei2" x="60" y="-24" fps="8" interval="3"/>
    <Item name="E_zhuangbei3" x="100" y="20" fps="12" interval="6"/>
  </Screen>
</AnimationList>
)";

}  // namespace

bool writeTownFiles(const std::filesystem::path& root) {
  bool ok = writeText(root / "res" / "xml" / "TownAnimotion.xml", kAnimations);
  ok = writeStyledPictures(root, "town") && ok;
  return ok;
}

}  // namespace devpack
