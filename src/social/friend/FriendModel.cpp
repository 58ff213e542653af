/*
 * Keeps the friend, application and search lists sorted, applies single-record pushes to them and
 * tells listeners through events. Pushes go through addTo, removeFrom and updateIn, which find a
 * player by actor id and insert by binary search instead of sorting again. One record object may
 * stand in both the friend and the application list, so a change made for one list can upset the
 * order of the other; appsInOrder_ remembers this for the applications. The help list is separate:
 * it is combined anew on each call from friends and stored strangers, with used ones marked rather
 * than removed.
 */
#include "social/friend/FriendModel.h"

#include <algorithm>
#include <cmath>

#include "cards/CardSort.h"
#include "session/records/PlayerCtrl.h"
#include "tables/managers/ExpManager.h"
#include "tables/text/KeyWord.h"
#include "tables/utils/Utils.h"
#include "uikit/notify/MessageCtrl.h"

namespace game {

namespace {

FriendList::iterator findId(FriendList& list, int32_t actorId) {
  return std::find_if(list.begin(), list.end(),
                      [actorId](const FriendInfoPtr& f) { return f && f->Common_ActorId == actorId; });
}

}  // namespace

namespace {
// Higher world id first, then the later login: world 3 with login 10 stands before world 2 with
// login 99, and after world 3 with login 50. Both records must be non-null.
bool before(const FriendInfoPtr& a, const FriendInfoPtr& b) {
  if (a->Common_WorldId != b->Common_WorldId) return a->Common_WorldId > b->Common_WorldId;
  return a->Common_LastLogin > b->Common_LastLogin;
}
}  // namespace

void FriendModel::sortList(FriendList& list) { std::stable_sort(list.begin(), list.end(), before); }

// The list must already be in the order of before(), as the binary search relies on it.
void FriendModel::placeSorted(FriendList& list, const FriendInfoPtr& record) {
  list.insert(std::upper_bound(list.begin(), list.end(), record, before), record);
}

void FriendModel::announce(const char* type, const FriendList& list) {
  const FriendList* listed = &list;
  dispatchEventWith(type, false, listed);
}

void FriendModel::setFriendList(FriendList list) {
  friendList_ = std::move(list);
  sortList(friendList_);
  announce(UPDATE_FRIEND_LIST, friendList_);
}

void FriendModel::setAppList(FriendList list) {
  appList_ = std::move(list);
  sortList(appList_);
  appsInOrder_ = true;
  announce(UPDATE_APP_LIST, appList_);
}

void FriendModel::setFindList(FriendList list) {
  findList_ = std::move(list);
  sortList(findList_);
  announce(UPDATE_FIND_LIST, findList_);
}

// Stores the record itself, not a copy, and overwrites its state. A new player pushed with flags 3
// (1 | 2) therefore becomes one object in both lists, and its state ends as FRIEND because that
// list is served second.
void FriendModel::addTo(FriendList& list, const FriendInfoPtr& record, int32_t state, const char* event) {
  record->Friend_State = state;
  // A binary search needs a sorted list, so applications left out of order get a full sort here,
  // which also restores the flag.
  if (&list == &appList_ && !appsInOrder_) {
    list.push_back(record);
    sortList(list);
    appsInOrder_ = true;
  } else {
    placeSorted(list, record);
  }
  announce(event, list);
}

// An unknown id returns false and raises no event.
bool FriendModel::removeFrom(FriendList& list, int32_t actorId, const char* event) {
  auto it = findId(list, actorId);
  if (it == list.end()) return false;
  list.erase(it);
  // The others keep their order; only applications updated in place may need sorting.
  if (&list == &appList_ && !appsInOrder_) {
    sortList(list);
    appsInOrder_ = true;
  }
  announce(event, list);
  return true;
}

// The flag says whether the player belongs in this list. Wanted but absent adds the record, listed
// but unwanted removes it, and absent and unwanted does nothing. Wanted and listed copies the data
// into the listed object, so holders of that object see the new values.
void FriendModel::updateIn(FriendList& list, const FriendInfoPtr& record, int32_t flag, int32_t state,
                           const char* itemEvent, const char* listEvent) {
  const bool wanted = (record->Friend_GroupFlags & flag) != 0;
  auto it = findId(list, record->Common_ActorId);
  if (it == list.end()) {
    if (wanted) addTo(list, record, state, listEvent);
  } else if (!wanted) {
    removeFrom(list, record->Common_ActorId, listEvent);
  } else {
    FriendInfoPtr listed = *it;
    if (listed != record) listed->clone(*record);
    appsInOrder_ = false;  // the applications are not sorted after an update; a record may stand in both lists
    dispatchEventWith(itemEvent, false, listed);
  }
}

void FriendModel::addItemByType(int32_t flags, const FriendInfoPtr& record) {
  if (!record) return;
  // A player listed already is updated in place: a second entry of one player helps nobody.
  auto add = [&](FriendList& list, int32_t state, const char* itemEvent, const char* listEvent) {
    auto it = findId(list, record->Common_ActorId);
    if (it == list.end()) return addTo(list, record, state, listEvent);
    // This reference keeps the listed object alive across the erase below.
    FriendInfoPtr listed = *it;
    listed->clone(*record);
    // Where an add would have sorted the list: the record moves to its new place.
    list.erase(it);
    placeSorted(list, listed);
    appsInOrder_ = false;  // a record in both lists moved in the other one too
    dispatchEventWith(itemEvent, false, listed);
  };
  if (flags & PROTOCAL_TYPE_APP) add(appList_, APPFRIEND, UPDATE_APP_ITEM, UPDATE_APP_LIST);
  if (flags & PROTOCAL_TYPE_FRIEND) add(friendList_, FRIEND, UPDATE_FRIEND_ITEM, UPDATE_FRIEND_LIST);
  // Sent for every non-null record, so a push that only concerns an application also reaches the
  // friend list's listeners.
  announce(UPDATE_FRIEND_LIST, friendList_);
}

void FriendModel::updateItem(const FriendInfoPtr& record) {
  if (!record) return;
  updateIn(appList_, record, PROTOCAL_TYPE_APP, APPFRIEND, UPDATE_APP_ITEM, UPDATE_APP_LIST);
  updateIn(friendList_, record, PROTOCAL_TYPE_FRIEND, FRIEND, UPDATE_FRIEND_ITEM, UPDATE_FRIEND_LIST);
  // The friend list is sorted but for the one friend updated in place: that one moves to its place.
  auto it = findId(friendList_, record->Common_ActorId);
  if (it == friendList_.end()) return;
  FriendInfoPtr moved = *it;
  friendList_.erase(it);
  placeSorted(friendList_, moved);
}

void FriendModel::removeItem(int32_t actorId) {
  removeFrom(appList_, actorId, UPDATE_APP_LIST);
  removeFrom(friendList_, actorId, UPDATE_FRIEND_LIST);
}

void FriendModel::setHelpList(FriendList list) {
  helpList_ = std::move(list);
  dispatchEventWith(UPDATE_HELP_LIST);
}

// Not a plain getter: it also marks the currently selected stranger used in the stored list, and
// that mark stays until the list is replaced.
FriendList FriendModel::helpList() {
  FriendList out;
  const double now = Utils::getServerTime();
  int32_t friends = 0;
  for (const auto& f : friendList_) {
    if (friends >= SELECT_HELP_NUM) break;
    const int32_t t = f->Friend_BattleTime;
    const auto minutes = static_cast<int64_t>(std::floor(std::fabs(now - t) / 60));
    // A time of 0 means free. Otherwise more than 60 whole minutes must lie between: 3660 seconds
    // give 61 and pass, 3659 give 60 and do not. USED is 1 and would look like a very old time, so
    // it is excluded by name.
    if (t == 0 || (t != USED && minutes > FRIEND_Interval)) {
      out.push_back(f);
      ++friends;
    }
  }
  if (selection_) removeHelpItem(selection_->actorId);
  int32_t strangers = 0;
  for (const auto& s : helpList_) {
    if (strangers >= SELECT_HELP_NUM) break;
    if (s->Friend_BattleTime != 0) continue;
    out.push_back(s);
    ++strangers;
  }
  // Being stable, the sort keeps friends ahead of strangers that compare equal.
  std::stable_sort(out.begin(), out.end(), [](const FriendInfoPtr& a, const FriendInfoPtr& b) {
    return CardSort::sortFriendList(a.get(), b.get()) < 0;
  });
  return out;
}

// Marks the stranger instead of erasing it; helpList() then passes over it because its time is no
// longer 0.
void FriendModel::removeHelpItem(int32_t actorId) {
  auto it = findId(helpList_, actorId);
  if (it != helpList_.end()) (*it)->Friend_BattleTime = USED;
}

// Looks among the friends only; a stranger from the help list gives null.
std::shared_ptr<Card> FriendModel::getFriendCardByByActorId(int32_t actorId) const {
  for (const auto& f : friendList_)
    if (f->Common_ActorId == actorId) return f->Common_Card;
  return nullptr;
}

int32_t FriendModel::getMaxFriend() const {
  if (!PlayerCtrl::exists()) return 0;
  const auto& p = PlayerCtrl::getInstance().playerData;
  return ExpManager::getInstance().getFriendMaxNum(static_cast<int>(p.Player_Level)) +
         static_cast<int32_t>(p.Player_FriendLimit);
}

// Returns true while there is still room, and false with a message once the list is full. With a
// maximum of 50, 49 friends give true and 50 give false.
bool FriendModel::isLimit() const {
  if (static_cast<int64_t>(friendList_.size()) < getMaxFriend()) return true;
  MessageCtrl::getInstance().showMessage(lan(FRIEND_LIMIT_TEXT));
  return false;
}

// Even an empty answer fills the optional, so it differs from no answer yet.
void FriendModel::setRecommendFriend(std::vector<RecommendInfo> list) {
  recommend_ = std::move(list);
  dispatchEventWith(UPDATE_RECOMMEND_FRIEND, false, true);
}

void FriendModel::setAssistResponse(int32_t result, bool isAttack) {
  // Stored before the callback, so a handler that reads assistResponse() gets the new result.
  assistResponse_ = result;
  if (onAssistResponse) onAssistResponse(result, isAttack);
}

void FriendModel::markSelectedUsed() {
  if (!selection_) return;
  // The id is copied because the event below runs listeners, which could replace selection_.
  const int32_t id = selection_->actorId;
  if (auto it = findId(friendList_, id); it != friendList_.end()) {
    (*it)->Friend_BattleTime = USED;
    dispatchEventWith(UPDATE_HELP_LIST);
  }
  removeHelpItem(id);
}

}  // namespace game
