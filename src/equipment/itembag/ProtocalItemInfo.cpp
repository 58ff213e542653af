/*
 * Translates between the item messages and the models. init() puts the two incoming handlers into
 * the message map; they read the body in wire order and pass the result to the item bag or the
 * bank model. The send methods write their fields in the order the message expects and keep no
 * state, so nothing changes locally when a request goes out.
 */
#include "equipment/itembag/ProtocalItemInfo.h"

#include <string>
#include <vector>

#include "equipment/itembag/BankModel.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "session/models/ItemPartModen.h"
#include "session/models/ModenManager.h"
#include "session/net/Connection.h"
#include "session/net/MsgKey.h"
#include "session/records/Item.h"

namespace game {

namespace {
void send(int32_t id, const Order& body) { Connection::getInstance().sendOrder(id, body); }
}  // namespace

ProtocalItemInfo& ProtocalItemInfo::getInstance() { return platform::Singleton<ProtocalItemInfo>::getInstance(); }

// The handlers capture this, so the object has to outlive the map's entries.
void ProtocalItemInfo::init(MsgMap& map) {
  map[MsgKey::MsgId_Item_Update] = [this](Order& o) { updateItemList(o); };
  map[MsgKey::MsgId_Item_ExChange] = [this](Order& o) { Item_ExChange(o); };
}

// A body with 20 bytes left after the count holds two whole entries, so a count of 3 throws and
// the bag stays as it was.
void ProtocalItemInfo::updateItemList(Order& body) {
  int32_t count = body.readInt();
  // Each entry is 8 bytes: a count the body cannot hold is refused before anything is built.
  if (count < 0 || static_cast<size_t>(count) > body.bytesAvailable() / 8)
    throw platform::EofError("item list of " + std::to_string(count) + " entries in " +
                             std::to_string(body.bytesAvailable()) + " bytes");
  // The list is built completely before it is handed over, so the model gets one replacement and
  // no half-read bag. Entries with the same id are not merged.
  std::vector<std::shared_ptr<Item>> list;
  list.reserve(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    int32_t itemId = body.readInt();
    auto num = static_cast<int32_t>(body.readUnsignedInt());
    auto item = std::make_shared<Item>(itemId, num);
    // Every reader of a bag entry takes its row for granted; an id the tables do not know stays out.
    if (!item->pCsv) {
      platform::log::warn("item list: item {} (count {}) has no item row; left out", itemId, num);
      continue;
    }
    list.push_back(std::move(item));
  }
  ModenManager::getInstance().initItemPartModen().setItemList(std::move(list));
}

void ProtocalItemInfo::Item_ExChange(Order& body) {
  // The 5 bytes are the one-byte result and the four-byte gift id. Unlike a bad item list, a short
  // answer is logged and dropped without an exception.
  if (body.bytesAvailable() < 5) {
    platform::log::warn("message 222: body of {} bytes is shorter than its 5; dropped", body.bytesAvailable());
    return;
  }
  const int32_t result = body.readByte();
  const int32_t giftId = body.readInt();
  ModenManager::getInstance().initBankModel().setExChange(result, giftId);
}

void ProtocalItemInfo::send_Item_ExChange(int32_t kind) {
  Order body;
  body.writeInt(kind);
  send(MsgKey::MsgId_Item_ExChange, body);
}

// The kind travels as a single byte here, while the exchange above sends its kind as four.
void ProtocalItemInfo::questRefreshItem(int32_t kind) {
  Order body;
  body.writeByte(kind);
  send(MsgKey::MsgId_Lottery_BookChg, body);
}

void ProtocalItemInfo::send_Item_Compound(int32_t itemId, int32_t number) {
  Order body;
  body.writeUnsignedInt(static_cast<uint32_t>(itemId));
  body.writeUnsignedInt(static_cast<uint32_t>(number));
  send(MsgKey::MsgId_Item_Combine, body);
}

void ProtocalItemInfo::send_Item_Sell(int32_t itemId, int32_t number) {
  Order body;
  body.writeUnsignedInt(static_cast<uint32_t>(itemId));
  body.writeUnsignedInt(static_cast<uint32_t>(number));
  send(MsgKey::MsgId_Item_Sell, body);
}

}  // namespace game
