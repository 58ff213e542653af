// The shell's part of the development pack: layout positions, module resource lists, animation placements,
// placeholder pictures for the loading and login screens, the curtain, the panel frame, top bar and side menu,
// the honour glow, the theme atlas, and short silent sounds.
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "DevPack.h"
#include "PackFiles.h"
#include "platform/media/Image.h"

namespace devpack {

namespace {

using platform::media::Image;

struct Rgb {
  uint8_t r, g, b;
};

// A colour of its own for every name, so that neighbouring placeholders can be told apart.
Rgb colourOf(const std::string& name) {
  uint32_t h = 2166136261u;
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  return {static_cast<uint8_t>(60 + h % 160), static_cast<uint8_t>(60 + (h >> 8) % 160),
          static_cast<uint8_t>(60 + (h >> 16) % 160)};
}

// A filled box with a lighter 2 px border, so that stretched and nine-sliced pictures show their edges.
Image box(int w, int h, Rgb c, uint8_t alpha = 255) {
  Image img;
  img.width = w;
  img.height = h;
  img.rgba.resize(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const bool edge = x < 2 || y < 2 || x >= w - 2 || y >= h - 2;
      uint8_t* p = &img.rgba[(static_cast<size_t>(y) * w + x) * 4];
      p[0] = edge ? static_cast<uint8_t>(std::min(255, c.r + 60)) : c.r;
      p[1] = edge ? static_cast<uint8_t>(std::min(255, c.g + 60)) : c.g;
      p[2] = edge ? static_cast<uint8_t>(std::min(255, c.b + 60)) : c.b;
      p[3] = alpha;
    }
  return img;
}

Image flat(int w, int h, Rgb c, uint8_t alpha) {
  Image img;
  img.width = w;
  img.height = h;
  img.rgba.resize(static_cast<size_t>(w) * h * 4);
  for (size_t i = 0; i < img.rgba.size(); i += 4) {
    img.rgba[i] = c.r;
    img.rgba[i + 1] = c.g;
    img.rgba[i + 2] = c.b;
    img.rgba[i + 3] = alpha;
  }
  return img;
}

struct Region {
  std::string name;
  int w, h;
  // A set fill is drawn flat, without the border, e.g. for masks stretched over the whole stage.
  std::optional<Rgb> fill{};
  uint8_t alpha = 255;
};

// Packs boxes into one sheet (rows, 2 px apart) and writes the sheet and its description side by side.
bool writeAtlas(const std::filesystem::path& dir, const std::string& sheetName, const std::vector<Region>& regions,
                int sheetW) {
  int x = 0, y = 0, rowH = 0;
  struct Placed {
    const Region* p;
    int x, y;
  };
  std::vector<Placed> placed;
  for (const auto& p : regions) {
    if (x + p.w > sheetW) {
      x = 0;
      y += rowH + 2;
      rowH = 0;
    }
    placed.push_back({&p, x, y});
    x += p.w + 2;
    rowH = std::max(rowH, p.h);
  }
  int sheetH = 1;
  while (sheetH < y + rowH) sheetH *= 2;
  Image sheet;
  sheet.width = sheetW;
  sheet.height = sheetH;
  sheet.rgba.assign(static_cast<size_t>(sheetW) * sheetH * 4, 0);
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TextureAtlas imagePath=\"" + sheetName + ".png\">\n";
  for (const auto& pl : placed) {
    Image img = pl.p->fill ? flat(pl.p->w, pl.p->h, *pl.p->fill, pl.p->alpha)
                           : box(pl.p->w, pl.p->h, colourOf(pl.p->name), pl.p->alpha);
    for (int j = 0; j < img.height; ++j)
      std::copy_n(&img.rgba[static_cast<size_t>(j) * img.width * 4], img.width * 4,
                  &sheet.rgba[(static_cast<size_t>(pl.y + j) * sheetW + pl.x) * 4]);
    xml += "  <SubTexture name=\"" + pl.p->name + "\" x=\"" + std::to_string(pl.x) + "\" y=\"" + std::to_string(pl.y) +
           "\" width=\"" + std::to_string(pl.p->w) + "\" height=\"" + std::to_string(pl.p->h) + "\"/>\n";
  }
  xml += "</TextureAtlas>\n";
  return writePng(dir / (sheetName + ".png"), sheet) && writeText(dir / (sheetName + ".xml"), xml);
}

// MPEG-1 layer III frames of silence (128 kbit/s, 44.1 kHz, mono): 417 bytes and 1152 samples each.
std::vector<uint8_t> silentMp3(int frames) {
  std::vector<uint8_t> v;
  for (int i = 0; i < frames; ++i) {
    const size_t at = v.size();
    v.resize(at + 417, 0);
    v[at] = 0xFF;
    v[at + 1] = 0xFB;
    v[at + 2] = 0x90;
    v[at + 3] = 0xC4;
  }
  return v;
}

const char* kScreensPos = R"(<?xml version="1.0" encoding="UTF-8"?>
<ScreenList>
  <Screen name="main">
    <Item name="level" x="350" y="25" width="80" height="30"/>
    <Item name="name" x="120" y="25" width="200" height="30"/>
    <Item name="head" x="10" y="8" width="99" height="100"/>
  </Screen>
  <Screen name="compment_ui">
    <Item name="closeBtn" x="855" y="90"/>
    <Item name="backBtn" x="7" y="6"/>
    <Item name="tabBar" x="60" y="118" width="600" height="50"/>
    <Item name="tabBar2" x="60" y="2 "width="600" height="50"/>
  </Screen>
  <Screen name="list_pos_info">
    <Item name="cardList" x="50" y="170" width="860" height="420"/>
    <Item name="itemList" x="50" y="170" width="860" height="420"/>
  </Screen>
  <Screen name="tinyavatar">
    <Item name="head" x="4" y="4" width="60" height="60"/>
    <Item name="frame" x="0" y="0" width="68" height="68"/>
  </Screen>
  <Screen name="loading">
    <Item name="progressbg" x="130" y="540" width="700" height="28"/>
    <Item name="progress" x="136" y="545" width="688" height="18"/>
    <Item name="progresshead" x="136" y="538" width="30" height="32"/>
    <Item name="progressbgleft" x="112" y="536"/>
    <Item name="progressbgright" x="828" y="536"/>
  </Screen>
</ScreenList>
)";

const char* kResourceConfig = R"(<?xml version="1.0" encoding="UTF-8"?>
<quorGametexture>
  <!-- resources loaded by a module when its screen opens, released when it closes -->
  <mainui></mainui>
  <moduleItems>
    <item name="staminaPrg" skinurl="textures/1x/game/main/staminaPrg.png"xmlurl="textures/1x/game/main/staminaPrg.xml"/>
    <item name="card_info_spritesheet" skinurl="textures/1x/game/cardInfo/card_info_spritesheet.png"xmlurl="textures/1x/game/cardInfo/card_info_spritesheet.xml"/>
    <item name="equip_tech_bg" skinurl="textures/1x/game/equipments/equip_tech_bg.png" xmlurl=""/>
  </moduleItems>
  <modules>
    <module id="MAINUI_SCREEN">
      <item name="staminaPrg"/>
    </module>
    <module id="CARD_INFO_SCREEN">
      <item name="card_info_spritesheet"/>
    </module>
    <module id="EQUIPMENT_SCREEN">
      <item name="equip_tech_bg"/>
    </module>
  </modules>
</quorGametexture>
)";

const char* kAnimotion = R"(<?xml version="1.0" encoding="UTF-8"?>
<AnimationList>
  <Screen name="main">
    <Item name="build_shop" x="210" y="300" width="" height="" fps="12" interval="0"/>
    <Item name="build_arena" x="520"y="260" fps="10" interval="2"/>
    <Item name="water_0" x="40" y="500" fps="8" interval=""/>
    <Item name="water_1" x="700" y="520" fps="8" interval=""/>
  </Screen>
</AnimationList>
)";

// Pictures of the login and loading screens, the wait box's spinner and the curtain, loaded at start.
std::vector<Region> loadingRegions() {
  std::vector<Region> p = {
      {"loadingbgTitle", 480, 160},
      {"progressbg", 700, 28},
      {"progress", 688, 18},
      {"progresshead", 30, 32},
      {"progressbgleft", 20, 36},
      {"progressbgright", 20, 36},
      {"loginBtn1", 180, 60},
      {"loginBtn2", 180, 60},
      {"new_loginBtn1", 180, 60},
      {"new_loginBtn2", 180, 60},
      {"loginIntoGame1", 200, 70},
      {"loginIntoGame2", 200, 70},
      {"new_loginIntoGame1", 200, 70},
      {"new_loginIntoGame2", 200, 70},
      {"loginMessagebtn1", 60, 60},
      {"loginMessagebtn2", 60, 60},
      {"login_inputpwd", 300, 44},
      {"login_reinputpwd", 300, 44},
      {"login_name", 300, 44},
      {"login_lgtxtbg", 340, 60},
      {"new_login_lgtxtbg", 340, 60},
      {"new_loginacount", 300, 44},
      {"new_loginpassword", 300, 44},
      {"reg_back", 60, 60},
      {"loading_item_bg", 220, 56},
      {"loading_new", 40, 24},
      {"loading_select", 220, 56},
      {"loginLine", 400, 4},
      {"baby", 160, 160},
      // Role creation.
      {"createRoleBg", 960, 640},
      {"borderNameInput", 300, 50},
      {"btnNameRandom1", 60, 60},
      {"btnNameRandom2", 60, 60},
      {"btnOptCreate1", 200, 60},
      {"btnOptCreate2", 200, 60},
      {"checkInvite1", 40, 40},
      {"checkInvite2", 40, 40},
  };
  return p;
}

// The wait box's spinner: frames "loadingInt_00" ... in an atlas of that name.
std::vector<Region> spinnerRegions() {
  std::vector<Region> p;
  for (int i = 0; i < 8; ++i) p.push_back({"loadingInt_0" + std::to_string(i), 48, 48});
  return p;
}

// The panel frame, top bar and side menu of feature screens, loaded with the interface textures.
std::vector<Region> frameRegions() {
  std::vector<Region> p = {
      {"panel_bg4", 64, 64},
      {"num_bg_skin", 170, 44},
      {"gold_icon", 40, 40},
      {"stone_icon", 40, 40},
      {"main_honour_bar2", 118, 36},
      {"btn_honour_upgrade1", 50, 44},
      {"btn_honour_upgrade2", 50, 44},
      {"btn_honour_upgrade3", 50, 44},
      {"more_btn_default_skin", 60, 50},
      {"more_btn_select_skin", 60, 50},
      {"default_back_btn", 80, 60},
      {"down_back_btn", 80, 60},
      {"default_close_btn", 60, 60},
      {"down_close_btn", 60, 60},
      {"titleDi", 221, 65},
      // Translucent, so that a dialog dims the screen rather than blanking it.
      {"mask_bg", 32, 32, Rgb{0, 0, 0}, 153},
      {"scale9BgBox5", 64, 64},
      {"kp01", 97, 73},
      {"kp02", 97, 73},
      {"qh01", 79, 92},
      {"qh02", 79, 92},
      {"skill01", 73, 100},
      {"skill02", 73, 100},
      {"bz01", 90, 92},
      {"bz02", 90, 92},
      {"wp01", 86, 81},
      {"wp02", 86, 81},
  };
  for (int i = 1; i <= 40; ++i) p.push_back({"rankHonour_a" + std::to_string(i), 40, 40});
  for (int i = 27; i <= 40; ++i) p.push_back({"rankHonour_b" + std::to_string(i), 40, 40});
  return p;
}

// The control kit's own skins (callouts, scroll bars), styled by the theme.
std::vector<Region> themeRegions() {
  return {{"background-popup-skin", 32, 32},         {"callout-arrow-top-skin", 20, 10},
          {"callout-arrow-right-skin", 10, 20},      {"callout-arrow-bottom-skin", 20, 10},
          {"callout-arrow-left-skin", 10, 20},       {"horizontal-scroll-bar-thumb-skin", 24, 10},
          {"vertical-scroll-bar-thumb-skin", 10, 24}};
}

const char* kInterfaceSounds[] = {"background", "fight",    "interface", "interface2", "button", "ding",
                                  "prompt",     "levelup",  "rankup",    "reward",     "devour", "evolution",
                                  "sell",       "cardmove", "Footstep4", "victory",    "failed", "dead",
                                  "revive",     "page",     "book",      "botton_PVP"};

}  // namespace

bool writeShellFiles(const std::filesystem::path& root) {
  const auto res = root / "res";
  bool ok = writeText(res / "ScreensPos.xml", kScreensPos);
  ok = writeText(res / "xml" / "ResourceConfig.xml", kResourceConfig) && ok;
  ok = writeText(res / "xml" / "Animotion.xml", kAnimotion) && ok;

  const auto loading = res / "textures" / "1x" / "game" / "loading";
  ok = writeAtlas(loading, "loading_spritesheet", loadingRegions(), 1024) && ok;
  ok = writeAtlas(loading, "loadingInt", spinnerRegions(), 256) && ok;
  ok = writePng(loading / "loadingbg.png", box(960, 640, {20, 40, 80})) && ok;
  ok = writePng(loading / "loading_Bg.png", box(960, 640, {30, 30, 60})) && ok;
  // The curtain halves are drawn 560 x 640; the pictures are stretched to that.
  ok = writePng(loading / "maskleft.png", box(280, 320, {60, 30, 20})) && ok;
  ok = writePng(loading / "maskright.png", box(280, 320, {60, 30, 20})) && ok;

  const auto ui = res / "textures" / "1x" / "ui";
  ok = writeAtlas(ui, "frame_spritesheet", frameRegions(), 1024) && ok;
  ok = writePng(ui / "panel_bg.png", box(960, 640, {40, 34, 28})) && ok;

  // Files of the module lists above.
  const auto game = res / "textures" / "1x" / "game";
  ok = writeAtlas(game / "main", "staminaPrg", {{"staminaPrg_bar", 200, 20}, {"staminaPrg_bg", 210, 26}}, 256) && ok;
  ok = writeAtlas(game / "cardInfo", "card_info_spritesheet",
                  {{"card_info_frame", 300, 400}, {"card_info_star", 30, 30}}, 512) &&
       ok;
  ok = writePng(game / "equipments" / "equip_tech_bg.png", box(400, 300, {50, 50, 70})) && ok;

  ok = writeAtlas(res / "theme", "theme_atlas", themeRegions(), 128) && ok;

  // The honour button's looping glow on the top bar.
  std::vector<Region> glow;
  for (int i = 0; i < 6; ++i) glow.push_back({"honourActiveEffect_0" + std::to_string(i), 50, 44});
  ok = writeAtlas(res / "textures" / "animation", "honourActiveEffect", glow, 256) && ok;

  // About a second of silence each (38 frames of 26 ms).
  const auto sounds = res / "sound" / "interface";
  const auto mp3 = silentMp3(38);
  for (const char* name : kInterfaceSounds)
    ok = writeBytes(sounds / (std::string(name) + ".mp3"), mp3.data(), mp3.size()) && ok;
  return ok;
}

}  // namespace devpack
