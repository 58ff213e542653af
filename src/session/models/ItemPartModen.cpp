/*
 * Keeps the player's bag as one list that is replaced whole, and answers id queries by scanning it
 * from the front. Name and configuration queries go to the item records instead, so they do not
 * depend on a list having arrived.
 */
#include "session/models/ItemPartModen.h"

#include "shell/events/GameDispatcher.h"

namespace game {

void ItemPartModen::setItemList(ItemList list) {
  // Stored before the event goes out, so a listener that queries the bag already sees the new
  // stacks.
  itemList_ = std::move(list);
  GameDispatcher::getInstance().dispatch(ITEM_LIST_CHANGE, *itemList_);
}

bool ItemPartModen::hasItemById(int32_t itemId, int32_t itemNum) const {
  if (!itemList_) return false;
  for (const auto& item : *itemList_)
    if (item && item->Item_ItemId == itemId && item->Item_ItemNum >= itemNum) return true;
  return false;
}

std::shared_ptr<Item> ItemPartModen::getItemById(int32_t itemId) const {
  if (!itemList_) return nullptr;
  for (const auto& item : *itemList_)
    if (item && item->Item_ItemId == itemId) return item;
  return nullptr;
}

int32_t ItemPartModen::getItemNumById(int32_t itemId) const {
  auto item = getItemById(itemId);
  return item ? item->Item_ItemNum : 0;
}

CsvRowPtr ItemPartModen::getItemConfigById(int32_t itemId) const { return Item::getRecord(itemId); }

std::string ItemPartModen::getItemNameById(int32_t itemId) const {
  auto row = getItemConfigById(itemId);
  return row ? row->getString("Csv_Name") : std::string();
}

}  // namespace game
