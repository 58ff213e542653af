/*
 * Translates between the auction's network messages and MarketModel. Requests are range-checked
 * before anything is written, because their fields are narrower than the arguments. An incoming
 * list is checked for size, read in full, joined with the table rows and handed to the model in
 * one call, which then notifies the screen.
 */
#include "shop/auction/ProtocalBlackMarket.h"

#include <limits>
#include <vector>

#include "campwar/GuardedRead.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "session/net/Connection.h"
#include "session/net/MsgKey.h"
#include "session/net/Order.h"
#include "session/net/TextLimits.h"
#include "shop/auction/MarketModel.h"

namespace game {

namespace log = platform::log;

ProtocalBlackMarket& ProtocalBlackMarket::getInstance() {
  return platform::Singleton<ProtocalBlackMarket>::getInstance();
}

void ProtocalBlackMarket::init(MsgMap& map) {
  map[MsgKey::MsgId_Blackmarket_AutionInfo] = [this](Order& o) { backAuctionInfo(o); };
}

void ProtocalBlackMarket::enterMarket() {
  Connection::getInstance().sendOrder(MsgKey::MsgId_Blackmarket_Open, Order());
}

bool ProtocalBlackMarket::auctionGoods(int32_t index, int64_t price, int32_t kind) {
  if (!carries(index)) {
    log::warn("auction: offer position {} does not fit the request's byte; nothing sent", index);
    return false;
  }
  // The price travels as an unsigned 32-bit number, so 0 to 4294967295 is accepted.
  if (price < 0 || price > std::numeric_limits<uint32_t>::max()) {
    log::warn("auction: price {} does not fit the request; nothing sent", price);
    return false;
  }
  Order body;
  body.writeByte(static_cast<int8_t>(index));
  // The two casts keep the bit pattern for the signed writer: 3000000000 goes out as -1294967296,
  // which is the same four bytes.
  body.writeInt(static_cast<int32_t>(static_cast<uint32_t>(price)));
  body.writeByte(static_cast<int8_t>(kind));
  Connection::getInstance().sendOrder(MsgKey::MsgId_Blackmarket_Aution, body);
  return true;
}

void ProtocalBlackMarket::backAuctionInfo(Order& body) {
  const int32_t id = MsgKey::MsgId_Blackmarket_AutionInfo;
  guarded(id, [&] {
    const uint32_t n = body.readUnsignedInt();
    // The count is tested before it sizes the vector, so a huge value cannot cause a huge
    // allocation. Dividing also avoids the overflow a multiplication could have. With 100 bytes
    // left, 100 / 34 allows 2 entries, and a count of 3 is dropped.
    if (n > body.bytesAvailable() / ENTRY_BYTES) {
      log::warn("message {}: {} offers do not fit the {} bytes left; dropped", id, n, body.bytesAvailable());
      return;
    }
    struct Entry {
      uint32_t rowId, cnt, nowPrice, time, actorId;
      std::string name;
      uint32_t endTime, worldId, serverId;
    };
    // The whole body first: a cut one leaves the model as it was.
    std::vector<Entry> entries(n);
    // The reads follow the wire order: five numbers, the name, three numbers. Changing their order
    // shifts every later field.
    for (auto& e : entries) {
      e.rowId = body.readUnsignedInt();
      e.cnt = body.readUnsignedInt();
      e.nowPrice = body.readUnsignedInt();
      e.time = body.readUnsignedInt();
      e.actorId = body.readUnsignedInt();
      e.name = body.readUTF(TextLimits::NAME);
      e.endTime = body.readUnsignedInt();
      e.worldId = body.readUnsignedInt();
      e.serverId = body.readUnsignedInt();
    }
    std::vector<MarketOfferPtr> offers;
    for (size_t i = 0; i < entries.size(); ++i) {
      const Entry& e = entries[i];
      auto offer = MarketOffer::fromRow(e.rowId);
      if (!offer) {
        log::warn("message {}: offer {} names row {}, which the table lacks; skipped", id, i, e.rowId);
        continue;
      }
      // The index is the place in the message, not in the offers vector. If entry 1 of 0, 1, 2 has
      // no row, the remaining offers keep 0 and 2, the positions a request has to name.
      offer->index = static_cast<int32_t>(i);
      offer->autionCnt = e.cnt;
      offer->nowPrice = e.nowPrice;
      offer->autionTime = e.time;
      offer->actorId = e.actorId;
      offer->actorName = e.name;
      offer->endTime = e.endTime;
      offer->actorWorldId = e.worldId;
      offer->actorServerId = e.serverId;
      offers.push_back(std::move(offer));
    }
    // The full entry count goes along so that the model can tell an empty message from one whose
    // rows are all unknown.
    MarketModel::getInstance().setList(entries.size(), std::move(offers));
  });
}

}  // namespace game
