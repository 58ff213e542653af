/*
 * Turns the egg lottery's incoming orders into GoldenEggModel updates and packs its two outgoing
 * requests. The handlers are reached through the map that init fills. Each one reads its order
 * front to back, starting with the kind byte, and touches the model only once its lists are read.
 * The model keeps separate lists for the two egg kinds, and the kind picks the one written.
 */
#include "quests/lottery/ProtocalGoldenEggInfo.h"

#include "platform/core/Singleton.h"
#include "quests/lottery/GoldenEggModel.h"
#include "quests/lottery/LotteryReader.h"
#include "session/net/Connection.h"
#include "session/net/MsgKey.h"
#include "session/net/Order.h"

namespace game {

using K = MsgKey;

namespace {

// Byte 0 is the golden kind; every other value, 1 as well as 7, falls to the second kind.
int32_t kindOf(int32_t wire) { return wire == 0 ? GoldenEggModel::GOLDENEGG_STYPE : GoldenEggModel::COLOREGG_STYPE; }

void storeLuck(int32_t kind, std::vector<LuckEntry> list) {
  auto& m = GoldenEggModel::getInstance();
  if (kind == GoldenEggModel::GOLDENEGG_STYPE)
    m.setLuckList(std::move(list));
  else
    m.setLuckExList(std::move(list));
}

}  // namespace

ProtocalGoldenEggInfo& ProtocalGoldenEggInfo::getInstance() {
  return platform::Singleton<ProtocalGoldenEggInfo>::getInstance();
}

void ProtocalGoldenEggInfo::init(MsgMap& map) {
  map[K::MsgId_Lottery_OpenHammer] = [this](Order& o) { openHammerList(o); };
  map[K::MsgId_Lottery_AllLuckyList] = [this](Order& o) { updateAllLuckyList(o); };
  map[K::MsgId_Lottery_UseHammer] = [this](Order& o) { useHammerMessage(o); };
}

void ProtocalGoldenEggInfo::sendOpenHammer(int32_t kind) {
  Order body;
  body.writeByte(kind);
  Connection::getInstance().sendOrder(K::MsgId_Lottery_OpenHammer, body);
}

void ProtocalGoldenEggInfo::sendUseHammer(int32_t kind, int32_t type) {
  Order body;
  body.writeByte(kind);
  body.writeByte(type);
  Connection::getInstance().sendOrder(K::MsgId_Lottery_UseHammer, body);
}

void ProtocalGoldenEggInfo::openHammerList(Order& body) {
  const int32_t kind = kindOf(body.readByte());
  auto luck = lottery::readEntries(body, kind, K::MsgId_Lottery_OpenHammer);
  // The own ids follow the lucky entries in the same body, so these two reads must keep their
  // order.
  auto own = lottery::readIds(body, K::MsgId_Lottery_OpenHammer);
  storeLuck(kind, std::move(luck));
  auto& m = GoldenEggModel::getInstance();
  if (kind == GoldenEggModel::GOLDENEGG_STYPE)
    m.setSelfList(std::move(own));
  else
    m.setSelfExList(std::move(own));
}

void ProtocalGoldenEggInfo::updateAllLuckyList(Order& body) {
  const int32_t kind = kindOf(body.readByte());
  storeLuck(kind, lottery::readEntries(body, kind, K::MsgId_Lottery_AllLuckyList));
}

void ProtocalGoldenEggInfo::useHammerMessage(Order& body) {
  const int32_t kind = kindOf(body.readByte());
  const int32_t prizeType = body.readByte();
  // Read for every prize type, even for type 0 which ignores it: left unread, its bytes would be
  // taken for the first id.
  const int32_t count = body.readInt();
  std::vector<int32_t> ids;
  // Type 0 asks for three ids whatever the count says, types 1 and 2 for count ids. Any other type
  // leaves ids empty, which also empties the prize list below.
  if (prizeType == 0)
    ids = lottery::readIds(body, 3, K::MsgId_Lottery_UseHammer);
  else if (prizeType == 1 || prizeType == 2)
    ids = lottery::readIds(body, count, K::MsgId_Lottery_UseHammer);
  auto& m = GoldenEggModel::getInstance();
  m.prizeType = prizeType;
  const bool golden = kind == GoldenEggModel::GOLDENEGG_STYPE;
  // For type 0 only the first id goes to the player's own list, while the prize list gets them
  // all: ids 5, 8, 9 add just 5. With type 1 or 2 each id is added. The loop's second bound covers
  // an empty list.
  const size_t owned = prizeType == 0 ? 1 : ids.size();
  for (size_t i = 0; i < owned && i < ids.size(); ++i) golden ? m.addSelfItem(ids[i]) : m.addExSelfItem(ids[i]);
  // The ids are moved away here, so this has to stay after the loop that reads them.
  if (golden)
    m.setPrizeList(std::move(ids));
  else
    m.setPrizeExList(std::move(ids));
}

}  // namespace game
