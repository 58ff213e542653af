/*
 * Takes a friend chosen in the help list through to the start of the fight. postIdAndAttack
 * records the selection in the friend model and then sends the request. The answer comes back
 * later to onAssistResponse with a result and the kind of request but no friend, so joinFormation
 * has to find the card in the recorded selection. A refusal goes to a dialog, and both of its
 * buttons clear that selection.
 */
#include "social/friend/HelpBattleFctrl.h"

#include "cards/CardLayoutCtrl.h"
#include "cards/CardLayoutModel.h"
#include "platform/core/Singleton.h"
#include "session/models/ModenManager.h"
#include "shell/screens/ScreenManager.h"
#include "social/friend/FriendCtrl.h"
#include "social/friend/FriendModel.h"
#include "tables/text/KeyWord.h"
#include "uikit/alert/Alert.h"

namespace game {

namespace {
CardLayoutModel& formation() { return ModenManager::getInstance().initCardLayoutModel(); }
}  // namespace

HelpBattleFctrl& HelpBattleFctrl::getInstance() { return platform::Singleton<HelpBattleFctrl>::getInstance(); }

HelpBattleFctrl::HelpBattleFctrl() { m_moduleName = ScreenManager::HELPLIST_SCREEN; }

FriendModel& HelpBattleFctrl::getModen() {
  // Looked up on first use and then kept as a raw pointer, so the model must outlive this
  // controller.
  if (!model_) model_ = &ModenManager::getInstance().initFriendModel();
  return *model_;
}

void HelpBattleFctrl::postIdAndAttack(const FriendInfoPtr& info) {
  if (!info) {
    FriendCtrl::getInstance().requestChangeAssistPos(0, 0);
    return;
  }
  auto& m = getModen();
  m.setHelpFriend(info);
  // Read once, so the recorded position and the sent one agree.
  const int32_t pos = formation().getFriendMemberPos();
  m.setSelectHelpInfo(HelpSelection{info->Common_ActorId, pos, info->Common_Card});
  FriendCtrl::getInstance().requestChangeAssistPosAndAttack(info->Common_ActorId, pos);
}

void HelpBattleFctrl::joinFormation() {
  const auto& sel = getModen().getSelectHelpInfo();
  // With no selection, or one without a card, the formation stays as it is.
  if (sel && sel->card) formation().addFriendMember(sel->card);
}

void HelpBattleFctrl::onAssistResponse(int32_t result, bool isAttack) {
  if (result == 0) return showRefusal();
  joinFormation();
  auto& layoutCtrl = CardLayoutCtrl::getInstance();
  if (isAttack) {
    layoutCtrl.postData();
    return;
  }
  layoutCtrl.openView(true);
  layoutCtrl.preScreen(NAME);
}

void HelpBattleFctrl::showRefusal() {
  Alert::show(
      lan(REFUSED_TEXT), lan(TITLE_TEXT), 0,
      [this] {
        // The refused friend is used, and no longer recorded: "跳过" must not claim it with 394.
        getModen().markSelectedUsed();
        getModen().setSelectHelpInfo(std::nullopt);
      },
      [this] {
        formation().removeFriend();
        getModen().setSelectHelpInfo(std::nullopt);
        CardLayoutCtrl::getInstance().openView();
      },
      lan(OK_TEXT), lan(CANCEL_TEXT));
}

void HelpBattleFctrl::skip() { CardLayoutCtrl::getInstance().postData(); }

void HelpBattleFctrl::layout() { postIdAndAttack(nullptr); }

}  // namespace game
