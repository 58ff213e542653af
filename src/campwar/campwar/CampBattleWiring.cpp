/*
 * Hands the registries the ways into the camp choice and the camp war. A pushed activity state
 * goes through a hook to CampWarModel, and a request to enter goes through another to the message
 * handler. The lambdas look their singletons up when they run; only the message handler is fetched
 * at once.
 */
#include "campwar/campwar/CampBattleWiring.h"

#include <any>
#include <memory>

#include "campwar/campwar/CampWarCtrl.h"
#include "campwar/campwar/CampWarModel.h"
#include "campwar/campwar/CampWarView.h"
#include "campwar/campwar/ProtocalCampBattle.h"
#include "campwar/campwar/SelectCampCtrl.h"
#include "campwar/campwar/SelectCampScreen.h"
#include "session/SessionHooks.h"
#include "session/net/SMsgNo.h"
#include "shell/screens/CtrlRegistry.h"
#include "shell/screens/ScreenManager.h"

namespace game {

void installCampBattle() {
  SMsgNo::install("ProtocalCampBattle", ProtocalCampBattle::getInstance());
  auto& hooks = SessionHooks::instance();
  hooks.campWarSetStateType = [](int32_t activity, int32_t state) {
    CampWarModel::getInstance().setStateType(activity, state);
  };
  hooks.campWarPlayerEnter = [](int32_t type) { ProtocalCampBattle::getInstance().send_CampWar_PlayerEnter(type); };
  CtrlRegistry::add(SelectCampCtrl::NAME, [](const std::any& data) { SelectCampCtrl::getInstance().openView(data); });
  // The data is passed on untouched; CampWarCtrl::openView reads it as the enter flag, a bool.
  CtrlRegistry::add(CampWarCtrl::NAME, [](const std::any& data) { CampWarCtrl::instance().openView(data); });
  ScreenManager::registerScreen(ScreenManager::SELECT_CAMP_SCREEN, [] { return std::make_shared<SelectCampScreen>(); });
  ScreenManager::registerScreen(ScreenManager::CAMP_WAR_SCREEN, [] { return std::make_shared<CampWarView>(); });
}

}  // namespace game
