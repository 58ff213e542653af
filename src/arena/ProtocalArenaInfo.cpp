/*
 * Translates between the arena's network messages and ArenaModel. init enters one reader per
 * message id in the dispatch map; the senders write their integers into an Order and pass it to
 * the connection. Readers take the fields strictly in wire order, store the result in the model or
 * in AreanSelfInfo, and let events tell the views. Some readers answer with new requests, so the
 * next state comes from the server.
 */
#include "arena/ProtocalArenaInfo.h"

#include <memory>
#include <vector>

#include "arena/AreanSelfInfo.h"
#include "arena/ArenaModel.h"
#include "arena/DailyTaskModel.h"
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

// A 547 record this many hours old or older is dropped.
constexpr int32_t RECORD_MAX_HOURS = 48;
// The smallest row of 502: room id and state.
constexpr size_t ROOM_ROW_MIN = 8;

// The integers go out in the order given; without any, the body is empty.
void send(int32_t id, std::initializer_list<int32_t> ints = {}) {
  Order body;
  for (int32_t v : ints) body.writeInt(v);
  Connection::getInstance().sendOrder(id, body);
}

// Shared by the top list, the target list and the single changed target. The read order is the
// wire layout and must not be rearranged.
HeroesInfoPtr readTarget(Order& body, bool withPrevOrder) {
  auto h = std::make_shared<HeroesInfo>();
  h->actorId = body.readInt();
  h->cardId = body.readInt();
  h->order = body.readInt();
  // Must match the message: reading this field where it is not sent would shift every field behind
  // it.
  if (withPrevOrder) h->prevOrder = body.readInt();
  h->actorName = body.readUTF(TextLimits::NAME);
  h->level = body.readInt();
  // The camp takes a single byte, unlike the integers around it.
  h->camp = body.readByte();
  h->fightpower = body.readInt();
  return h;
}

// Rows until the body is empty; a row cut by the body's end drops the whole message (nothing returned).
template <class Row, class Read>
std::optional<std::vector<Row>> readRows(int32_t id, Order& body, Read read) {
  // An empty body returns an empty list, which replaces the model's list, whereas a cut message
  // returns nullopt and leaves it untouched.
  std::vector<Row> rows;
  try {
    while (body.bytesAvailable() > 0) rows.push_back(read(body));
  } catch (const platform::EofError&) {
    // rows holds only the complete ones, so after two good rows the log names row 3.
    log::warn("message {}: row {} is cut by the end of the body; dropped", id, rows.size() + 1);
    return std::nullopt;
  }
  return rows;
}

}  // namespace

ProtocalArenaInfo& ProtocalArenaInfo::getInstance() { return platform::Singleton<ProtocalArenaInfo>::getInstance(); }

ArenaModel& ProtocalArenaInfo::model() { return ModenManager::getInstance().initArenaModel(); }

void ProtocalArenaInfo::init(MsgMap& map) {
  // Wraps a member function for the map. The wrapper holds this, which stays valid because the
  // handler is a singleton.
  auto bind = [this](void (ProtocalArenaInfo::*handler)(Order&)) {
    return [this, handler](Order& o) { (this->*handler)(o); };
  };
  map[K::MsgId_Arena_Update] = bind(&ProtocalArenaInfo::updateArenaData);
  map[K::MsgId_Arena_UpdateArenaNodes] = bind(&ProtocalArenaInfo::updateArenaNodes);
  map[K::MsgId_Arena_UpdateHonour] = bind(&ProtocalArenaInfo::UpdateHonour);
  map[K::MsgId_Arena_Battle] = bind(&ProtocalArenaInfo::endBattle);
  map[K::MsgId_Arena_GainRank] = bind(&ProtocalArenaInfo::updateGainRank);
  map[K::MsgId_Arena_GainHonour] = bind(&ProtocalArenaInfo::receiveHonourResult);
  map[K::MsgId_Arena_Out_Room] = bind(&ProtocalArenaInfo::outRoom);
  map[K::MsgId_Rank_Update] = bind(&ProtocalArenaInfo::RankUpdate);
  map[K::MsgId_Rank_UpdateHonour] = bind(&ProtocalArenaInfo::RankUpdateHonour);
  map[K::MsgId_Rank_GainHonour] = bind(&ProtocalArenaInfo::RankGainHonour);
  map[K::MsgId_Race_UpdateWorldHeroes] = bind(&ProtocalArenaInfo::UpdateWorldHeroes);
  map[K::MsgId_Race_UpdateRaceInfo] = bind(&ProtocalArenaInfo::UpdateRaceInfo);
  map[K::MsgId_Race_UpdateRaceTargets] = bind(&ProtocalArenaInfo::UpdateRaceTargets);
  map[K::MsgId_Race_UpdateRaceRecords] = bind(&ProtocalArenaInfo::UpdateRaceRecords);
  map[K::MsgId_Race_Announce] = bind(&ProtocalArenaInfo::Announce);
  map[K::MsgId_Race_TargetChanged] = bind(&ProtocalArenaInfo::TargetChanged);
  map[K::MsgId_Race_Buy_CD] = bind(&ProtocalArenaInfo::BuyCD);
}

// --- senders ---------------------------------------------------------------------------------------------

void ProtocalArenaInfo::sendArena() { send(K::MsgId_Arena_Update); }
void ProtocalArenaInfo::requestRoomListData(int32_t begin, int32_t end) {
  send(K::MsgId_Arena_UpdateArenaNodes, {begin, end});
}
void ProtocalArenaInfo::requestEnterBattle(int32_t roomType, int32_t roomId, int32_t difficult) {
  send(K::MsgId_Arena_Battle, {roomType, roomId, difficult});
}
void ProtocalArenaInfo::receiveMoney() { send(K::MsgId_Arena_GainRank); }
void ProtocalArenaInfo::sendReceiveHonour() {
  // The claim goes out first and the request for arena data second, so the answer can already
  // include the claimed honour.
  send(K::MsgId_Arena_GainHonour);
  sendArena();
}
void ProtocalArenaInfo::upgradeMilitaryRank() {
  send(K::MsgId_Arena_UpgradeRank);
  sendArena();
}
void ProtocalArenaInfo::sendOutRoom(int32_t roomType) { send(K::MsgId_Arena_Out_Room, {roomType}); }
void ProtocalArenaInfo::sendRankReceiveHonour() { send(K::MsgId_Rank_GainHonour); }
void ProtocalArenaInfo::send_UpdateWorldHeroes() { send(K::MsgId_Race_UpdateWorldHeroes); }
void ProtocalArenaInfo::enterArena() { send(K::MsgId_Race_Enter); }
void ProtocalArenaInfo::send_Race_Battle(int32_t index) {
  // Marks a real fight before the request leaves; ChallengeListView::onReport starts the cooldown
  // only when this is false.
  model().isLook = false;
  send(K::MsgId_Race_Battle, {index});
}
void ProtocalArenaInfo::send_BuyTimes(int32_t count) { send(K::MsgId_Race_BuyTimes, {count}); }
void ProtocalArenaInfo::send_BuyCD() { send(K::MsgId_Race_Buy_CD); }
void ProtocalArenaInfo::send_Race_Report(int32_t reportId) {
  // A replay must not count as a lost fight when its report arrives.
  model().isLook = true;
  send(K::MsgId_Race_Report, {reportId});
}

// --- readers ---------------------------------------------------------------------------------------------

void ProtocalArenaInfo::updateArenaData(Order& body) {
  // Collected in a local and handed over whole, so a body that ends early cannot leave the model
  // half updated.
  ArenaModel::DuelInfo d;
  d.nRoomType = body.readInt();
  d.nRoomId = body.readInt();
  d.nBattleLv = body.readInt();
  d.nHonour = body.readInt();
  d.nBattleNum = body.readInt();
  d.isGainRank = body.readInt();
  d.time = body.readInt();
  model().setDuelInfo(d);
}

void ProtocalArenaInfo::updateArenaNodes(Order& body) {
  const int32_t n = body.readInt();
  // The count is checked against the bytes that are there before the loop trusts it: with 20 bytes
  // left at most 2 rows fit, so a count of 3 is dropped. The negative test must come first, as the
  // cast would turn -1 into a huge number; dividing avoids the overflow a multiplication could
  // have.
  if (n < 0 || static_cast<size_t>(n) > body.bytesAvailable() / ROOM_ROW_MIN) {
    log::warn("message 502: count {} does not fit the {} bytes left; dropped", n, body.bytesAvailable());
    return;
  }
  std::vector<WarNodePtr> rooms;
  for (int32_t i = 0; i < n; ++i) {
    auto node = std::make_shared<WarNode>();
    const int32_t roomId = body.readInt();
    const int32_t roomState = body.readInt();
    // A room in state 0 consists of the two integers only; in any other state its details follow
    // and must be consumed here, or the next row would start in the wrong place.
    if (roomState != 0) node->setData(body);
    // Set after setData, so id and state are those read at the head of the row.
    node->roomId = roomId;
    node->roomState = roomState;
    rooms.push_back(node);
  }
  model().setRoomList(std::move(rooms));
}

void ProtocalArenaInfo::UpdateHonour(Order& body) {
  const int32_t honour = body.readInt();
  auto& m = model();
  // Stored before the event, so listeners find the new honour in the model.
  m.mutableDuelInfo().nHonour = honour;
  // The same event also carries the server's result in receiveHonourResult; here the payload is a
  // fixed 2.
  m.dispatchEventWith(ArenaModel::UPDATE_HONOUR, false, int32_t{2});
}

void ProtocalArenaInfo::endBattle(Order& body) {
  const int32_t first = body.readInt();
  // Three more integers belong to the message but are not used.
  for (int i = 0; i < 3; ++i) body.readInt();
  auto& m = model();
  // 0 asks again for the range of rooms the model holds in begin and end; anything else asks for
  // the player's own arena data.
  if (first == 0)
    requestRoomListData(m.begin, m.end);
  else
    sendArena();
}

void ProtocalArenaInfo::updateGainRank(Order& body) {
  const bool ok = body.readBoolean();
  // A refusal leaves the flag as it was, but the event goes out either way with the outcome as a
  // bool.
  if (ok) model().mutableDuelInfo().isGainRank = 1;
  model().dispatchEventWith(ArenaModel::GAIN_RANK_RESULT, false, ok);
}

void ProtocalArenaInfo::receiveHonourResult(Order& body) {
  const int32_t v = body.readInt();
  model().dispatchEventWith(ArenaModel::UPDATE_HONOUR, false, v);
}

void ProtocalArenaInfo::outRoom(Order& body) {
  // 0 means the player did not leave, so the held room stays.
  if (body.readByte() == 0) return;
  auto& m = model();
  sendArena();
  requestRoomListData(m.begin, m.end);
  // Clears the held room at once instead of waiting for the answers to the two requests.
  DailyTaskModel::getInstance().outArneaRoom();
}

void ProtocalArenaInfo::RankUpdate(Order& body) {
  ArenaModel::DomainInfo d;
  d.nRoomId = body.readInt();
  d.nHonour = body.readInt();
  d.nBattleNum = body.readInt();
  model().setDomainInfo(d);
}

void ProtocalArenaInfo::RankUpdateHonour(Order& body) {
  const int32_t honour = body.readInt();
  auto& m = model();
  // Goes through the model's setter, as domain info is kept apart from the duel info that
  // UpdateHonour changes.
  m.setDomainHonour(honour);
  m.dispatchEventWith(ArenaModel::UPDATE_HONOUR, false, int32_t{2});
}

void ProtocalArenaInfo::RankGainHonour(Order& body) {
  const int32_t v = body.readInt();
  model().dispatchEventWith(ArenaModel::UPDATE_HONOUR, false, v);
}

void ProtocalArenaInfo::UpdateWorldHeroes(Order& body) {
  // true because these rows carry the previous rank as well.
  auto rows =
      readRows<HeroesInfoPtr>(K::MsgId_Race_UpdateWorldHeroes, body, [](Order& b) { return readTarget(b, true); });
  if (rows) model().setHeroesList(std::move(*rows));
}

void ProtocalArenaInfo::UpdateRaceInfo(Order& body) {
  // Filled completely before it replaces the shared record, so a read that throws leaves the old
  // values in place.
  AreanSelfInfo s;
  s.order = body.readInt();
  s.bestOrder = body.readInt();
  // The counters feed the challenges left and the cooldown.
  s.cw = body.readCount("streak");
  s.max_cw = body.readCount("best streak");
  s.times = body.readCount("challenges used");
  s.buyUseTimes = body.readCount("bought challenges used");
  s.buyTimes = body.readCount("bought challenges");
  s.cdTime = body.readCount("cooldown");
  // Must precede the event: ChallengeListView::onSelfInfo reads the cooldown from this shared
  // record.
  AreanSelfInfo::Instance() = s;
  model().dispatchEventWith(ArenaModel::UPDATA_SELFINFO);
}

void ProtocalArenaInfo::UpdateRaceTargets(Order& body) {
  auto rows =
      readRows<HeroesInfoPtr>(K::MsgId_Race_UpdateRaceTargets, body, [](Order& b) { return readTarget(b, false); });
  if (rows) model().setChallengeList(std::move(*rows));
}

void ProtocalArenaInfo::UpdateRaceRecords(Order& body) {
  auto rows = readRows<RecordInfoPtr>(K::MsgId_Race_UpdateRaceRecords, body, [](Order& b) {
    auto r = std::make_shared<RecordInfo>();
    r->actorId = b.readInt();
    r->time = b.readInt();
    r->isAttack = b.readInt();
    r->myOrder = b.readInt();
    r->destOrder = b.readInt();
    r->destName = b.readUTF(TextLimits::NAME);
    r->result = b.readInt();
    r->reportId = b.readInt();
    return r;
  });
  if (!rows) return;
  ArenaModel::RecordList kept;
  // time is an age in seconds, and the division drops the remainder: 172799 gives 47 hours and is
  // kept, 172800 gives 48 and is dropped.
  for (auto& r : *rows)
    if (r->time / 3600 < RECORD_MAX_HOURS) kept.push_back(std::move(r));
  model().setRecordList(std::move(kept));
}

void ProtocalArenaInfo::Announce(Order& body) {
  const std::string text = body.readUTF(TextLimits::TEXT);
  // The payload is a std::string, and listeners must cast it to exactly that type.
  model().dispatchEventWith(ArenaModel::ROLL_NOTICE, false, text);
}

void ProtocalArenaInfo::TargetChanged(Order& body) {
  // The index stands in front of the usual target fields, so it is read first and added to the
  // target afterwards.
  const int32_t index = body.readInt();
  auto h = readTarget(body, false);
  h->index = index;
  model().challengeTargetChanged(h);
}

// The handlers of RESULT_BUYCD treat a code above 0 as a completed purchase.
void ProtocalArenaInfo::BuyCD(Order& body) { model().setBuyCdResult(body.readByte()); }

}  // namespace game
