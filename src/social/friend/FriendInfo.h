#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cards/HelpFriend.h"
#include "session/records/EquipmentInfo.h"

namespace game {

class Order;

// One player as a friend, an application, a search result or a help-battle stranger, with the leader card and
// its equipment. The card side sees it as a HelpFriend (name, id, card, type).
struct FriendInfo : HelpFriend {
  static constexpr int32_t TYPE_RISK = 0;
  static constexpr int32_t TYPE_FRIEND = 1;
  // Wire widths of the three record forms and their parts.
  static constexpr size_t NAME_BYTES = 64;
  static constexpr size_t CARD_BYTES = 18;
  static constexpr size_t EQUIP_BYTES = 120;
  static constexpr size_t TAIL_BYTES = 12;
  static constexpr size_t FRIEND_RECORD_BYTES = 252;
  static constexpr size_t ASSIST_RECORD_BYTES = 224;
  static constexpr size_t FIND_RECORD_BYTES = 234;  // with the actor id the handler reads

  FriendInfo();

  int32_t Common_ActorLevel = 0;
  int32_t Common_FightPower = 0;
  double Common_LastLogin = 0;
  int32_t Common_WorldId = 0;
  int32_t Common_Camp = 0;
  int32_t Common_Rank = 0;
  int32_t Friend_GroupFlags = 0;
  int32_t Friend_SendStamina = 0;
  int32_t Friend_AcceptStamina = 0;
  int32_t Friend_SendStaminaTime = 0;
  int32_t Friend_AcceptStaminaTime = 0;
  int32_t Friend_BattleTime = 0;
  int32_t Friend_State = 0;
  std::vector<std::shared_ptr<EquipmentInfo>> Friend_Equip_Arr;

  // Copies every field but the state and the equipment list; the card is taken over by reference.
  void clone(const FriendInfo& other);

  // The three wire forms; each reads its whole width or throws platform::EofError.
  void readForFriendInfo(Order& order);
  void readForAssistInfo(Order& order);
  void readForFindInfo(Order& order, int32_t state);

 private:
  void readCard(Order& order);
  void readEquipment(Order& order);
  void readTail(Order& order);
  void finish();
};

using FriendInfoPtr = std::shared_ptr<FriendInfo>;
using FriendList = std::vector<FriendInfoPtr>;

}  // namespace game
