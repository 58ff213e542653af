/*
 * Translates between the full war's messages and FullWarModel. init maps each message id to a
 * reader; a reader decodes into locals inside guarded, then writes the model and, where views must
 * redraw, dispatches an event. Some answers trigger further requests: a fight asks for camp kills
 * and lists, and new lists ask for the own record.
 */
#include "campwar/fullwar/ProtocalFullWarInfo.h"

#include <any>
#include <optional>
#include <vector>

#include "arena/rankings/CountedRows.h"
#include "arena/rankings/ProtocalRankInfo.h"
#include "campwar/fullwar/FullWarModel.h"
#include "campwar/fullwar/LayoutModel.h"
#include "platform/core/ByteArray.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "session/net/Connection.h"
#include "session/net/MsgKey.h"
#include "session/net/Order.h"
#include "tables/utils/Utils.h"

namespace game {

namespace log = platform::log;
using K = MsgKey;

namespace {

// The fewest bytes of a record: an NPC's type and barrier id.
constexpr size_t kNodeBytes = 4 + 4;
// Lower bounds per row, handed to readCounted with the count: 12 + 8 = 20 bytes for a current
// opponent, 8 + 8 = 16 for a past one. They must follow any change to the fields read below.
constexpr size_t kNowBytes = 3 * 4 + kNodeBytes;
constexpr size_t kPassBytes = 2 * 4 + kNodeBytes;
// Exact size of a formation row, in the order backFormation reads it: 19 bytes.
constexpr size_t kFormationBytes = 1 + 4 + 8 + 2 + 2 + 1 + 1;

void send(int32_t id, const Order& body) { Connection::getInstance().sendOrder(id, body); }

// Returns false when the body ends too early. Only EofError is caught, and whatever read has
// already stored stays stored, so callers let it fill locals and touch the model after success.
template <class F>
bool guarded(int32_t id, F&& read) {
  try {
    read();
    return true;
  } catch (const platform::EofError&) {
    log::warn("message {}: body ends inside a field; dropped", id);
    return false;
  }
}

WarNodePtr readNode(Order& body) {
  auto node = std::make_shared<WarNode>();
  node->setData(body);
  return node;
}

}  // namespace

ProtocalFullWarInfo& ProtocalFullWarInfo::getInstance() {
  return platform::Singleton<ProtocalFullWarInfo>::getInstance();
}

FullWarModel& ProtocalFullWarInfo::model() { return FullWarModel::getInstance(); }

void ProtocalFullWarInfo::init(MsgMap& map) {
  map[K::MsgId_War_Update] = [this](Order& o) { backWarUpdate(o); };
  map[K::MsgId_War_Fire] = [this](Order& o) { backWarFire(o); };
  map[K::MsgId_War_Replace] = [this](Order& o) { backWarReplace(o); };
  // Mapped to an empty handler, so this message changes nothing.
  map[K::MsgId_War_Watch] = [](Order&) {};
  map[K::MsgId_War_CampKills] = [this](Order& o) { backCampKills(o); };
  map[K::MsgId_War_GetWarNode] = [this](Order& o) { backWarNode(o); };
  map[K::MsgId_War_GainHonour] = [this](Order& o) { backGain(K::MsgId_War_GainHonour, o); };
  map[K::MsgId_War_GainGold] = [this](Order& o) { backGain(K::MsgId_War_GainGold, o); };
  map[K::MsgId_War_BuyTimes] = [this](Order& o) { backBuyTimes(o); };
  map[K::MsgId_Formation_ResponseFormation] = [this](Order& o) { backFormation(o); };
  map[K::MsgId_Ranking_AttackWins] = [this](Order& o) { backAttackWins(o); };
}

// --- senders ----------------------------------------------------------------------------------------------

void ProtocalFullWarInfo::sendWarUpdate() { send(K::MsgId_War_Update, Order()); }

void ProtocalFullWarInfo::sendWarFire(int32_t index) {
  Order body;
  body.writeInt(index);
  send(K::MsgId_War_Fire, body);
}

void ProtocalFullWarInfo::sendCampKills() { send(K::MsgId_War_CampKills, Order()); }
void ProtocalFullWarInfo::sendSelfWarNode() { send(K::MsgId_War_GetWarNode, Order()); }

void ProtocalFullWarInfo::sendWarResport(int32_t id) {
  Order body;
  body.writeInt(id);
  send(K::MsgId_War_Resport, body);
}

void ProtocalFullWarInfo::sendTimesResport(int32_t count) {
  Order body;
  // The count travels as a short, unlike the ints of the other senders, so it must fit 16 bits.
  body.writeShort(count);
  send(K::MsgId_War_BuyTimes, body);
}

// --- readers ----------------------------------------------------------------------------------------------

void ProtocalFullWarInfo::backWarUpdate(Order& body) {
  constexpr int32_t id = K::MsgId_War_Update;
  int32_t limit = 0, changes = 0;
  std::optional<WarNodeList> now, pass, future;
  // True says only that the body did not end early; the lambda also returns normally when a list
  // was refused.
  const bool whole = guarded(id, [&] {
    limit = body.readCount("attack limit");
    changes = body.readCount("changes");
    now = readCounted<WarNodePtr>(id, body, body.readInt(), kNowBytes, [](Order& b, int32_t) {
      // The three ints come before the node in the body, so they are held until readNode has made
      // the object. Separate declarators are evaluated left to right, which keeps the reading
      // order.
      const int32_t state = b.readInt(), result = b.readInt(), resultLv = b.readInt();
      auto node = readNode(b);
      node->state = state;
      node->result = result;
      node->resultLv = resultLv;
      return node;
    });
    if (!now) return;
    pass = readCounted<WarNodePtr>(id, body, body.readInt(), kPassBytes, [](Order& b, int32_t) {
      const int32_t result = b.readInt(), resultLv = b.readInt();
      auto node = readNode(b);
      node->result = result;
      node->resultLv = resultLv;
      node->isPass = true;
      return node;
    });
    if (!pass) return;
    future =
        readCounted<WarNodePtr>(id, body, body.readInt(), kNodeBytes, [](Order& b, int32_t) { return readNode(b); });
  });
  // future is read last and only if now and pass succeeded, so this one test covers all three
  // lists. Nothing has been written to the model yet.
  if (!whole || !future) return;
  auto& m = model();
  m.KILL_MAX = limit;
  m.set_now_data(std::move(*now));
  m.set_pass_data(std::move(*pass));
  m.set_future_data(std::move(*future));
  // The own record follows every new list, so the counter ends each run of answers up to date.
  sendSelfWarNode();
  // Set before the dispatch, like the limit and the lists, so that listeners find the whole update
  // in place.
  m.changeNum = changes;
  m.dispatchEventWith(FullWarModel::WAR_UPDATE);
}

// Stores the outcome but does not alter the opponent list itself; the two requests fetch the fresh
// state, and the answer to the second brings the own record after it.
void ProtocalFullWarInfo::backWarFire(Order& body) {
  int32_t result = 0, grade = 0;
  if (!guarded(K::MsgId_War_Fire, [&] {
        result = body.readInt();
        grade = body.readInt();
      }))
    return;
  model().result = result;
  model().resultLv = grade;
  sendCampKills();
  sendWarUpdate();
}

// The value is read only to prove that the body holds it; each whole message counts as one
// replacement.
void ProtocalFullWarInfo::backWarReplace(Order& body) {
  if (guarded(K::MsgId_War_Replace, [&] { body.readInt(); })) ++model().reneWalNum;
}

void ProtocalFullWarInfo::backCampKills(Order& body) {
  int32_t alliance = 0, tribe = 0;
  if (!guarded(K::MsgId_War_CampKills, [&] {
        alliance = body.readCount("alliance kills");
        tribe = body.readCount("tribe kills");
      }))
    return;
  model().AllianceKill = alliance;
  model().HordeKill = tribe;
  model().dispatchEventWith(FullWarModel::CAMPKILLS);
}

void ProtocalFullWarInfo::backWarNode(Order& body) {
  WarNodePtr node;
  if (!guarded(K::MsgId_War_GetWarNode, [&] { node = readNode(body); })) return;
  model().selfData = std::move(node);
  model().dispatchEventWith(FullWarModel::WAR_SELF);
}

// Shared by the honour and gold answers. The int is not applied here; the own record is fetched
// again instead.
void ProtocalFullWarInfo::backGain(int32_t id, Order& body) {
  if (guarded(id, [&] { body.readInt(); })) sendSelfWarNode();
}

// Code 1 raises the limit by one, and other codes change nothing. WAR_SELF is sent although
// selfData is unchanged, because the counter and the cells compare used attacks with KILL_MAX on
// that event. The next list overwrites KILL_MAX with the server's limit.
void ProtocalFullWarInfo::backBuyTimes(Order& body) {
  int32_t code = 0;
  if (!guarded(K::MsgId_War_BuyTimes, [&] { code = body.readByte(); })) return;
  if (code != 1) return;
  ++model().KILL_MAX;
  model().dispatchEventWith(FullWarModel::WAR_SELF);
}

void ProtocalFullWarInfo::backFormation(Order& body) {
  constexpr int32_t id = K::MsgId_Formation_ResponseFormation;
  // The message carries no row count, so the length must divide evenly: 38 bytes are two rows, 40
  // are refused. An empty body passes and yields an empty list.
  if (body.bytesAvailable() % kFormationBytes != 0) {
    log::warn("message {}: {} bytes are no whole number of formation rows; dropped", id, body.bytesAvailable());
    return;
  }
  LayoutList rows;
  guarded(id, [&] {
    while (body.bytesAvailable() > 0) {
      auto row = std::make_shared<LayoutModel>();
      row->pos = body.readByte();
      row->cardId = body.readInt();
      row->Guid = Utils::readerGuid(body);
      row->buffSkill = body.readShort();
      row->captainSkill = body.readShort();
      row->skillLevel = body.readByte();
      row->cardLevel = body.readByte();
      rows.push_back(std::move(row));
    }
  });
  // The rows travel as event data and are not kept in the model, so only those listening at this
  // moment receive them.
  model().dispatchEventWith(FullWarModel::RESPONSE_FORMATION, false, rows);
}

// A refused board leaves the model's old one standing. Otherwise each row is moved into its own
// shared RankInfo, in the order received.
void ProtocalFullWarInfo::backAttackWins(Order& body) {
  auto rows = ProtocalRankInfo::readBoard(K::MsgId_Ranking_AttackWins, body);
  if (!rows) return;
  RankList list;
  list.reserve(rows->size());
  for (auto& r : *rows) list.push_back(std::make_shared<RankInfo>(std::move(r)));
  model().setAttactWins(std::move(list));
}

}  // namespace game
