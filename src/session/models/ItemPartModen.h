/*
 * Declares the bag model together with its change event and the item ids and quality values used
 * with it. The list sits in an optional, so a bag not yet received differs from an empty one,
 * although the id queries answer alike for both. Lookups share the bag's own Item objects: a
 * change made through a returned pointer shows in the bag, but raises no event.
 */
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "session/models/IModenDispose.h"
#include "session/records/Item.h"

namespace game {

// The item bag: the player's item stacks with their counts as the server last sent them, in its order.
class ItemPartModen : public IModenDispose {
 public:
  using ItemList = std::vector<std::shared_ptr<Item>>;
  static constexpr const char* ITEM_LIST_CHANGE = "item_list_change";

  static constexpr int32_t ItemId_Gold = 10001;
  static constexpr int32_t ItemId_Leadership = 10002;
  static constexpr int32_t ItemId_Exp = 10003;
  static constexpr int32_t ItemId_Money = 10004;
  static constexpr int32_t ItemId_Stamina = 10005;
  static constexpr int32_t ItemId_Reel_Green = 10006;
  static constexpr int32_t ItemId_Reel_Blue = 10011;
  static constexpr int32_t ItemId_Reel_Purple = 10016;
  static constexpr int32_t ItemId_Brand_White = 10021;
  static constexpr int32_t ItemId_Brand_Green = 10022;
  static constexpr int32_t ItemId_Brand_Blue = 10023;
  static constexpr int32_t ItemId_Brand_Purple = 10024;
  static constexpr int32_t ItemId_Honor = 10025;
  static constexpr int32_t ItemId_Dimensity = 10026;
  static constexpr int32_t ItemId_Reel_Gold = 10034;
  static constexpr int32_t ItemId_Coin = 10039;
  static constexpr int32_t ItemId_LucklyStone_Blue = 10050;
  static constexpr int32_t ItemId_LucklyStone_Purple = 10051;
  static constexpr int32_t ItemId_LucklyStone_Gold = 10052;
  static constexpr int32_t ItemId_Inheritance_Stone = 10060;
  static constexpr int32_t ItemId_Feast = 10081;
  static constexpr int32_t ItemId_Hammer = 10100;
  // Second name for the id in ItemId_Hammer; a change to one has to be made in both.
  static constexpr int32_t Item_Hammer_Id = 10100;
  static constexpr int32_t ItemId_SkillPage_01 = 20501;
  static constexpr int32_t ItemId_SkillBook_02 = 20502;
  static constexpr int32_t ItemId_SkillBook_03 = 20503;
  static constexpr int32_t ItemId_SkillBook_04 = 20504;
  static constexpr int32_t ItemId_SkillBook_05 = 20505;
  static constexpr int32_t ItemId_SkillBook_06 = 20506;
  static constexpr int32_t ItemId_Break_Stone = 20601;
  static constexpr int32_t ItemId_Protect_Stone = 20602;
  static constexpr int32_t ItemId_Equip_Make_Hammer = 20802;
  // Quality values, not item ids: 1 to 5 from white to orange.
  static constexpr int32_t Item_Quality_White = 1;
  static constexpr int32_t Item_Quality_Green = 2;
  static constexpr int32_t Item_Quality_Blue = 3;
  static constexpr int32_t Item_Quality_Purple = 4;
  static constexpr int32_t Item_Quality_Orange = 5;
  // Starts at ItemId_Reel_Purple and runs through consecutive ids.
  static constexpr std::array<int32_t, 5> Purple_Reel = {10016, 10017, 10018, 10019, 10020};
  // Starts at ItemId_Reel_Gold; the next id after its last, 10039, is already ItemId_Coin.
  static constexpr std::array<int32_t, 5> Golden_Reel = {10034, 10035, 10036, 10037, 10038};

  // Absent until the first item list arrives.
  const std::optional<ItemList>& itemList() const { return itemList_; }
  // Replaces the whole bag and raises "item_list_change" on the global bus with the new list.
  void setItemList(ItemList list);

  // Each stack is weighed on its own: with one stack of 8, asking for 5 is true and asking for 9
  // is false. The default of 0 also accepts a stack whose count is 0.
  bool hasItemById(int32_t itemId, int32_t itemNum = 0) const;
  // The first match in list order, or null. The pointer outlives a later setItemList, but may then
  // refer to an item no longer in the bag.
  std::shared_ptr<Item> getItemById(int32_t itemId) const;
  // Takes the count from getItemById's match; 0 means either no such item or a stack with count 0.
  int32_t getItemNumById(int32_t itemId) const;
  CsvRowPtr getItemConfigById(int32_t itemId) const;
  // The row's name; empty for an id without a row.
  std::string getItemNameById(int32_t itemId) const;

  // Leaves the list in place, so the bag still answers after a dispose.
  void dispose() override {}

 private:
  std::optional<ItemList> itemList_;
};

}  // namespace game
