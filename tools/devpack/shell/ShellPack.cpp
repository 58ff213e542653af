// The shell's part of the development pack: layout positions, module resource lists, animation placements,
// placeholder pictures for the loading and login screens, the curtain, the panel frame, top bar and side menu,
// the honour glow, the theme atlas, and short silent sounds.
#include <cstdint>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "DevPack.h"
#include "PackFiles.h"
#include "art/StyleTable.h"

namespace devpack {

namespace {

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
    <Item name="horizontalTopTab" x="60" y="96" width="600" height="50"/>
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
    <item name="battlescreen_spritesheet" skinurl="textures/1x/game/battle/battlescreen_spritesheet.png" xmlurl="textures/1x/game/battle/battlescreen_spritesheet.xml"/>
    <item name="battlereward_spritesheet" skinurl="textures/1x/game/battle/battlereward_spritesheet.png" xmlurl="textures/1x/game/battle/battlereward_spritesheet.xml"/>
    <item name="arena_spritesheet" skinurl="textures/1x/game/arena/arena_spritesheet.png" xmlurl="textures/1x/game/arena/arena_spritesheet.xml"/>
    <item name="honor_spritesheet" skinurl="textures/1x/game/honor/honor_spritesheet.png" xmlurl="textures/1x/game/honor/honor_spritesheet.xml"/>
    <item name="tower_spritesheet" skinurl="textures/1x/game/tower/tower_spritesheet.png" xmlurl="textures/1x/game/tower/tower_spritesheet.xml"/>
    <item name="worldboss_spritesheet" skinurl="textures/1x/game/worldboss/worldboss_spritesheet.png" xmlurl="textures/1x/game/worldboss/worldboss_spritesheet.xml"/>
    <item name="burnboss_spritesheet" skinurl="textures/1x/game/burnboss/burnboss_spritesheet.png" xmlurl="textures/1x/game/burnboss/burnboss_spritesheet.xml"/>
    <item name="fullwar_spritesheet" skinurl="textures/1x/game/fullwar/fullwar_spritesheet.png" xmlurl="textures/1x/game/fullwar/fullwar_spritesheet.xml"/>
    <item name="qualify_spritesheet" skinurl="textures/1x/game/qualify/qualify_spritesheet.png" xmlurl="textures/1x/game/qualify/qualify_spritesheet.xml"/>
    <item name="growth_spritesheet" skinurl="textures/1x/game/growth/growth_spritesheet.png" xmlurl="textures/1x/game/growth/growth_spritesheet.xml"/>
    <item name="lottery_spritesheet" skinurl="textures/1x/game/lottery/lottery_spritesheet.png" xmlurl="textures/1x/game/lottery/lottery_spritesheet.xml"/>
    <item name="LuckEgg_s" skinurl="textures/1x/game/lottery/LuckEgg_s.png" xmlurl="textures/1x/game/lottery/LuckEgg_s.xml"/>
    <item name="LuckEgg_t" skinurl="textures/1x/game/lottery/LuckEgg_t.png" xmlurl="textures/1x/game/lottery/LuckEgg_t.xml"/>
    <item name="CriticalTwo" skinurl="textures/1x/game/lottery/CriticalTwo.png" xmlurl="textures/1x/game/lottery/CriticalTwo.xml"/>
    <item name="CriticalFive" skinurl="textures/1x/game/lottery/CriticalFive.png" xmlurl="textures/1x/game/lottery/CriticalFive.xml"/>
    <item name="CriticalTen" skinurl="textures/1x/game/lottery/CriticalTen.png" xmlurl="textures/1x/game/lottery/CriticalTen.xml"/>
    <item name="turneggEffOne" skinurl="textures/1x/game/lottery/turneggEffOne.png" xmlurl="textures/1x/game/lottery/turneggEffOne.xml"/>
    <item name="turnEggLight" skinurl="textures/1x/game/lottery/turnEggLight.png" xmlurl="textures/1x/game/lottery/turnEggLight.xml"/>
    <item name="prizeEffect" skinurl="textures/1x/game/lottery/prizeEffect.png" xmlurl="textures/1x/game/lottery/prizeEffect.xml"/>
    <item name="goddness_head" skinurl="textures/1x/game/goddess/goddness_head.png" xmlurl="textures/1x/game/goddess/goddness_head.xml"/>
    <item name="equipground_spritesheet" skinurl="textures/1x/game/equipments/equipground_spritesheet.png" xmlurl="textures/1x/game/equipments/equipground_spritesheet.xml"/>
    <item name="equipment_spritesheet" skinurl="textures/1x/game/equipments/equipment_spritesheet.png" xmlurl="textures/1x/game/equipments/equipment_spritesheet.xml"/>
    <item name="barrier_spritesheet" skinurl="textures/1x/game/barrier/barrier_spritesheet.png" xmlurl="textures/1x/game/barrier/barrier_spritesheet.xml"/>
    <item name="campbattle_spritesheet" skinurl="textures/1x/game/campwar/campbattle_spritesheet.png" xmlurl="textures/1x/game/campwar/campbattle_spritesheet.xml"/>
    <item name="quests_spritesheet" skinurl="textures/1x/game/quests/quests_spritesheet.png" xmlurl="textures/1x/game/quests/quests_spritesheet.xml"/>
    <item name="formation_spritesheet" skinurl="textures/1x/game/formation/formation_spritesheet.png" xmlurl="textures/1x/game/formation/formation_spritesheet.xml"/>
    <item name="rankings_spritesheet" skinurl="textures/1x/game/rankings/rankings_spritesheet.png" xmlurl="textures/1x/game/rankings/rankings_spritesheet.xml"/>
    <item name="mail_spritesheet" skinurl="textures/1x/game/mail/mail_spritesheet.png" xmlurl="textures/1x/game/mail/mail_spritesheet.xml"/>
    <item name="illustrated_spritesheet" skinurl="textures/1x/game/illustrated/illustrated_spritesheet.png" xmlurl="textures/1x/game/illustrated/illustrated_spritesheet.xml"/>
    <item name="shop_spritesheet" skinurl="textures/1x/game/shop/shop_spritesheet.png" xmlurl="textures/1x/game/shop/shop_spritesheet.xml"/>
    <item name="gift_spritesheet" skinurl="textures/1x/game/shop/gift_spritesheet.png" xmlurl="textures/1x/game/shop/gift_spritesheet.xml"/>
    <item name="auction_spritesheet" skinurl="textures/1x/game/shop/auction_spritesheet.png" xmlurl="textures/1x/game/shop/auction_spritesheet.xml"/>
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
      <item name="equipground_spritesheet"/>
      <item name="equipment_spritesheet"/>
    </module>
    <module id="SCREEN_BATTLE">
      <item name="battlescreen_spritesheet"/>
    </module>
    <module id="SCREEN_BATTLE_REPORT">
      <item name="battlereward_spritesheet"/>
    </module>
    <module id="AREAN_SCREEN">
      <item name="arena_spritesheet"/>
    </module>
    <module id="HONOR_SCREEN">
      <item name="honor_spritesheet"/>
    </module>
    <module id="TOWER_MOVE">
      <item name="tower_spritesheet"/>
    </module>
    <module id="TOWER_LIST">
      <item name="tower_spritesheet"/>
    </module>
    <module id="TOWER_MOPUP">
      <item name="tower_spritesheet"/>
    </module>
    <module id="WORLDBOSS_ENTRANCE">
      <item name="worldboss_spritesheet"/>
    </module>
    <module id="WORLDBOSS">
      <item name="worldboss_spritesheet"/>
    </module>
    <module id="BURNBOSS_SCREEN">
      <item name="burnboss_spritesheet"/>
    </module>
    <module id="BURNBOSS_SHOP_SCREEN">
      <item name="burnboss_spritesheet"/>
    </module>
    <module id="FULL_WAR_SCREEN">
      <item name="fullwar_spritesheet"/>
    </module>
    <module id="FULL_WARRANK_SCREEN">
      <item name="fullwar_spritesheet"/>
    </module>
    <module id="FULL_WARLIST_SCREEN">
      <item name="fullwar_spritesheet"/>
    </module>
    <module id="QUALIFY_SCREEN">
      <item name="qualify_spritesheet"/>
    </module>
    <module id="CARD_STRENGTH_SCREEN">
      <item name="growth_spritesheet"/>
    </module>
    <module id="CARDSKILL_SCREEN">
      <item name="growth_spritesheet"/>
    </module>
    <module id="GOLDENEGG_SCREEN">
      <item name="lottery_spritesheet"/>
      <item name="LuckEgg_s"/>
      <item name="LuckEgg_t"/>
    </module>
    <module id="TURNEGG_SCREEN">
      <item name="lottery_spritesheet"/>
      <item name="turneggEffOne"/>
      <item name="turnEggLight"/>
      <item name="prizeEffect"/>
    </module>
    <module id="BLESSTREES_SCREEN">
      <item name="lottery_spritesheet"/>
      <item name="CriticalTwo"/>
      <item name="CriticalFive"/>
      <item name="CriticalTen"/>
    </module>
    <module id="GOLDNESSSYS_SCREEN">
      <item name="goddness_head"/>
    </module>
    <module id="GODDNESSSTAR_SCREEN">
      <item name="goddness_head"/>
    </module>
    <module id="EQUIPMENT_BOX_SCREEN">
      <item name="equipground_spritesheet"/>
      <item name="equipment_spritesheet"/>
    </module>
    <module id="BARRIER_SCREEN">
      <item name="barrier_spritesheet"/>
    </module>
    <module id="SELECT_CAMP_SCREEN">
      <item name="campbattle_spritesheet"/>
    </module>
    <module id="CAMP_WAR_SCREEN">
      <item name="campbattle_spritesheet"/>
    </module>
    <module id="ACHIEVE_SCREEN">
      <item name="quests_spritesheet"/>
    </module>
    <module id="SEVENDAYGIF_SCREEN">
      <item name="quests_spritesheet"/>
    </module>
    <module id="ACTIVITY_SCREEN">
      <item name="quests_spritesheet"/>
    </module>
    <module id="GAME_TALENT_SCREEN">
      <item name="quests_spritesheet"/>
    </module>
    <module id="CARDLAYOUT_SCREEN">
      <item name="formation_spritesheet"/>
    </module>
    <module id="TEAMSELECT_SCREEN">
      <item name="formation_spritesheet"/>
    </module>
    <module id="RANKINGS_SCREEN">
      <item name="rankings_spritesheet"/>
    </module>
    <module id="MAIL_SCREEN">
      <item name="mail_spritesheet"/>
    </module>
    <module id="ILLUSTRATED_SCREEN">
      <item name="illustrated_spritesheet"/>
    </module>
    <module id="SHOP_SCREEN">
      <item name="shop_spritesheet"/>
    </module>
    <module id="SHORTCUTBUY_SCREEN">
      <item name="shop_spritesheet"/>
    </module>
    <module id="FIRST_PAY_SCREEN">
      <item name="gift_spritesheet"/>
    </module>
    <module id="COLORFUL_SCREEN">
      <item name="gift_spritesheet"/>
    </module>
    <module id="LIMITATION_SCREEN">
      <item name="gift_spritesheet"/>
    </module>
    <module id="WEEK_GIFT_SCREEN">
      <item name="gift_spritesheet"/>
    </module>
    <module id="GIVECARD_SCREEN">
      <item name="gift_spritesheet"/>
    </module>
    <module id="BLACK_MARKET_SCREEN">
      <item name="auction_spritesheet"/>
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

  // Pictures of the loading and login screens, the curtain, the panel frame, top bar and side menu, the
  // module resources, the theme and the honour glow, from the style table.
  ok = writeStyledPictures(root, "shell") && ok;

  // About a second of silence each (38 frames of 26 ms).
  const auto sounds = res / "sound" / "interface";
  const auto mp3 = silentMp3(38);
  for (const char* name : kInterfaceSounds)
    ok = writeBytes(sounds / (std::string(name) + ".mp3"), mp3.data(), mp3.size()) && ok;
  return ok;
}

}  // namespace devpack
