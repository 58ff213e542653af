#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "session/net/IProtocal.h"
#include "social/friend/FriendInfo.h"

namespace game {

class FriendModel;

// Every message of friends, help-battle friends, other players' details and same-level players. Record bodies
// are read record by record: a body cut inside a record keeps the whole records before it.
class ProtocalFriendInfo : public IProtocal {
 public:
  static ProtocalFriendInfo& getInstance();
  ~ProtocalFriendInfo() override;
  void init(MsgMap& map) override;

  // --- senders ----------------------------------------------------------------------------------------------
  void requestFindFriend(int32_t actorId = 0, const std::string& actorName = "");  // 381
  void requestAddFriend(int32_t actorId);                                          // 382
  void agreeAddFriend(int32_t actorId);                                            // 383
  void refuseAddFriend(int32_t actorId);                                           // 384
  void removeFriend(int32_t actorId);                                              // 385
  void sendStamina(int32_t actorId);                                               // 387
  void acceptStamina(int32_t actorId);                                             // 388
  void fightFriend(int32_t actorId);                                               // 154
  // 306; with isOpen the answer is dropped unread.
  void requestChangeAssistPos(int32_t actorId, int32_t pos, bool isOpen = false);
  // 306 whose answer is the answer to a choice.
  void requestChangeAssistPosAndAttack(int32_t actorId, int32_t pos, bool isAttack = true);
  void requestUseAssist(int32_t actorId, int32_t pos);  // 394
  void send_Friend_Detail(int32_t actorId);             // 398
  void send_Same_Friend(int32_t page = 1);              // 399
  void requestRecommendFriend();                        // 412

  // --- handlers ---------------------------------------------------------------------------------------------
  void backFindFriend(Order& body);         // 381
  void updateFriendList(Order& body);       // 389
  void handleAddFriend(Order& body);        // 390
  void handleUpdateFriend(Order& body);     // 391
  void handleRemoveFriend(Order& body);     // 392
  void updateAssistList(Order& body);       // 395
  void removeAssistItem(Order& body);       // 396
  void setAssistResponse(Order& body);      // 310
  void friend_Detail(Order& body);          // 398
  void backInviteFightFail(Order& body);    // 155
  void SameLevel_Friend_Info(Order& body);  // 399
  void backRecommendInfo(Order& body);      // 412

  // The kinds of 306 still waiting for their 310, oldest first.
  enum class AssistAsk { Silent, Plain, Choice };
  const std::deque<AssistAsk>& pendingAssist() const { return pending_; }
  const std::vector<int32_t>& exiteId() const { return exiteId_; }
  const std::vector<int32_t>& exiteAppId() const { return exiteAppId_; }

 private:
  static FriendModel& model();
  void sendAssist(int32_t actorId, int32_t pos, AssistAsk kind);
  void onConnectionChange(platform::Event&);
  void listenConnection();

  std::vector<int32_t> exiteId_, exiteAppId_;
  // Each 310 answers the oldest outstanding 306: flags that later requests overwrite would misroute answers.
  std::deque<AssistAsk> pending_;
  bool listening_ = false;
};

}  // namespace game
