/*
 * Sends the present-card request and passes the two incoming numbers on to GiveCardCtrl. Nothing
 * is stored here; a body that is too short is logged and dropped, so the controller keeps its
 * earlier value.
 */
#include "shop/gift/ProtocalGiveCard.h"

#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "session/net/Connection.h"
#include "session/net/MsgKey.h"
#include "session/net/Order.h"
#include "shop/gift/GiveCardCtrl.h"

namespace game {

using K = MsgKey;

namespace {
// Both incoming messages hold a single 4-byte integer, so one size check serves them; a longer
// body passes.
bool whole(const char* what, int32_t id, Order& body) {
  if (body.bytesAvailable() >= ProtocalGiveCard::INT_BYTES) return true;
  platform::log::warn("present cards: {} ({}) holds {} bytes of 4; dropped", what, id, body.bytesAvailable());
  return false;
}
}  // namespace

ProtocalGiveCard& ProtocalGiveCard::getInstance() { return platform::Singleton<ProtocalGiveCard>::getInstance(); }

// The handlers capture a raw this, so the object has to live as long as the map is used.
void ProtocalGiveCard::init(MsgMap& map) {
  map[K::MsgId_PresentCard_LeftTime] = [this](Order& o) { getLeftTime(o); };
  map[K::MsgId_PresentCard_MaxPay] = [this](Order& o) { getMaxPay(o); };
}

// Sends the index unchanged as a 4-byte integer, with no range check.
void ProtocalGiveCard::getCard(int index) {
  Order body;
  body.writeInt(index);
  Connection::getInstance().sendOrder(K::MsgId_PresentCard_Get, body);
}

void ProtocalGiveCard::getLeftTime(Order& body) {
  if (!whole("offer time left", K::MsgId_PresentCard_LeftTime, body)) return;
  GiveCardCtrl::getInstance().setEndTime(body.readInt());
}

void ProtocalGiveCard::getMaxPay(Order& body) {
  if (!whole("largest recharge", K::MsgId_PresentCard_MaxPay, body)) return;
  GiveCardCtrl::getInstance().setHighDiamond(body.readInt());
}

}  // namespace game
