/*
 * Carries the capsule machines' traffic between the connection and TurnEggModel. init ties each
 * message id to a handler; a handler reads its fields in wire order and passes them to the model's
 * setters, which notify the views. The send methods return nothing, as results arrive later
 * through those handlers.
 */
#include "quests/capsule/ProtocalLuckyEggInfo.h"

#include "platform/core/Singleton.h"
#include "quests/capsule/TurnEggModel.h"
#include "quests/lottery/LotteryReader.h"
#include "session/net/Connection.h"
#include "session/net/MsgKey.h"
#include "session/net/Order.h"

namespace game {

using K = MsgKey;

ProtocalLuckyEggInfo& ProtocalLuckyEggInfo::getInstance() {
  return platform::Singleton<ProtocalLuckyEggInfo>::getInstance();
}

// The handlers capture this, so the object must outlive the map; getInstance provides one that is
// shared.
void ProtocalLuckyEggInfo::init(MsgMap& map) {
  map[K::MsgId_Lottery_OpenEgg] = [this](Order& o) { openEggInfo(o); };
  map[K::MsgId_Lottery_UseLuckyEgg] = [this](Order& o) { useLuckyEggInfo(o); };
  map[K::MsgId_Lottery_AllLuckyEggList] = [this](Order& o) { allLuckyEggListInfo(o); };
  map[K::MsgId_Lottery_LuckyBigPrizeList] = [this](Order& o) { luckyBigPrizeListInfo(o); };
  map[K::MsgId_Lottery_BigPrizeList] = [this](Order& o) { bigPrizeListInfo(o); };
  map[K::MsgId_Lottery_CurCount] = [this](Order& o) { curCountInfo(o); };
}

void ProtocalLuckyEggInfo::sendOpenEgg() {
  Order body;
  Connection::getInstance().sendOrder(K::MsgId_Lottery_OpenEgg, body);
}

// The body is two single bytes, machine first, so both values must fit in a byte.
void ProtocalLuckyEggInfo::useLuckyEgg(int32_t machineId, int32_t eggType) {
  Order body;
  body.writeByte(machineId);
  body.writeByte(eggType);
  Connection::getInstance().sendOrder(K::MsgId_Lottery_UseLuckyEgg, body);
}

// Every message is read whole before the model changes.
void ProtocalLuckyEggInfo::openEggInfo(Order& body) {
  // The order of the four reads is the message layout. Locals hold the results because each setter
  // sends an event at once, and a read that throws midway then leaves the old state whole.
  const int32_t id = K::MsgId_Lottery_OpenEgg;
  auto luck = lottery::readEntries(body, 0, id);
  auto prize = lottery::readEntries(body, 0, id);
  auto own = lottery::readIds(body, id);
  const int32_t count = body.readInt();
  auto& m = TurnEggModel::getInstance();
  m.setLuckList(std::move(luck));
  m.setPrizeList(std::move(prize));
  m.setSelfList(std::move(own));
  m.setCurCount(count);
}

void ProtocalLuckyEggInfo::useLuckyEggInfo(Order& body) {
  // These two bytes are not used but must be read, since the ids start after them.
  body.readByte();
  body.readByte();
  auto ids = lottery::readIds(body, K::MsgId_Lottery_UseLuckyEgg);
  auto& m = TurnEggModel::getInstance();
  m.setItemIdArr(ids);
  m.setIsEnd(false);
}

void ProtocalLuckyEggInfo::allLuckyEggListInfo(Order& body) {
  TurnEggModel::getInstance().setLuckList(lottery::readEntries(body, 0, K::MsgId_Lottery_AllLuckyEggList));
}

void ProtocalLuckyEggInfo::luckyBigPrizeListInfo(Order& body) {
  TurnEggModel::getInstance().setPrizeList(lottery::readEntries(body, 0, K::MsgId_Lottery_LuckyBigPrizeList));
}

// The order of the ids matters: position 0 belongs to machine 1, as getPrizeInfo looks them up by
// index.
void ProtocalLuckyEggInfo::bigPrizeListInfo(Order& body) {
  TurnEggModel::getInstance().setBigPrizeArr(lottery::readIds(body, K::MsgId_Lottery_BigPrizeList));
}

void ProtocalLuckyEggInfo::curCountInfo(Order& body) { TurnEggModel::getInstance().setCurCount(body.readInt()); }

}  // namespace game
