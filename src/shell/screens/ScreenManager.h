#pragma once
#include <any>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "shell/startup/INavigator.h"

namespace platform {
class ScreenNavigator;
}

namespace game {

// How a screen of the table derives: a plain screen of the control kit, a module view, a framed module view,
// or the main screen (a framed module view that shows only the top bar).
enum class ScreenKind { Plain, Module, Framed, Main };

// One row of the screen table.
struct ScreenEntry {
  const char* id;
  const char* className;
  int subsystem;
  ScreenKind kind;
};

// The table of screen ids and the moves of the one screen navigator from id to id. Ids whose feature has not
// landed yet show a placeholder of their kind; a feature puts its own screen in with registerScreen.
class ScreenManager {
 public:
  using ScreenFactory = std::function<platform::DisplayObjectPtr()>;

  static constexpr const char* LOGIN_SCREEN = "LOGIN_SCREEN";
  static constexpr const char* LOADING_SCREEN = "LOADING_SCREEN";
  static constexpr const char* CREATEROLE_SCREEN = "CREATEROLE_SCREEN";
  static constexpr const char* MAINUI_SCREEN = "MAINUI_SCREEN";
  static constexpr const char* TEAMSELECT_SCREEN = "TEAMSELECT_SCREEN";
  static constexpr const char* CARDLIST_SCREEN = "CARDLIST_SCREEN";
  static constexpr const char* RANKINGS_SCREEN = "RANKINGS_SCREEN";
  static constexpr const char* FRIENDLIST_SCREEN = "FRIENDLIST_SCREEN";
  static constexpr const char* BARRIER_SCREEN = "BARRIER_SCREEN";
  static constexpr const char* HELPLIST_SCREEN = "HELPLIST_SCREEN";
  static constexpr const char* CARDLAYOUT_SCREEN = "CARDLAYOUT_SCREEN";
  static constexpr const char* GOODS_SCREEN = "GOODS_SCREEN";
  static constexpr const char* SHOP_SCREEN = "SHOP_SCREEN";
  static constexpr const char* TOWER_LIST = "TOWER_LIST";
  static constexpr const char* TOWER_MOVE = "TOWER_MOVE";
  static constexpr const char* TOWER_MOPUP = "TOWER_MOPUP";
  static constexpr const char* CARD_INFO_SCREEN = "CARD_INFO_SCREEN";
  static constexpr const char* FULL_WAR_SCREEN = "FULL_WAR_SCREEN";
  static constexpr const char* AREAN_SCREEN = "AREAN_SCREEN";
  static constexpr const char* SETTING_SCREEN = "SETTING_SCREEN";
  static constexpr const char* MAIL_SCREEN = "MAIL_SCREEN";
  static constexpr const char* FIRST_PAY_SCREEN = "FIRST_PAY_SCREEN";
  static constexpr const char* SHARE_SCREEN = "SHARE_SCREEN";
  static constexpr const char* LIMITATION_SCREEN = "LIMITATION_SCREEN";
  static constexpr const char* WEEK_GIFT_SCREEN = "WEEK_GIFT_SCREEN";
  static constexpr const char* GAME_TALENT_SCREEN = "GAME_TALENT_SCREEN";
  static constexpr const char* SEVENDAYGIF_SCREEN = "SEVENDAYGIF_SCREEN";
  static constexpr const char* ACHIEVE_SCREEN = "ACHIEVE_SCREEN";
  static constexpr const char* GIVECARD_SCREEN = "GIVECARD_SCREEN";
  static constexpr const char* BLESSTREES_SCREEN = "BLESSTREES_SCREEN";
  static constexpr const char* GOLDENEGG_SCREEN = "GOLDENEGG_SCREEN";
  static constexpr const char* COLORFUL_SCREEN = "COLORFUL_SCREEN";
  static constexpr const char* CARDSKILL_SCREEN = "CARDSKILL_SCREEN";
  static constexpr const char* EQUIPMENT_SCREEN = "EQUIPMENT_SCREEN";
  static constexpr const char* EQUIPMENT_BOX_SCREEN = "EQUIPMENT_BOX_SCREEN";
  static constexpr const char* GOLDNESSSYS_SCREEN = "GOLDNESSSYS_SCREEN";
  static constexpr const char* GODDNESSSTAR_SCREEN = "GODDNESSSTAR_SCREEN";
  static constexpr const char* HONOR_SCREEN = "HONOR_SCREEN";
  static constexpr const char* BLACK_MARKET_SCREEN = "BLACK_MARKET_SCREEN";
  static constexpr const char* SELECT_CAMP_SCREEN = "SELECT_CAMP_SCREEN";
  static constexpr const char* CARD_STRENGTH_SCREEN = "CARD_STRENGTH_SCREEN";
  static constexpr const char* QUALIFY_SCREEN = "QUALIFY_SCREEN";
  static constexpr const char* ACTIVITY_SCREEN = "ACTIVITY_SCREEN";
  static constexpr const char* SHORTCUTBUY_SCREEN = "SHORTCUTBUY_SCREEN";
  static constexpr const char* CHAT_SCREEN = "CHAT_SCREEN";
  static constexpr const char* ILLUSTRATED_SCREEN = "ILLUSTRATED_SCREEN";
  static constexpr const char* CARDMESSAGE_SCREEN = "CARDMESSAGE_SCREEN";
  static constexpr const char* WORLDBOSS_ENTRANCE = "WORLDBOSS_ENTRANCE";
  static constexpr const char* WORLDBOSS = "WORLDBOSS";
  static constexpr const char* SCREEN_BATTLE_PVP = "SCREEN_BATTLE_PVP";
  static constexpr const char* SCREEN_BATTLE_WAR = "SCREEN_BATTLE_WAR";
  static constexpr const char* SCREEN_BATTLE_BARRIER = "SCREEN_BATTLE_BARRIER";
  static constexpr const char* SCREEN_BATTLE_TOWER = "SCREEN_BATTLE_TOWER";
  static constexpr const char* SCREEN_BATTLE_WORLDBOSS = "SCREEN_BATTLE_WORLDBOSS";
  static constexpr const char* SCREEN_BATTLE_RESFIGHT = "SCREEN_BATTLE_RESFIGHT";
  static constexpr const char* SCREEN_BATTLE_BURNBOSS = "SCREEN_BATTLE_BURNBOSS";
  static constexpr const char* SCREEN_BATTLE_LOOKARENA = "SCREEN_BATTLE_LOOKARENA";
  static constexpr const char* SCREEN_BATTLE_LOOKWAR = "SCREEN_BATTLE_LOOKWAR";
  static constexpr const char* SCREEN_BATTLE_WORLDBOSSPVP = "SCREEN_BATTLE_WORLDBOSSPVP";
  static constexpr const char* SCREEN_BATTLE_QUALIFY = "SCREEN_BATTLE_QUALIFY";
  static constexpr const char* SCREEN_BATTLE_REPORT = "SCREEN_BATTLE_REPORT";
  static constexpr const char* BURNBOSS_SCREEN = "BURNBOSS_SCREEN";
  static constexpr const char* BURNBOSS_SHOP_SCREEN = "BURNBOSS_SHOP_SCREEN";
  static constexpr const char* TEST_TOOL = "test_tool";
  static constexpr const char* CAMP_WAR_SCREEN = "CAMP_WAR_SCREEN";
  static constexpr const char* TURNEGG_SCREEN = "TURNEGG_SCREEN";
  static constexpr const char* FULL_WARRANK_SCREEN = "FULL_WARRANK_SCREEN";
  static constexpr const char* FULL_WARLIST_SCREEN = "FULL_WARLIST_SCREEN";

  static constexpr const char* SCREEN_BATTLE_PREFIX = "SCREEN_BATTLE";
  // The ids whose screens open without the curtain.
  static inline const std::array<const char*, 11> UN_EFFFECT_SCREEN_ARR = {
      EQUIPMENT_BOX_SCREEN, CARDLIST_SCREEN,      GOODS_SCREEN,    CARD_STRENGTH_SCREEN,
      SHORTCUTBUY_SCREEN,   SCREEN_BATTLE_REPORT, TOWER_LIST,      TOWER_MOPUP,
      CARDLAYOUT_SCREEN,    HELPLIST_SCREEN,      CARDSKILL_SCREEN};

  // The first call builds the manager and registers the table on Global::navigator.
  static ScreenManager& getInstance();
  ScreenManager();
  ~ScreenManager();
  ScreenManager(const ScreenManager&) = delete;
  ScreenManager& operator=(const ScreenManager&) = delete;

  // Shows the id and returns the screen active afterwards.
  platform::DisplayObjectPtr gotoScene(const std::string& id);
  // To the main screen through its controller, then "into_main_scene" on the bus in every case.
  void gotoMainScene(std::any data = {});
  // After a battle: reopens the feature from which it was started.
  void gotoPreScreen();
  bool isScreen(const std::string& id) const;
  // Always false; callers rely on that (use isScreen(MAINUI_SCREEN) to test the main screen).
  bool isMainScene() const { return false; }

  const std::string& nowScreenId() const { return _nowScreenId; }
  const std::string& preNotBattleScreenId() const { return _preNotBattleScreenId; }

  static bool isUnEffect(const std::string& id);
  static bool isBattle(const std::string& id) { return id.find(SCREEN_BATTLE_PREFIX) != std::string::npos; }
  static const std::vector<ScreenEntry>& table();
  // A feature's own screen for an id of the table, in place of its placeholder; kept for the run, also when
  // given before the manager is built.
  static void registerScreen(const std::string& id, ScreenFactory factory);
  // The placeholder of a table row.
  static platform::DisplayObjectPtr placeholder(const ScreenEntry& entry);

 private:
  void ensureRegistered();
  static platform::ScreenNavigator* navigator();

  std::string _nowScreenId = MAINUI_SCREEN;
  std::string _preNotBattleScreenId = MAINUI_SCREEN;
  std::weak_ptr<INavigator> registeredOn_;
};

}  // namespace game
