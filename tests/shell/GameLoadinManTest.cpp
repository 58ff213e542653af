/*
 * Follows module resources from an XML description through loading to release. GameLoadinMan turns
 * a module id into item names, paths and existing files; Assets loads those files; removeModuleRes
 * gives the module's uses back, and a sheet is disposed once no module uses it. The fixture
 * installs the description and writes small pictures and atlas files, which have to be on disk
 * before a module's file list is requested because missing files are dropped from it.
 */
#include <gtest/gtest.h>

#include "ResourceFiles.h"
#include "ShellFixture.h"
#include "shell/resources/Assets.h"
#include "shell/resources/GameLoadinMan.h"

namespace {

using game::Assets;
using game::GameLoadinMan;

// The packaged form: attributes sometimes follow the previous closing quote without a blank.
const char* kConfig = R"(<?xml version="1.0" encoding="utf-8"?>
<quorGametexture>
  <!-- shared sheets -->
  <mainui></mainui>
  <moduleItems>
    <item name="staminaPrg" skinurl="textures/1x/game/main/staminaPrg.png"xmlurl="textures/1x/game/main/staminaPrg.xml"/>
    <item name="card_info_spritesheet" skinurl="textures/1x/game/cardInfo/card_info_spritesheet.png" xmlurl="textures/1x/game/cardInfo/card_info_spritesheet.xml"/>
    <item name="equip_tech_bg" skinurl="textures/1x/game/equipments/equip_tech_bg.png" xmlurl=""/>
  </moduleItems>
  <modules>
    <module id="MAINUI_SCREEN"><item name="staminaPrg"/><item name="undeclared"/></module>
    <module id="CARD_INFO_SCREEN"><item name="card_info_spritesheet"/><item name="staminaPrg"/></module>
    <module id="EQUIPMENT_SCREEN"><item name="equip_tech_bg"/></module>
  </modules>
</quorGametexture>)";

class GameLoadinManTest : public shelltest::ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    std::string error;
    auto doc = platform::codec::parseXml(kConfig, &error);
    ASSERT_TRUE(doc) << error;
    // Ownership of the parsed document passes to the manager's shared pointer, so doc is empty
    // from here on.
    GameLoadinMan::getIns().setupXml(std::shared_ptr<platform::codec::XmlDocument>(std::move(doc)));
    const std::string main = "res/textures/1x/game/main/";
    // The packaged sheet is 8 pixels wide, which lets a test tell it from a patched copy of
    // another size.
    put(appDir, main + "staminaPrg.png", shelltest::pngBytes(8, 8));
    put(appDir, main + "staminaPrg.xml",
        shelltest::atlasXml("staminaPrg.png", R"(<SubTexture name="bar" x="0" y="0" width="8" height="4"/>)"));
    const std::string info = "res/textures/1x/game/cardInfo/";
    put(appDir, info + "card_info_spritesheet.png", shelltest::pngBytes(4, 4));
    put(appDir, info + "card_info_spritesheet.xml",
        shelltest::atlasXml("card_info_spritesheet.png",
                            R"(<SubTexture name="frame" x="0" y="0" width="4" height="4"/>)"));
    put(appDir, "res/textures/1x/game/equipments/equip_tech_bg.png", shelltest::pngBytes(5, 5));
  }
  // Loads a module as opening its screen would and waits for completion. The callback writes to
  // the local done, so the load should finish before this returns; the loop stops after 50 turns
  // instead of hanging. A failed ASSERT_TRUE leaves only this helper, and the calling test carries
  // on.
  void open(const std::string& module) {
    bool done = false;
    Assets::enqueue({}, [&](const std::any&) { done = true; }, {}, true,
                    {GameLoadinMan::getIns().getModuleResFile(module)});
    for (int i = 0; i < 50 && !done; ++i) advance(1, 1);
    ASSERT_TRUE(done);
  }
};

TEST_F(GameLoadinManTest, ListsByModule) {
  auto& m = GameLoadinMan::getIns();
  // Names come back as the module lists them, even "undeclared", which has no entry in
  // moduleItems. The path list below leaves it out, since there is no address to give.
  EXPECT_EQ(m.getModuleResName("MAINUI_SCREEN"), (std::vector<std::string>{"staminaPrg", "undeclared"}));
  EXPECT_EQ(m.getModuleResPath("MAINUI_SCREEN"),
            (std::vector<std::string>{"textures/1x/game/main/staminaPrg.png", "textures/1x/game/main/staminaPrg.xml"}));
  // An empty xmlurl adds no path, so a plain picture yields one entry where a sheet yields two.
  EXPECT_EQ(m.getModuleItemString("equip_tech_bg"),
            (std::vector<std::string>{"textures/1x/game/equipments/equip_tech_bg.png"}));
  EXPECT_TRUE(m.getModuleResName("NOT_LISTED").empty());
  EXPECT_TRUE(m.getModuleResFile("NOT_LISTED").empty());

  // The hook may add paths; missing files are dropped.
  auto files = m.getModuleResFile("EQUIPMENT_SCREEN", [](std::vector<std::string>& paths) {
    paths.push_back("textures/1x/game/missing.png");
    paths.push_back("textures/1x/game/main/staminaPrg.png");
  });
  // Three paths go in: the module's own picture, the missing one and staminaPrg.png. The missing
  // one is dropped and the order is kept, which puts staminaPrg.png at index 1.
  ASSERT_EQ(files.size(), 2u);
  EXPECT_EQ(files[1].fileName(), "staminaPrg.png");
}

TEST_F(GameLoadinManTest, PatchedSheetIsLoadedAndPlainPictureStaysLoose) {
  // Only the picture is placed in the storage folder; the atlas description exists just in the
  // application folder. A width of 16 instead of 8 shows that the stored picture wins and is still
  // combined with the packaged description.
  put(storageDir, "res/textures/1x/game/main/staminaPrg.png", shelltest::pngBytes(16, 16));
  open("MAINUI_SCREEN");
  ASSERT_TRUE(Assets::getTextureAtlas("staminaPrg"));
  EXPECT_EQ(Assets::getTextureAtlas("staminaPrg")->texture()->width(), 16);
  open("EQUIPMENT_SCREEN");
  EXPECT_TRUE(Assets::getTexture("equip_tech_bg"));
  // With no atlas description the picture is registered as a texture under its own name, and no
  // atlas exists for it.
  EXPECT_FALSE(Assets::getTextureAtlas("equip_tech_bg"));
}

// Uses of staminaPrg are counted per open module: two after both opens, one after the main screen
// is released, none after the card screen is released. Only the last step may dispose the texture.
TEST_F(GameLoadinManTest, ClosingAScreenKeepsWhatTheNextOneLoaded) {
  auto& m = GameLoadinMan::getIns();
  open("MAINUI_SCREEN");
  open("CARD_INFO_SCREEN");  // lists staminaPrg too, loaded again just before the main screen closes
  // Taken after the second load, so the comparison below checks that releasing the main screen
  // leaves this very atlas in place.
  auto sheet = Assets::getTextureAtlas("staminaPrg");
  m.removeModuleRes("MAINUI_SCREEN");
  ASSERT_EQ(Assets::getTextureAtlas("staminaPrg"), sheet);
  EXPECT_FALSE(sheet->texture()->disposed());
  EXPECT_EQ(m.useCount("staminaPrg"), 1);

  m.removeModuleRes("CARD_INFO_SCREEN");
  EXPECT_FALSE(Assets::getTextureAtlas("staminaPrg"));
  EXPECT_FALSE(Assets::getTextureAtlas("card_info_spritesheet"));
  // The local sheet still refers to the atlas after Assets has dropped it, which makes it possible
  // to see that the texture itself was disposed and not just forgotten.
  EXPECT_TRUE(sheet->texture()->disposed());
  // Releasing what is not loaded only logs.
  m.removeModuleRes("CARD_INFO_SCREEN");
  m.removeModuleRes("NOT_LISTED");
}

}  // namespace
