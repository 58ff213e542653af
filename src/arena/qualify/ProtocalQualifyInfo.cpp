/*
 * Translates between the qualifying ladder's network messages and its shared state. Requests go
 * out as a body with a single int. Replies are decoded into local values first and stored in
 * QualifyMyData or QualifyModel only once the whole body has been read, after which the model
 * raises an event for its listeners. The two opponent lists take a detour through hold(), which
 * asks for rush levels and delays the publication. init() must have filled the message map before
 * replies can reach the handlers.
 */
#include "arena/qualify/ProtocalQualifyInfo.h"

#include <algorithm>
#include <string>
#include <vector>

#include "arena/qualify/QualifyModel.h"
#include "arena/qualify/QualifyMyData.h"
#include "arena/rankings/CountedRows.h"
#include "cards/ProtocalCardInfo.h"
#include "platform/core/App.h"
#include "platform/core/ByteArray.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "session/net/Connection.h"
#include "session/net/MsgKey.h"
#include "session/net/Order.h"
#include "session/net/TextLimits.h"
#include "session/records/Card.h"

namespace game {

namespace log = platform::log;
using K = MsgKey;

namespace {

// Card quality whose holders' rush levels the cells show.
constexpr int32_t RUSH_QUALITY = 16;

// Shared by the four requests, whose bodies differ only in the meaning of their one int.
void send(int32_t id, int32_t value) {
  Order body;
  body.writeInt(value);
  Connection::getInstance().sendOrder(id, body);
}

// An int count, then the rows.
template <class Row, class Read>
std::optional<std::vector<Row>> readCountedRows(int32_t id, Order& body, size_t minRow, Read read) {
  int32_t count = 0;
  try {
    count = body.readInt();
  } catch (const platform::EofError&) {
    log::warn("message {}: the count is cut; dropped", id);
    return std::nullopt;
  }
  // minRow is the byte size of a row whose text is empty, counting two bytes for the text's
  // length. For 863 that is 4+4+2+2+4+1+2+1 = 20. Adding or removing a field in a row reader means
  // changing its minRow too.
  return readCounted<Row>(id, body, count, minRow, read);
}

// The answers of 867 and 868: a flag and a text, read and not shown.
void readAnswer(int32_t id, Order& body) {
  try {
    const bool ok = body.readBoolean();
    const std::string text = body.readUTF(TextLimits::TEXT);
    log::debug("message {}: {} {}", id, ok, text);
  } catch (const platform::EofError&) {
    log::warn("message {}: the answer is cut; dropped", id);
  }
}

}  // namespace

ProtocalQualifyInfo& ProtocalQualifyInfo::getInstance() {
  return platform::Singleton<ProtocalQualifyInfo>::getInstance();
}

ProtocalQualifyInfo::~ProtocalQualifyInfo() {
  // At shutdown the App may already be gone, and its timers with it. Only the newest timeout of a
  // list has a stored id and can be cleared here; older ones find alive_ expired and return.
  if (!platform::App::exists()) return;
  for (auto* p : {&targets_, &evaluates_})
    if (p->lastTimeout) platform::App::instance().timers().clear(p->lastTimeout);
}

void ProtocalQualifyInfo::init(MsgMap& map) {
  // Wraps a member handler for the map. The closure holds a plain this pointer, so the map must
  // not call it after this object is destroyed.
  auto bind = [this](void (ProtocalQualifyInfo::*handler)(Order&)) {
    return [this, handler](Order& o) { (this->*handler)(o); };
  };
  map[K::MsgId_Qualitying_MyData] = bind(&ProtocalQualifyInfo::Qualitying_MyData);
  map[K::MsgId_Qualitying_PkRecord] = bind(&ProtocalQualifyInfo::Qualitying_PkRecord);
  map[K::MsgId_Qualitying_TargetAll] = bind(&ProtocalQualifyInfo::Qualitying_TargetAll);
  map[K::MsgId_Qualitying_TopRank] = bind(&ProtocalQualifyInfo::Qualitying_TopRank);
  map[K::MsgId_Qualitying_PkTarget] = bind(&ProtocalQualifyInfo::Qualitying_PkTarget);
  map[K::MsgId_Qualitying_ReqBattleReport] = bind(&ProtocalQualifyInfo::Qualitying_ReqBattleReport);
  map[K::MsgId_Qualitying_RawTarget] = bind(&ProtocalQualifyInfo::Qualitying_RawTarget);
}

void ProtocalQualifyInfo::Qualitying_InOut(int32_t type) {
  log::info("qualifying: {}", type == 1 ? "entering" : "leaving");
  send(K::MsgId_Qualitying_InOut, type);
}
void ProtocalQualifyInfo::send_TopRank(int32_t type) { send(K::MsgId_Qualitying_TopRank, type); }
void ProtocalQualifyInfo::PkTarget(int32_t actorId) { send(K::MsgId_Qualitying_PkTarget, actorId); }
void ProtocalQualifyInfo::ReqBattleReport(int32_t reportId) { send(K::MsgId_Qualitying_ReqBattleReport, reportId); }

void ProtocalQualifyInfo::Qualitying_MyData(Order& body) {
  // Works on a copy, so a body that ends early leaves the live state untouched. The reads below
  // must keep the order and widths of the message, since the fields carry no tags.
  QualifyMyData d = QualifyMyData::Instance();
  try {
    d.whichArea = body.readByte();
    d.order = body.readShort();
    d.preOrder = body.readShort();
    d.score = body.readShort();
    d.cd = body.readShort();
    d.cw = body.readShort();
    d.winCount = body.readInt();
    d.loseCount = body.readInt();
    d.bUping = body.readByte();
    d.upCW = body.readByte();
    d.upInterupt = body.readByte();
    d.continueLose0 = body.readByte();
  } catch (const platform::EofError&) {
    log::warn("message 862: the own state is cut; dropped");
    return;
  }
  auto& my = QualifyMyData::Instance();
  // The previous stage and score come from the live object and must be taken before it is
  // overwritten. If the score goes from 80 to 95, preScore becomes 80.
  d.preWhichArea = my.whichArea;
  d.preScore = my.score;
  my = d;
  QualifyModel::getInstance().raise(QualifyModel::UPDATA_MYDATA);
}

void ProtocalQualifyInfo::Qualitying_PkRecord(Order& body) {
  auto rows = readCountedRows<QualifyRecordData>(K::MsgId_Qualitying_PkRecord, body, 20, [](Order& o, int32_t) {
    QualifyRecordData r;
    r.reportId = o.readInt();
    r.time = o.readInt();
    r.targetName = o.readUTF(TextLimits::NAME);
    r.targetServerId = o.readShort();
    r.targetOrder = o.readInt();
    r.area = o.readByte();
    r.score = o.readShort();
    r.result = o.readByte();
    return r;
  });
  // A cut message and an empty one both end here, so listeners hear nothing when no record has
  // changed.
  if (!rows || rows->empty()) return;
  auto& model = QualifyModel::getInstance();
  for (auto& r : *rows) {
    // Records are merged by reportId: a known one is replaced where it stands, a new one goes to
    // the end. Records absent from the message stay, and an id repeated within one message keeps
    // its last row.
    auto it = std::find_if(model.recordList.begin(), model.recordList.end(),
                           [&](const QualifyRecordData& k) { return k.reportId == r.reportId; });
    if (it != model.recordList.end())
      *it = std::move(r);
    else
      model.recordList.push_back(std::move(r));
  }
  model.raise(QualifyModel::UPDATA_NOTICE);
}

void ProtocalQualifyInfo::Qualitying_TargetAll(Order& body) {
  auto rows = readCountedRows<QualifyTargetPtr>(K::MsgId_Qualitying_TargetAll, body, 21, [](Order& o, int32_t) {
    auto t = std::make_shared<QualifyTargetData>();
    t->worldId = o.readInt();
    t->serverId = o.readShort();
    t->actorId = o.readInt();
    t->cardId = o.readInt();
    t->name = o.readUTF(TextLimits::NAME);
    t->level = o.readByte();
    t->order = o.readShort();
    t->score = o.readShort();
    return t;
  });
  // An empty list is passed on as well, so it replaces the opponents held before; only a dropped
  // body leaves them.
  if (rows) hold(targets_, std::move(*rows), false);
}

void ProtocalQualifyInfo::Qualitying_RawTarget(Order& body) {
  auto rows = readCountedRows<QualifyTargetPtr>(K::MsgId_Qualitying_RawTarget, body, 19, [](Order& o, int32_t) {
    auto t = std::make_shared<QualifyTargetData>();
    // The layout differs from 864: the actor comes first, the level is a short instead of a byte,
    // and a flag stands in place of order and score, which therefore stay 0.
    t->actorId = o.readInt();
    t->name = o.readUTF(TextLimits::NAME);
    t->worldId = o.readInt();
    t->serverId = o.readShort();
    t->cardId = o.readInt();
    t->level = o.readShort();
    t->flag = o.readByte();
    return t;
  });
  if (rows) hold(evaluates_, std::move(*rows), true);
}

void ProtocalQualifyInfo::Qualitying_TopRank(Order& body) {
  int32_t total = 0;
  try {
    // The board's total comes before the row count and is a separate number; it goes to totalSize
    // and does not limit the rows read.
    total = body.readInt();
  } catch (const platform::EofError&) {
    log::warn("message 866: the board's head is cut; dropped");
    return;
  }
  auto rows = readCountedRows<QualifyRankPtr>(K::MsgId_Qualitying_TopRank, body, 34, [](Order& o, int32_t i) {
    auto r = std::make_shared<QualifyRankData>();
    // The rank is not in the body but follows from the row's index, so index 0 becomes rank 1.
    r->ranking = i + 1;
    r->actorId = o.readInt();
    r->serverId = o.readInt();
    r->cardId = o.readInt();
    r->level = o.readInt();
    r->Name = o.readUTF(TextLimits::NAME);
    r->winNum = o.readInt();
    r->loseNum = o.readInt();
    r->score = o.readInt();
    r->stayTime = o.readInt();
    return r;
  });
  if (!rows) return;
  auto& model = QualifyModel::getInstance();
  // Must be set before setRanklist, which raises the event that sends listeners to read the model.
  model.totalSize = total;
  model.setRanklist(std::move(*rows));
}

void ProtocalQualifyInfo::Qualitying_PkTarget(Order& body) { readAnswer(K::MsgId_Qualitying_PkTarget, body); }

void ProtocalQualifyInfo::Qualitying_ReqBattleReport(Order& body) {
  readAnswer(K::MsgId_Qualitying_ReqBattleReport, body);
}

// The evaluate flag must match the pending list, false for targets_ and true for evaluates_,
// because it picks the setter that publishes. Rush levels are requested before the list is moved
// away, ahead of the delay; the cells look them up when they are filled.
void ProtocalQualifyInfo::hold(Pending& pending, QualifyTargetList list, bool evaluate) {
  for (const auto& t : list) {
    auto row = Card::getRecord(t->cardId);
    if (row && row->getInt32("Csv_Quality") == RUSH_QUALITY)
      ProtocalCardInfo::getInstance().getRushLevel(t->worldId, t->actorId);
  }
  pending.list = std::move(list);
  // An earlier timeout stays set: whichever fires first publishes the newest list, once.
  pending.lastTimeout = platform::App::instance().timers().setTimeout(
      [this, &pending, evaluate, alive = std::weak_ptr<bool>(alive_)] {
        // Has to come first, because pending is a reference to a member and dangles once the
        // handler is destroyed.
        if (alive.expired()) return;
        // Clears the newest timeout, which would have nothing left to publish. With lists at 0,
        // 200 and 400 ms, the callback at 500 publishes the third and cancels the one due at 900;
        // the one at 700 finds no list and returns.
        platform::App::instance().timers().clear(pending.lastTimeout);
        pending.lastTimeout = 0;
        if (!pending.list) return;
        auto& model = QualifyModel::getInstance();
        if (evaluate)
          model.setEvaluateList(std::move(*pending.list));
        else
          model.setTargetList(std::move(*pending.list));
        // A moved-from optional still counts as holding a value. Without the reset, a later
        // timeout would publish an empty list over the real one.
        pending.list.reset();
      },
      PUBLISH_DELAY_MS);
}

}  // namespace game
