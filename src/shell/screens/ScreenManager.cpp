/*
 * Connects screen ids to the navigator that shows them and remembers where the player came from.
 * Each id in table() gets a factory, either one a feature supplied through registerScreen() or one
 * that makes a placeholder. gotoScene() records the last screen outside battle, makes sure the
 * current navigator has its factories, and shows the screen. gotoMainScene() and gotoPreScreen()
 * go through CtrlRegistry instead, so a feature's controller can prepare its view first.
 */
#include "shell/screens/ScreenManager.h"

#include <algorithm>
#include <map>

#include "platform/controls/ScreenNavigator.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "shell/ShellHooks.h"
#include "shell/events/EventName.h"
#include "shell/events/GameDispatcher.h"
#include "shell/screens/CtrlRegistry.h"
#include "shell/screens/PlaceholderModuleView.h"
#include "shell/screens/PlaceholderScreen.h"
#include "shell/screens/StandInCtrl.h"
#include "shell/startup/Global.h"

namespace game {

namespace {

// Screens that features have put in place of the placeholders.
struct FeatureScreens {
  // Kept apart from ScreenManager so that a feature can register before the manager exists, and so
  // that its factory is still there when a new navigator has to be filled.
  std::map<std::string, ScreenManager::ScreenFactory> byId;
};

}  // namespace

const std::vector<ScreenEntry>& ScreenManager::table() {
  using S = ScreenManager;
  // The list of ids that registerScreen() accepts and ensureRegistered() installs. Several battle
  // ids share one class name, so rows are told apart by id, not by class. The kind decides which
  // placeholder is made and how it is framed.
  static const std::vector<ScreenEntry> rows = {
      {S::LOGIN_SCREEN, "LoginScreen", 5, ScreenKind::Plain},
      {S::LOADING_SCREEN, "LoadingScreen", 5, ScreenKind::Plain},
      {S::CREATEROLE_SCREEN, "CreateRoleScreen", 5, ScreenKind::Framed},
      {S::MAINUI_SCREEN, "MainUIScreen", 6, ScreenKind::Main},
      {S::TEAMSELECT_SCREEN, "TeamSelectScreen", 7, ScreenKind::Framed},
      {S::CARDLIST_SCREEN, "CardListScreen", 7, ScreenKind::Framed},
      {S::RANKINGS_SCREEN, "RankingsView", 12, ScreenKind::Framed},
      {S::FRIENDLIST_SCREEN, "FriendListScreen", 14, ScreenKind::Framed},
      {S::BARRIER_SCREEN, "BarrierScreen2", 9, ScreenKind::Framed},
      {S::HELPLIST_SCREEN, "HelpBattleFView", 14, ScreenKind::Framed},
      {S::CARDLAYOUT_SCREEN, "CardLayoutScreen", 7, ScreenKind::Framed},
      {S::GOODS_SCREEN, "ItemBagScreen", 11, ScreenKind::Framed},
      {S::SHOP_SCREEN, "ShopMainScreen", 15, ScreenKind::Framed},
      {S::TOWER_LIST, "TowerListView", 9, ScreenKind::Framed},
      {S::TOWER_MOVE, "TowerMoveScreen", 9, ScreenKind::Framed},
      {S::TOWER_MOPUP, "TowerMopupView", 9, ScreenKind::Framed},
      {S::CARD_INFO_SCREEN, "CardInfoView", 7, ScreenKind::Framed},
      {S::FULL_WAR_SCREEN, "FullWarView", 13, ScreenKind::Framed},
      {S::AREAN_SCREEN, "ArenaScreen", 12, ScreenKind::Framed},
      {S::SETTING_SCREEN, "SystemView", 4, ScreenKind::Framed},
      {S::MAIL_SCREEN, "MailScreen", 14, ScreenKind::Framed},
      {S::FIRST_PAY_SCREEN, "FirstPayView", 15, ScreenKind::Framed},
      {S::SHARE_SCREEN, "ShareView", 14, ScreenKind::Framed},
      {S::LIMITATION_SCREEN, "LimitationView", 15, ScreenKind::Framed},
      {S::WEEK_GIFT_SCREEN, "WeekGiftView", 15, ScreenKind::Framed},
      {S::GAME_TALENT_SCREEN, "ActiviView", 17, ScreenKind::Framed},
      {S::SEVENDAYGIF_SCREEN, "SevenDayGiftView", 17, ScreenKind::Framed},
      {S::ACHIEVE_SCREEN, "AchieveView", 17, ScreenKind::Framed},
      {S::GIVECARD_SCREEN, "GiveCardView", 15, ScreenKind::Framed},
      {S::BLESSTREES_SCREEN, "BlessTreesScreen", 17, ScreenKind::Framed},
      {S::GOLDENEGG_SCREEN, "GoldenEggView", 17, ScreenKind::Framed},
      {S::COLORFUL_SCREEN, "ColorfulView", 15, ScreenKind::Framed},
      {S::CARDSKILL_SCREEN, "SkillSystemScreen", 10, ScreenKind::Framed},
      {S::EQUIPMENT_SCREEN, "EquipmentScreen", 11, ScreenKind::Framed},
      {S::EQUIPMENT_BOX_SCREEN, "EquipmentBoxScreen", 11, ScreenKind::Framed},
      {S::GOLDNESSSYS_SCREEN, "GoldnessSysScreen", 16, ScreenKind::Module},
      {S::GODDNESSSTAR_SCREEN, "GoddessSigns", 16, ScreenKind::Module},
      {S::HONOR_SCREEN, "HonorView", 12, ScreenKind::Framed},
      {S::BLACK_MARKET_SCREEN, "BlackMarketView", 15, ScreenKind::Framed},
      {S::SELECT_CAMP_SCREEN, "SelectCampScreen", 13, ScreenKind::Framed},
      {S::CARD_STRENGTH_SCREEN, "CardStrengthScreen", 10, ScreenKind::Framed},
      {S::QUALIFY_SCREEN, "QualifyScreen", 12, ScreenKind::Framed},
      {S::ACTIVITY_SCREEN, "ActivityScreen", 17, ScreenKind::Framed},
      {S::SHORTCUTBUY_SCREEN, "ShortcutBuyScreen", 15, ScreenKind::Framed},
      {S::CHAT_SCREEN, "ChatView", 14, ScreenKind::Framed},
      {S::ILLUSTRATED_SCREEN, "IllustratedScreen", 7, ScreenKind::Framed},
      {S::CARDMESSAGE_SCREEN, "CardMessageScreen", 7, ScreenKind::Framed},
      {S::WORLDBOSS_ENTRANCE, "WorldBossEntranceScreen", 13, ScreenKind::Framed},
      {S::WORLDBOSS, "WorldBossView", 13, ScreenKind::Framed},
      {S::SCREEN_BATTLE_PVP, "ScenePVPView", 8, ScreenKind::Module},
      {S::SCREEN_BATTLE_WAR, "ScenePVPView", 8, ScreenKind::Module},
      {S::SCREEN_BATTLE_BARRIER, "BattleSceneView", 8, ScreenKind::Module},
      {S::SCREEN_BATTLE_TOWER, "SceneTowerView", 8, ScreenKind::Module},
      {S::SCREEN_BATTLE_WORLDBOSS, "SceneWorldBossView", 8, ScreenKind::Module},
      {S::SCREEN_BATTLE_RESFIGHT, "ScenePVPView", 8, ScreenKind::Module},
      {S::SCREEN_BATTLE_BURNBOSS, "SceneBurnbossView", 8, ScreenKind::Module},
      {S::SCREEN_BATTLE_LOOKARENA, "ScenePVPView", 8, ScreenKind::Module},
      {S::SCREEN_BATTLE_LOOKWAR, "ScenePVPView", 8, ScreenKind::Module},
      {S::SCREEN_BATTLE_WORLDBOSSPVP, "ScenePVPView", 8, ScreenKind::Module},
      {S::SCREEN_BATTLE_QUALIFY, "ScenePVPView", 8, ScreenKind::Module},
      {S::SCREEN_BATTLE_REPORT, "BattleReportView", 8, ScreenKind::Module},
      {S::BURNBOSS_SCREEN, "BurnBossView", 13, ScreenKind::Framed},
      {S::BURNBOSS_SHOP_SCREEN, "BurnBossShopView", 13, ScreenKind::Framed},
      {S::TEST_TOOL, "TestToolScreen", 18, ScreenKind::Framed},
      {S::CAMP_WAR_SCREEN, "CampWarView", 13, ScreenKind::Framed},
      {S::TURNEGG_SCREEN, "TurnEggView", 17, ScreenKind::Framed},
      {S::FULL_WARRANK_SCREEN, "WarriorRankView", 13, ScreenKind::Framed},
      {S::FULL_WARLIST_SCREEN, "WarEnemyView", 13, ScreenKind::Framed},
  };
  return rows;
}

ScreenManager& ScreenManager::getInstance() { return platform::Singleton<ScreenManager>::getInstance(); }

// May find no navigator yet; gotoScene() calls ensureRegistered() again, so creating the manager
// early does no harm.
ScreenManager::ScreenManager() { ensureRegistered(); }

ScreenManager::~ScreenManager() = default;

// Null both when there is no navigator and when it is of another type, so callers need one test
// for the two cases.
platform::ScreenNavigator* ScreenManager::navigator() {
  return dynamic_cast<platform::ScreenNavigator*>(Global::navigator.get());
}

bool ScreenManager::isUnEffect(const std::string& id) {
  // Compares a std::string with each entry, so the text is matched and not the pointers.
  return std::any_of(UN_EFFFECT_SCREEN_ARR.begin(), UN_EFFFECT_SCREEN_ARR.end(),
                     [&](const char* u) { return id == u; });
}

platform::DisplayObjectPtr ScreenManager::placeholder(const ScreenEntry& entry) {
  // Plain screens get the bare substitute without module framing; the other kinds pass on their
  // kind for configUI() to act on.
  if (entry.kind == ScreenKind::Plain) return std::make_shared<PlaceholderScreen>(entry.id, entry.className);
  return std::make_shared<PlaceholderModuleView>(entry.id, entry.className, entry.kind);
}

void ScreenManager::registerScreen(const std::string& id, ScreenFactory factory) {
  const auto& rows = table();
  // Ids outside the table are refused, since ensureRegistered() walks the table and would never
  // install them on a later navigator.
  if (std::none_of(rows.begin(), rows.end(), [&](const ScreenEntry& e) { return id == e.id; })) {
    platform::log::warn("screen id '{}' is not in the screen table; not registered", id);
    return;
  }
  if (!factory) {
    platform::log::warn("screen id '{}' registered without a factory; ignored", id);
    return;
  }
  // The map takes a copy first because the next step moves the factory away. An earlier factory
  // for the same id is replaced.
  platform::Singleton<FeatureScreens>::getInstance().byId[id] = factory;
  // The exists() test avoids creating the manager just to register. If it is not there yet, the
  // stored factory is installed by ensureRegistered() later.
  if (platform::Singleton<ScreenManager>::exists())
    if (auto* nav = navigator()) nav->addScreen(id, std::move(factory));
}

void ScreenManager::ensureRegistered() {
  auto current = Global::navigator;
  // Runs once per navigator. The weak pointer is compared with the current one, so a replaced
  // navigator gets the full set again, while repeated calls on the same one return here.
  if (!current || registeredOn_.lock() == current) return;
  auto* nav = navigator();
  if (!nav) {
    // registeredOn_ is still unset for this navigator, so the next call tries again and logs
    // again.
    platform::log::error("the screen navigator is not the control kit's; screens cannot be registered");
    return;
  }
  registeredOn_ = current;
  const auto& features = platform::Singleton<FeatureScreens>::getInstance().byId;
  for (const auto& entry : table()) {
    auto it = features.find(entry.id);
    if (it != features.end()) {
      nav->addScreen(entry.id, it->second);
    } else {
      const ScreenEntry row = entry;
      // The lambda owns its copy of the row and makes a new placeholder each time the navigator
      // calls it.
      nav->addScreen(entry.id, [row] { return placeholder(row); });
    }
  }
}

platform::DisplayObjectPtr ScreenManager::gotoScene(const std::string& id) {
  // Must come before _nowScreenId is overwritten. Going from TOWER_MOVE into a battle stores
  // TOWER_MOVE; leaving a battle for any screen keeps it, so gotoPreScreen() still finds the way
  // back after several battle screens in a row.
  if (!isBattle(_nowScreenId)) _preNotBattleScreenId = _nowScreenId;
  _nowScreenId = id;
  ensureRegistered();
  auto* nav = navigator();
  // Both ids have already changed at this point, so a request that fails here still counts as the
  // current screen in the record.
  if (!nav) {
    platform::log::error("screen {} asked for before the screen navigator exists", id);
    return nullptr;
  }
  return nav->showScreen(id);
}

void ScreenManager::gotoMainScene(std::any data) {
  auto& hooks = ShellHooks::instance();
  // A non-zero world id means the qualifying has to be left first, so that call goes out before
  // the main view opens. An unset hook counts as zero.
  if (hooks.fromWorldId && hooks.fromWorldId() != 0) {
    if (hooks.qualifyOutProtocol)
      hooks.qualifyOutProtocol();
    else
      platform::log::info("leaving the cross-server qualifying asked for (no qualifying feature)");
  }
  CtrlRegistry::open("MainUICtrl", std::move(data));
  // Sent after the open call has returned, so listeners run once the main view has been asked for.
  GameDispatcher::getInstance().dispatch(EventName::INTOSCENE_IMMEDIATELY);
}

void ScreenManager::gotoPreScreen() {
  auto& hooks = ShellHooks::instance();
  // Copied because the controllers opened below may call gotoScene(), which rewrites the member.
  const std::string id = _preNotBattleScreenId;
  if (id == TOWER_MOVE) {
    // Opened through its controller rather than gotoScene(), so the view is entered as on a normal
    // visit.
    CtrlRegistry::open("TowerMoveCtrl");
  } else if (id == CARDLAYOUT_SCREEN) {
    // The card layout leads back to the barrier view, not to itself, on the tab the hook reports
    // or on tab 0 without the hook. The assisting friend is cleared only after that view was
    // opened.
    CtrlRegistry::open("BarrierCtrl", hooks.fuBenTabIndex ? hooks.fuBenTabIndex() : 0);
    if (hooks.clearAssistFriend)
      hooks.clearAssistFriend();
    else
      platform::log::info("clearing the assisting friend asked for (no friends feature)");
  } else if (id == BURNBOSS_SCREEN) {
    CtrlRegistry::open("BurnBossCtrl");
  } else if (id == FULL_WAR_SCREEN) {
    CtrlRegistry::open("FullWarCtrl");
  } else if (id == QUALIFY_SCREEN) {
    CtrlRegistry::open("QualifyCtrl");
  } else if (id == AREAN_SCREEN) {
    // The arena needs its type to open the right view; 0 is passed when no hook supplies one.
    CtrlRegistry::open("ArenaCtrl", hooks.arenaType ? hooks.arenaType() : 0);
  } else if (id == WORLDBOSS) {
    CtrlRegistry::open("WorldBossCtrl");
  } else if (id == CAMP_WAR_SCREEN) {
    CtrlRegistry::open("CampWarCtrl");
  } else {
    // Takes every id without a branch above, including an empty one, so the player always has
    // somewhere to go.
    gotoMainScene();
  }
}

bool ScreenManager::isScreen(const std::string& id) const {
  // Asks the navigator and not _nowScreenId, which gotoScene() changes even when nothing could be
  // shown. The answer is false without a navigator.
  return Global::navigator && Global::navigator->activeScreenID() == id;
}

}  // namespace game
