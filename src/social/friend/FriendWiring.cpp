/*
 * Connects the friend, share and help-battle code to the rest of the game by registering factories
 * and callbacks under names and in hook tables. Almost nothing runs at install: models and screens
 * are built when their factories are called, and the hooks look up their model or controller at
 * each call.
 */
#include "social/friend/FriendWiring.h"

#include <memory>

#include "battle/BattleHooks.h"
#include "cards/CardsHooks.h"
#include "session/models/ModenManager.h"
#include "session/net/SMsgNo.h"
#include "shell/ShellHooks.h"
#include "shell/screens/CtrlRegistry.h"
#include "shell/screens/ScreenManager.h"
#include "social/friend/FriendCtrl.h"
#include "social/friend/FriendListScreen.h"
#include "social/friend/FriendModel.h"
#include "social/friend/HelpBattleFView.h"
#include "social/friend/HelpBattleFctrl.h"
#include "social/friend/ProtocalFriendInfo.h"
#include "social/share/ShareCtrl.h"
#include "social/share/ShareView.h"

namespace game {

namespace {
// Asked for anew by each hook instead of being captured, so install does not need a model to
// exist.
FriendModel& model() { return ModenManager::getInstance().initFriendModel(); }
}  // namespace

void FriendWiring::install() {
  ModenManager::getInstance().provide<FriendModel>([] {
    auto m = std::make_unique<FriendModel>();
    // Set inside the factory, so a model built by it has its reaction before anyone can store an
    // answer in it.
    m->onAssistResponse = [](int32_t result, bool isAttack) {
      HelpBattleFctrl::getInstance().onAssistResponse(result, isAttack);
    };
    return m;
  });
  // Unlike the lambdas around it, this getInstance() runs during install.
  SMsgNo::install("ProtocalFriendInfo", ProtocalFriendInfo::getInstance());

  CtrlRegistry::add(FriendCtrl::NAME, [](const std::any& data) { FriendCtrl::getInstance().openView(data); });
  ScreenManager::registerScreen(ScreenManager::FRIENDLIST_SCREEN, [] { return std::make_shared<FriendListScreen>(); });
  CtrlRegistry::add(ShareCtrl::NAME, [](const std::any& data) { ShareCtrl::getInstance().openView(data); });
  ScreenManager::registerScreen(ScreenManager::SHARE_SCREEN, [] { return std::make_shared<ShareView>(); });
  CtrlRegistry::add(HelpBattleFctrl::NAME, [](const std::any& data) { HelpBattleFctrl::getInstance().openView(data); });
  ScreenManager::registerScreen(ScreenManager::HELPLIST_SCREEN, [] { return std::make_shared<HelpBattleFView>(); });

  auto& cards = CardsHooks::instance();
  cards.helpFriend = []() -> std::optional<HelpFriend> {
    const auto& f = model().helpFriend();
    if (!f) return std::nullopt;
    // The caller gets a copy of the HelpFriend part only, so later changes to the friend record do
    // not reach it.
    return static_cast<const HelpFriend&>(*f);
  };
  cards.requestUseAssist = [] { FriendCtrl::getInstance().requestUseAssist(); };
  cards.requestChangeAssistPos = [](int32_t actorId, int32_t pos, bool isOpen) {
    FriendCtrl::getInstance().requestChangeAssistPos(actorId, pos, isOpen);
  };
  cards.setSelectHelpInfo = [](std::optional<HelpSelection> info) { model().setSelectHelpInfo(std::move(info)); };
  // The lambda returns by value, so the formation side holds a copy and must use setSelectHelpInfo
  // to change the choice.
  cards.getSelectHelpInfo = [] { return model().getSelectHelpInfo(); };

  auto& battle = BattleHooks::instance();
  battle.getFriendCardByByActorId = [](int32_t actorId) { return model().getFriendCardByByActorId(actorId); };
  // True means there is room for another friend; a false answer has also shown the limit message.
  battle.isLimit = [] { return model().isLimit(); };
  battle.requestAddFriend = [](int32_t actorId) { ProtocalFriendInfo::getInstance().requestAddFriend(actorId); };

  // The hook takes no arguments, so actor id 0, position 0 and isOpen true are fixed here.
  ShellHooks::instance().clearAssistFriend = [] { FriendCtrl::getInstance().requestChangeAssistPos(0, 0, true); };
}

}  // namespace game
