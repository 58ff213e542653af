#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cards/HelpFriend.h"
#include "platform/core/EventDispatcher.h"
#include "session/models/IModenDispose.h"
#include "social/friend/FriendInfo.h"

namespace game {

// One recommended player (message 412).
struct RecommendInfo {
  int32_t actorId = 0;
  int32_t cardId = 0;
  int32_t power = 0;
  int32_t skill = 0;
  int32_t cardLv = 0;
  std::string name;
  int32_t lv = 0;
  int32_t camp = 0;
};

// The player's social lists and the help-battle choice: friends, applications, search results,
// recommendations, the server's help-battle strangers, the combined help list and the chosen friend. It lives
// for the whole run; only server messages (and the used marks) change its lists.
class FriendModel : public platform::EventDispatcher, public IModenDispose {
 public:
  static constexpr int32_t FINDFRIEND = 0;
  static constexpr int32_t FRIEND = 1;
  static constexpr int32_t APPFRIEND = 2;
  static constexpr int32_t PROTOCAL_TYPE_APP = 1;
  static constexpr int32_t PROTOCAL_TYPE_FRIEND = 2;
  static constexpr int32_t SELECT_HELP_NUM = 5;
  static constexpr int32_t FRIEND_Interval = 60;
  static constexpr int32_t PER_DAY_RECEIVETIMES = 10;
  static constexpr int32_t USED = 1;  // the battle time that marks a friend used
  static constexpr int32_t FRIEND_LIMIT_TEXT = 625;

  // The list events carry the model's list itself, as a const FriendList*: a flood of pushes copies nothing.
  static constexpr const char* UPDATE_FRIEND_LIST = "update_friend_list";
  static constexpr const char* UPDATE_APP_LIST = "update_app_list";
  static constexpr const char* UPDATE_FIND_LIST = "update_find_list";
  static constexpr const char* UPDATE_FRIEND_ITEM = "update_friend_item";
  static constexpr const char* UPDATE_APP_ITEM = "update_app_item";
  static constexpr const char* UPDATE_HELP_LIST = "update_help_list";
  static constexpr const char* UPDATE_RECOMMEND_FRIEND = "update_recommend_Friend";

  // Reaction to a help-battle answer, filled by the help-battle screen's side (result, whether it answers a
  // choice). Empty: the answer is only stored.
  std::function<void(int32_t result, bool isAttack)> onAssistResponse;

  const FriendList& friendList() const { return friendList_; }
  const FriendList& appList() const { return appList_; }
  const FriendList& findList() const { return findList_; }
  void setFriendList(FriendList list);
  void setAppList(FriendList list);
  void setFindList(FriendList list);

  void addItemByType(int32_t flags, const FriendInfoPtr& record);  // 390
  void updateItem(const FriendInfoPtr& record);                    // 391
  void removeItem(int32_t actorId);                                // 392

  // The server's strangers in arrival order.
  const FriendList& storedHelpList() const { return helpList_; }
  void setHelpList(FriendList list);
  // The combined help list: at most five friends free to help and five unused strangers, sorted.
  FriendList helpList();
  void removeHelpItem(int32_t actorId);

  void setSelectHelpInfo(std::optional<HelpSelection> info) { selection_ = std::move(info); }
  const std::optional<HelpSelection>& getSelectHelpInfo() const { return selection_; }
  const FriendInfoPtr& helpFriend() const { return helpFriend_; }
  void setHelpFriend(FriendInfoPtr f) { helpFriend_ = std::move(f); }

  std::shared_ptr<Card> getFriendCardByByActorId(int32_t actorId) const;
  int32_t getMaxFriend() const;
  bool isLimit() const;

  const std::optional<std::vector<RecommendInfo>>& recommendFriend() const { return recommend_; }
  void setRecommendFriend(std::vector<RecommendInfo> list);

  int32_t assistResponse() const { return assistResponse_; }
  // The plain answer: stored, then reacted to as an answer to the plain clear.
  void setAssistResponse(int32_t result) { setAssistResponse(result, false); }
  void setAssistResponse(int32_t result, bool isAttack);
  // The refused friend of the selection is used: the friend gets the mark, then the stranger.
  void markSelectedUsed();

  void dispose() override {}

 private:
  static void sortList(FriendList& list);
  // Puts the record at its sorted place (behind those equal to it): a push costs a move of the list, not a sort.
  static void placeSorted(FriendList& list, const FriendInfoPtr& record);
  void announce(const char* type, const FriendList& list);
  void addTo(FriendList& list, const FriendInfoPtr& record, int32_t state, const char* event);
  bool removeFrom(FriendList& list, int32_t actorId, const char* event);
  void updateIn(FriendList& list, const FriendInfoPtr& record, int32_t flag, int32_t state, const char* itemEvent,
                const char* listEvent);

  FriendList friendList_, appList_, findList_, helpList_;
  // An application updated in place may stand out of order until the list next grows or shrinks.
  bool appsInOrder_ = true;
  std::optional<std::vector<RecommendInfo>> recommend_;
  std::optional<HelpSelection> selection_;
  FriendInfoPtr helpFriend_;
  int32_t assistResponse_ = 0;
};

}  // namespace game
