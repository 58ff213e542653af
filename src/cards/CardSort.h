#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cards/HelpFriend.h"
#include "session/records/Card.h"
#include "session/records/EquipmentInfo.h"

namespace game {

// The orders of every card list. A comparator answers negative when the first element goes first, positive
// when it goes after, 0 on a tie; a missing element ties with everything.
class CardSort {
 public:
  // The lock-flag field that sorts first ("CardLockFlags_Barrier" at start); team selection sets it.
  static std::string& cardLockFlags();

  static int sortCardLockFlags(const Card* a, const Card* b);
  static int sortTypeForCardList(const Card* a, const Card* b);
  static int sortTypeForSellList(const Card* a, const Card* b);
  static int sortTypeForUpList(const Card* a, const Card* b);
  // Ascending quality rank: 17 and 18 rank after 9 and below every code of 10 to 16.
  static int sortQuality(int32_t a, int32_t b);
  static int sortQualityWithDES(const Card* a, const Card* b);
  static int sortQualityWithASC(const Card* a, const Card* b);
  static int sortEquipQualityWithDES(const EquipmentInfo* a, const EquipmentInfo* b);
  static int sortLevelWithDES(const Card* a, const Card* b);
  static int sortLevelWithASC(const Card* a, const Card* b);
  static int sortIdWithDES(const Card* a, const Card* b);
  static int sortLockWithASC(const Card* a, const Card* b);
  static int sortHFWithDES(const HelpFriend* a, const HelpFriend* b);
  static int sortHFQualityWithDES(const HelpFriend* a, const HelpFriend* b);
  static int sortHFLevelWithDES(const HelpFriend* a, const HelpFriend* b);

  static int sortCardList(const Card* a, const Card* b);
  static int sortMemberSelectList(const Card* a, const Card* b);
  static int sortSellList(const Card* a, const Card* b);
  static int sortEatList(const Card* a, const Card* b);
  static int sortEquipment(const EquipmentInfo* a, const EquipmentInfo* b);
  static int sortFriendList(const HelpFriend* a, const HelpFriend* b);

  // Sorts in place. Ties keep their input order and missing elements go last, so that a comparator whose
  // missing element ties with everything still gives one consistent order.
  template <class T>
  static void sort(std::vector<std::shared_ptr<T>>& list, int (*cmp)(const T*, const T*)) {
    auto present = std::stable_partition(list.begin(), list.end(), [](const auto& e) { return e != nullptr; });
    std::stable_sort(list.begin(), present, [cmp](const auto& a, const auto& b) { return cmp(a.get(), b.get()) < 0; });
  }
};

}  // namespace game
