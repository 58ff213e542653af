/*
 * Writes each shop request into a message body field by field and reads the server's replies back
 * out. init enters the reply handlers in the message map. The list and count handlers check the
 * body's length before reading, then hand the parsed values to ShopPartManager, which stores them
 * and tells its listeners. A body that is too short is logged and dropped whole, so the manager
 * keeps its former data and never sees half a message.
 */
#include "shop/data/ProtocalShopInfo.h"

#include <memory>

#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "session/net/Connection.h"
#include "session/net/MsgKey.h"
#include "session/net/Order.h"
#include "shop/data/ShopPartManager.h"

namespace game {

namespace log = platform::log;
using K = MsgKey;

namespace {

void sendInt(int32_t id, int32_t value) {
  Order body;
  body.writeInt(value);
  Connection::getInstance().sendOrder(id, body);
}

// n pairs of (int32 id, count of countBytes), or false (logged) when the body does not hold them all.
bool readPairs(const char* what, Order& body, size_t countBytes, ShopPartManager::PairList& out) {
  if (body.bytesAvailable() < 4) {
    log::warn("shop: {} without its count; dropped", what);
    return false;
  }
  const int32_t n = body.readInt();
  // The sign is tested first, because a negative n cast to size_t would turn into a huge number.
  // Three pairs with one-byte counts need 3 * (4 + 1) = 15 bytes, with int counts 3 * 8 = 24.
  // Bytes beyond that are let through unread.
  if (n < 0 || body.bytesAvailable() < static_cast<size_t>(n) * (4 + countBytes)) {
    log::warn("shop: {} announces {} pairs in {} bytes; dropped", what, n, body.bytesAvailable());
    return false;
  }
  // Reserving only after the check keeps the allocation bounded by what the body really holds.
  out.reserve(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) {
    const int32_t id = body.readInt();
    const int32_t count = countBytes == 1 ? body.readByte() : body.readInt();
    out.emplace_back(id, count);
  }
  return true;
}

}  // namespace

ProtocalShopInfo& ProtocalShopInfo::getInstance() { return platform::Singleton<ProtocalShopInfo>::getInstance(); }

void ProtocalShopInfo::init(MsgMap& map) {
  // The handlers capture this, so the object has to outlive the map's entries.
  map[K::MsgId_Shop_UpdateSecretShop] = [this](Order& o) { backSecretShop(o); };
  map[K::MsgId_Gift_Update] = [this](Order& o) { backGiftUpdate(o); };
  map[K::MsgId_Gift_Sales] = [this](Order& o) { backGiftSales(o); };
  map[K::MsgId_Shop_BuyLeadershipAdd] = [](Order&) {};  // the server's echo carries nothing the client reads
}

void ProtocalShopInfo::sendSecretShop() {
  Connection::getInstance().sendOrder(K::MsgId_Shop_RequestSecretShop, Order());
}

void ProtocalShopInfo::sendBuySecretShop(int32_t rowId, int32_t slot) {
  Order body;
  body.writeInt(rowId);
  body.writeInt(slot);
  // The kind is the one the last secret shop list brought, or 0 before a first list; it is read
  // when the request is sent, not when the row was drawn.
  body.writeByte(static_cast<int8_t>(ShopPartManager::getInstance().Shop_FromType));
  Connection::getInstance().sendOrder(K::MsgId_Shop_BuyBySecretShop, body);
}

void ProtocalShopInfo::sendRefSecretShop(int32_t type, int kind) {
  Order body;
  body.writeInt(type);
  body.writeByte(static_cast<int8_t>(kind));
  Connection::getInstance().sendOrder(K::MsgId_Shop_ResetSecretShop, body);
}

void ProtocalShopInfo::sendBuyBadgeShop(int32_t rowId) { sendInt(K::MsgId_Shop_BuyByShop, rowId); }
void ProtocalShopInfo::sendBuyBag(int32_t count) { sendInt(K::MsgId_Shop_BuyBagSize, count); }
void ProtocalShopInfo::sendBuyFriendLimit(int32_t count) { sendInt(K::MsgId_Shop_BuyFriendLimit, count); }
void ProtocalShopInfo::sendBuyLeadership(int32_t points) { sendInt(K::MsgId_Shop_BuyLeadershipAdd, points); }
// One portion per request: the server reads no count.
void ProtocalShopInfo::sendBuyBodyForce(int32_t) { sendInt(K::MsgId_Shop_BuyStamina, 0); }
void ProtocalShopInfo::sendBuyGold(int32_t tier) { sendInt(K::MsgId_Shop_BuyGold, tier); }
void ProtocalShopInfo::sendBuyBodyForcePool(int32_t amount) { sendInt(K::MsgId_Shop_BuyPoolStamina, amount); }
void ProtocalShopInfo::sendBuyGiftShop(int32_t giftId) { sendInt(K::MsgId_Gift_Buy, giftId); }
// The request has an empty body and goes out under the same id as its answer, which backGiftSales
// reads.
void ProtocalShopInfo::sendGiftShopCount() { Connection::getInstance().sendOrder(K::MsgId_Gift_Sales, Order()); }

void ProtocalShopInfo::backSecretShop(Order& body) {
  // The fixed layout takes 4 + 1 + 36 + 9 = 50 bytes; only shorter bodies are dropped.
  if (body.bytesAvailable() < SECRET_SHOP_BYTES) {
    log::warn("shop: secret shop list (244) holds {} bytes of {}; dropped", body.bytesAvailable(), SECRET_SHOP_BYTES);
    return;
  }
  const int32_t remain = body.readInt();
  const int kind = body.readByte();
  // All nine ids come before the nine bought flags, so the ids are held here until the flags can
  // be read beside them.
  int32_t ids[9];
  for (auto& id : ids) id = body.readInt();
  ShopPartManager::SlotList slots;
  for (int32_t id : ids) {
    auto slot = std::make_shared<SecretShopInfo>(id);
    slot->Shop_HasBuy = body.readByte();
    // A slot whose row is unknown still goes into the list with a null pCsv. Leaving it out would
    // shift the positions of the slots after it.
    if (!slot->pCsv) log::warn("shop: secret shop slot names row {}, which the table lacks", id);
    slots.push_back(slot);
  }
  auto& m = ShopPartManager::getInstance();
  m.setRemainTime(remain);
  m.Shop_FromType = kind;
  // The list goes last because its event makes listeners redraw, and by then the countdown and the
  // kind already belong to the new list.
  m.setShopList(std::move(slots));
}

void ProtocalShopInfo::backGiftUpdate(Order& body) {
  ShopPartManager::PairList pairs;
  // A count of zero is a valid body: it replaces the stored pairs with an empty list.
  if (readPairs("bought counts (521)", body, 1, pairs)) ShopPartManager::getInstance().getHasBuy(std::move(pairs));
}

void ProtocalShopInfo::backGiftSales(Order& body) {
  ShopPartManager::PairList pairs;
  if (readPairs("sales counts (523)", body, 4, pairs))
    ShopPartManager::getInstance().getHasSalesCount(std::move(pairs));
}

}  // namespace game
