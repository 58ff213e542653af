/*
 * Passes the friend screen's actions to the ProtocalFriendInfo singleton and turns the model's
 * list events into redraws of the open screen. Plain requests go straight through, while accepting
 * an application, sending stamina in bulk and using a helper consult the model first. The request
 * methods return no result; the screen hears of list changes through model events, between
 * addEvent and removeEvent.
 */
#include "social/friend/FriendCtrl.h"

#include "platform/core/Singleton.h"
#include "session/models/ModenManager.h"
#include "shell/screens/ScreenManager.h"
#include "social/friend/FriendListScreen.h"
#include "social/friend/FriendModel.h"
#include "social/friend/ProtocalFriendInfo.h"
#include "tables/text/KeyWord.h"
#include "uikit/notify/MessageCtrl.h"

namespace game {

namespace {
ProtocalFriendInfo& proto() { return ProtocalFriendInfo::getInstance(); }
}  // namespace

FriendCtrl& FriendCtrl::getInstance() { return platform::Singleton<FriendCtrl>::getInstance(); }

FriendCtrl::FriendCtrl() { m_moduleName = ScreenManager::FRIENDLIST_SCREEN; }

FriendModel& FriendCtrl::getModen() { return ModenManager::getInstance().initFriendModel(); }

void FriendCtrl::openView(std::any data) {
  AModuleCtrl::openView(std::move(data));
  requestRecommendFriend();
}

namespace {
// Adding and removing listeners both walk this one table, so a new event type put here is also
// unregistered.
constexpr const char* kListEvents[] = {FriendModel::UPDATE_FRIEND_LIST, FriendModel::UPDATE_FIND_LIST,
                                       FriendModel::UPDATE_APP_LIST};
}  // namespace

void FriendCtrl::addEvent() {
  // A repeated call must not register the handler twice.
  if (listening_) return;
  listening_ = true;
  for (const char* type : kListEvents)
    getModen().addEventListener(type, platform::Listener::bind(this, &FriendCtrl::onListChange));
}

void FriendCtrl::removeEvent() {
  if (!listening_) return;
  listening_ = false;
  // getModen() goes through ModenManager, so its existence is checked first; the flag is already
  // cleared by then, and a later addEvent registers afresh.
  if (!platform::Singleton<ModenManager>::exists()) return;
  for (const char* type : kListEvents)
    getModen().removeEventListener(type, platform::Listener::bind(this, &FriendCtrl::onListChange));
}

void FriendCtrl::onListChange(platform::Event&) {
  // The view may be absent or of another type; the cast then gives null and the event is ignored.
  if (auto screen = std::dynamic_pointer_cast<FriendListScreen>(getView())) screen->requestRedraw();
}

void FriendCtrl::requestFindFriend(int32_t actorId, const std::string& actorName) {
  proto().requestFindFriend(actorId, actorName);
}
void FriendCtrl::requestAddFriend(int32_t actorId) { proto().requestAddFriend(actorId); }
void FriendCtrl::fightFriend(int32_t actorId) { proto().fightFriend(actorId); }

void FriendCtrl::agreeAddFriend(int32_t actorId) {
  auto& m = getModen();
  // With a maximum of 50, the 49th friend still lets a request out and the 50th stops it. The
  // unsigned size is widened to a signed type so that the comparison stays signed.
  if (static_cast<int64_t>(m.friendList().size()) >= m.getMaxFriend()) {
    MessageCtrl::getInstance().showMessage(lan(FriendModel::FRIEND_LIMIT_TEXT));
    return;
  }
  proto().agreeAddFriend(actorId);
}

void FriendCtrl::refuseAddFriend(int32_t actorId) { proto().refuseAddFriend(actorId); }
void FriendCtrl::removeFriend(int32_t actorId) { proto().removeFriend(actorId); }
void FriendCtrl::sendStamina(int32_t actorId) { proto().sendStamina(actorId); }
void FriendCtrl::acceptStamina(int32_t actorId) { proto().acceptStamina(actorId); }

void FriendCtrl::batchSendStamina() {
  bool any = false;
  for (const auto& f : getModen().friendList()) {
    // Friends already sent to are skipped; if that leaves nobody, neither a request nor the toast
    // goes out.
    if (f->Friend_SendStamina >= 1) continue;
    proto().sendStamina(f->Common_ActorId);
    any = true;
  }
  if (any) MessageCtrl::getInstance().showMessage(lan(BATCH_SENT_TEXT));
}

void FriendCtrl::requestUseAssist() {
  const auto& sel = getModen().getSelectHelpInfo();
  if (sel) proto().requestUseAssist(sel->actorId, sel->pos);
}

void FriendCtrl::requestChangeAssistPos(int32_t actorId, int32_t pos, bool isOpen) {
  proto().requestChangeAssistPos(actorId, pos, isOpen);
}

void FriendCtrl::requestChangeAssistPosAndAttack(int32_t actorId, int32_t pos, bool isAttack) {
  proto().requestChangeAssistPosAndAttack(actorId, pos, isAttack);
}

void FriendCtrl::requestRecommendFriend() { proto().requestRecommendFriend(); }

void FriendCtrl::saveLogV() {
  // The reader is an empty function until a screen sets it; logV then keeps its last value.
  if (listPosition) logV = listPosition();
}

}  // namespace game
