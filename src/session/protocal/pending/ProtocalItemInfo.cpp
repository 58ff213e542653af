/*
 * Reads the complete item list from the server and hands it to the item model in one step. The
 * list is built in full first, so a refused message leaves the current bag as it was.
 */
#include "session/protocal/pending/ProtocalItemInfo.h"

#include "platform/core/Log.h"
#include "session/models/ItemPartModen.h"
#include "session/models/ModenManager.h"
#include "session/net/MsgKey.h"
#include "session/records/Item.h"

namespace game {

void ProtocalItemInfo::init(MsgMap& map) {
  initPending(map, {MsgKey::MsgId_Item_ExChange});
  map[MsgKey::MsgId_Item_Update] = [this](Order& o) { updateItemList(o); };
}

void ProtocalItemInfo::updateItemList(Order& body) {
  // Dividing the remaining bytes avoids overflow from multiplying the count: 20 bytes hold 2
  // entries, so a count of 3 throws. A count of 0 passes and hands over an empty list.
  int32_t count = body.readInt();
  // Each entry is 8 bytes: a count the body cannot hold is refused before anything is built.
  if (count < 0 || static_cast<size_t>(count) > body.bytesAvailable() / 8)
    throw platform::EofError("item list of " + std::to_string(count) + " entries in " +
                             std::to_string(body.bytesAvailable()) + " bytes");
  std::vector<std::shared_ptr<Item>> list;
  list.reserve(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    int32_t itemId = body.readInt();
    auto num = static_cast<int32_t>(body.readUnsignedInt());
    list.push_back(std::make_shared<Item>(itemId, num));
  }
  ModenManager::getInstance().initItemPartModen().setItemList(std::move(list));
}

}  // namespace game
