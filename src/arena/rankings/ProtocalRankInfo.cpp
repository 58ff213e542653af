/*
 * Sends the requests for the ranking boards and turns the replies into records for the models. A
 * board reply goes from backBoard through readBoard, which checks and reads it in full, and is
 * then merged into the RankModel list of its message id. Call-board notices take a second path:
 * the type byte chooses the row layout, and the finished list goes to the rank, arena or tower
 * model or to a shop hook. On both paths a count that does not fit or a body cut short drops the
 * whole message, so no half-read list is passed on.
 */
#include "arena/rankings/ProtocalRankInfo.h"

#include <string>
#include <vector>

#include "arena/ArenaHooks.h"
#include "arena/ArenaModel.h"
#include "arena/rankings/CallBoardNotice.h"
#include "arena/rankings/CountedRows.h"
#include "arena/rankings/RankModel.h"
#include "campaign/TowerModel.h"
#include "platform/core/ByteArray.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "session/models/ModenManager.h"
#include "session/net/Connection.h"
#include "session/net/MsgKey.h"
#include "session/net/Order.h"
#include "session/net/TextLimits.h"

namespace game {

namespace log = platform::log;
using K = MsgKey;

namespace {

void sendBytes(int32_t id, std::initializer_list<int32_t> bytes) {
  Order body;
  for (int32_t b : bytes) body.writeByte(b);
  Connection::getInstance().sendOrder(id, body);
}

// Decides both whether a gender byte is read and whether it is counted in the smallest row; a
// wrong answer would shift each field after it.
bool hasGender(int32_t msgId) {
  return (msgId >= K::MsgId_Ranking_Level && msgId <= K::MsgId_Ranking_EliteBarrier) ||
         msgId == K::MsgId_Ranking_AttackWins;
}

// Value ints of a board's row.
size_t valueInts(int32_t msgId) {
  // Must agree with the reads in readValues, since the smallest row is worked out from it: too
  // high a number would reject good messages.
  switch (msgId) {
    case K::MsgId_Ranking_Honour:
      return 2;
    case K::MsgId_Ranking_AttackWins:
      return 4;
    default:
      return 1;
  }
}

void readValues(int32_t msgId, Order& body, RankInfo& r) {
  switch (msgId) {
    case K::MsgId_Ranking_Level:
      r.nLevel = body.readInt();
      break;
    case K::MsgId_Ranking_Honour:
      r.nRank = body.readCount("military rank");
      r.nHonour = body.readInt();
      break;
    case K::MsgId_Ranking_FightPower:
      r.nFightPower = body.readInt();
      break;
    case K::MsgId_Ranking_EliteBarrier:
      r.nEliteBarrier = body.readCount("elite stage");
      break;
    case K::MsgId_Ranking_CardQuanlity:
    case K::MsgId_Ranking_Equipment:
      r.nScore = body.readInt();
      break;
    case K::MsgId_Ranking_Lottery:
      r.nCount = body.readInt();
      break;
    case K::MsgId_Ranking_TowerPos:
      r.layer = body.readCount("tower floor");
      break;
    default:  // 470
      r.cardId = body.readInt();
      r.nRank = body.readCount("military rank");
      r.nAttactWins = body.readCount("kills");
      r.nDefenseWins = body.readCount("counter-kills");
      break;
  }
}

template <class Row>
Row typed(int32_t type) {
  Row r;
  r.type = type;
  return r;
}

}  // namespace

ProtocalRankInfo& ProtocalRankInfo::getInstance() { return platform::Singleton<ProtocalRankInfo>::getInstance(); }

RankModel& ProtocalRankInfo::model() { return ModenManager::getInstance().initRankModel(); }

void ProtocalRankInfo::init(MsgMap& map) {
  // The handler captures id by value, because the loop has moved on by the time a reply arrives.
  for (int32_t id = K::MsgId_Ranking_Level; id <= K::MsgId_Ranking_TowerPos; ++id)
    map[id] = [this, id](Order& o) { backBoard(id, o); };
  map[K::MsgId_CallBoard_Update] = [this](Order& o) { backCallBoard(o); };
}

void ProtocalRankInfo::send_Level(int32_t type) { sendBytes(K::MsgId_Ranking_Level, {type}); }
void ProtocalRankInfo::send_Honour(int32_t type) { sendBytes(K::MsgId_Ranking_Honour, {type}); }
void ProtocalRankInfo::send_FightPower(int32_t type) { sendBytes(K::MsgId_Ranking_FightPower, {type}); }
void ProtocalRankInfo::send_EliteBarrier(int32_t type) { sendBytes(K::MsgId_Ranking_EliteBarrier, {type}); }
void ProtocalRankInfo::send_CardQuanlity(int32_t type) { sendBytes(K::MsgId_Ranking_CardQuanlity, {type}); }
void ProtocalRankInfo::send_Equipment(int32_t type) { sendBytes(K::MsgId_Ranking_Equipment, {type}); }
void ProtocalRankInfo::send_Lottery(int32_t type) { sendBytes(K::MsgId_Ranking_Lottery, {type}); }
void ProtocalRankInfo::send_TowerPos(int32_t type) { sendBytes(K::MsgId_Ranking_TowerPos, {type}); }
void ProtocalRankInfo::send_AttackWins(int32_t begin, int32_t end) {
  sendBytes(K::MsgId_Ranking_AttackWins, {begin, end, 255, 255});
}

std::optional<std::vector<RankInfo>> ProtocalRankInfo::readBoard(int32_t msgId, Order& body) {
  int32_t own = 0, rise = 0, n = 0;
  try {
    // Kept in locals until the rows are read, so that the shared own place and trend do not change
    // with a dropped message.
    own = body.readByte();
    rise = body.readByte();
    n = body.readInt();
  } catch (const platform::EofError&) {
    log::warn("message {}: the board's head is cut; dropped", msgId);
    return std::nullopt;
  }
  const bool gender = hasGender(msgId);
  // place, id, empty name, camp, trend, the gender byte and the values
  const size_t minRow = 1 + 4 + 2 + 1 + 1 + (gender ? 1 : 0) + 4 * valueInts(msgId);
  // A Level row takes at least 14 bytes: 9 fixed, 1 for gender and 4 for its value. With 100 bytes
  // left 7 rows can pass and a count of 8 is refused.
  auto rows = readCounted<RankInfo>(msgId, body, n, minRow, [&](Order& o, int32_t) {
    RankInfo r;
    r.nRanking = o.readByte();
    r.nActorID = o.readInt();
    r.actorName = o.readUTF(TextLimits::NAME);
    if (gender) r.gender = o.readByte();
    r.camp = o.readByte();
    readValues(msgId, o, r);
    r.riseType = o.readByte();
    return r;
  });
  if (!rows) return std::nullopt;
  RankInfo::myRanking = own;
  RankInfo::myRiseType = rise;
  return rows;
}

void ProtocalRankInfo::backBoard(int32_t msgId, Order& body) {
  auto rows = readBoard(msgId, body);
  if (!rows) return;
  auto& m = model();
  // The own place and trend are already set here, even if there is no list for the id.
  auto* slot = m.listOf(msgId);
  if (!slot) return;
  RankList list;
  // The sub-boards of cards and artifacts share one list: those two always get new records.
  const bool fresh = msgId == K::MsgId_Ranking_CardQuanlity || msgId == K::MsgId_Ranking_Equipment;
  // This copies the pointers and not the records, so the loop below writes into objects that may
  // be held elsewhere, and their holders see the new values.
  if (!fresh && *slot) list = **slot;
  for (size_t i = 0; i < rows->size(); ++i) {
    // Old records are overwritten, a null entry gets a new record, and rows past the old end are
    // appended.
    if (i < list.size() && list[i])
      *list[i] = std::move((*rows)[i]);
    else if (i < list.size())
      list[i] = std::make_shared<RankInfo>(std::move((*rows)[i]));
    else
      list.push_back(std::make_shared<RankInfo>(std::move((*rows)[i])));
  }
  // Drops the surplus when the board got shorter: 10 old records and 7 rows leave 7.
  list.resize(rows->size());
  m.setList(msgId, std::move(list));
}

void ProtocalRankInfo::backCallBoard(Order& body) {
  constexpr int32_t id = K::MsgId_CallBoard_Update;
  int32_t type = 0, count = 0;
  try {
    type = body.readByte();
    // Types 17 to 19 and unknown ones are left here without a log entry, before the count is read.
    const bool routed = (type >= 0 && type <= 16) || (type >= 20 && type <= 27);
    if (!routed) return;
    count = body.readByte();
  } catch (const platform::EofError&) {
    log::warn("message {}: the call-board head is cut; dropped", id);
    return;
  }
  // The order of the branches matters: with 0 to 12 and 27 gone, then 13 to 16, then 26, the last
  // else is left with just 20 to 25.
  if (type <= CallBoardType_RankingDefenseWins || type == CallBoardType_RankingTowerPos) {
    auto rows = readCounted<RankNotice>(id, body, count, 4 + 2 + 4 + 2 + 4 + 4 + 4, [type](Order& o, int32_t) {
      auto r = typed<RankNotice>(type);
      // The row's first int is not stored, but it must be read to reach the name.
      o.readInt();
      r.mActorName = o.readUTF(TextLimits::NAME);
      r.mActorId = o.readInt();
      r.mOldActorName = o.readUTF(TextLimits::NAME);
      r.mOldActorId = o.readInt();
      r.mLevel = o.readInt();
      r.mValue = o.readInt();
      return r;
    });
    if (rows) model().setNoticeData(std::move(*rows));
  } else if (type <= CallBoardType_AreanBattleGreen) {
    // The smallest row counts each string as the 2 bytes of an empty one, which makes 21 here.
    auto rows = readCounted<ArenaNotice>(id, body, count, 4 + 4 + 4 + 2 + 4 + 2 + 1, [type](Order& o, int32_t) {
      auto r = typed<ArenaNotice>(type);
      o.readInt();
      r.mRoomId = o.readInt();
      r.leftActorId = o.readInt();
      r.mLeftActorName = o.readUTF(TextLimits::NAME);
      r.rigthActorId = o.readInt();
      r.mRightActorName = o.readUTF(TextLimits::NAME);
      r.winFlags = o.readByte();
      return r;
    });
    // A failed read skips the setter, so the model keeps its earlier notices.
    if (rows) ModenManager::getInstance().initArenaModel().setNoticeData(std::move(*rows));
  } else if (type == CallBoardType_Tower) {
    auto rows = readCounted<TowerNotice>(id, body, count, 4 + 4 + 2 + 4, [type](Order& o, int32_t) {
      TowerNotice r;
      r.type = type;
      o.readInt();
      r.mActorId = o.readInt();
      r.mActorName = o.readUTF(TextLimits::NAME);
      r.tax = o.readInt();
      return r;
    });
    if (rows) ModenManager::getInstance().initTowerModel().setNoticeData(std::move(*rows));
  } else {
    auto rows = readCounted<ShopNotice>(id, body, count, 4 + 4 + 2 + 4 + 2 + 4, [type](Order& o, int32_t) {
      auto r = typed<ShopNotice>(type);
      r.time = o.readInt();
      r.mActorId = o.readInt();
      r.mStrActorName = o.readUTF(TextLimits::NAME);
      r.mStrItemId = o.readInt();
      r.mStrItemName = o.readUTF(TextLimits::TEXT);
      r.mItemNum = o.readInt();
      return r;
    });
    if (!rows) return;
    auto& h = ArenaHooks::instance();
    // The order must follow types 20 to 25, as the type minus 20 is the index: type 22 gives 2,
    // diamondShopBuyRecord. Pointers keep the hooks from being copied.
    const std::function<void(ShopNoticeList)>* setters[] = {&h.secretShopBuyRecord,  &h.badgeShopBuyRecord,
                                                            &h.diamondShopBuyRecord, &h.giftShopBuyRecord,
                                                            &h.tshopBuyRecord,       &h.sshopBuyRecord};
    ArenaHooks::fire(*setters[type - CallBoardType_SecretShop], std::move(*rows));
  }
}

}  // namespace game
