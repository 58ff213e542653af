/*
 * Translates between the world boss messages and WorldBossModel. Senders write their fields into
 * an Order and pass it to the connection; init registers the readers by message id, and each one
 * decodes its body into locals inside guarded and hands them to the model at the end. Fields carry
 * no tags, so the order of reads is the format itself. Lists come in two kinds: those with a
 * count, which is checked against the bytes left, and those that simply run to the end of the
 * body.
 */
#include "campwar/worldboss/ProtocalWorldBossInfo.h"

#include <optional>
#include <string>
#include <vector>

#include "campwar/GuardedRead.h"
#include "campwar/worldboss/WorldBossCtrl.h"
#include "campwar/worldboss/WorldBossModel.h"
#include "platform/core/ByteArray.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "session/net/Connection.h"
#include "session/net/MsgKey.h"
#include "session/net/Order.h"
#include "session/net/TextLimits.h"

namespace game {

namespace log = platform::log;

namespace {

// The fewest bytes a row of each counted list takes (a string counts its two length bytes).
constexpr size_t kRankRowBytes = 4 + 2 + 4 + 4 + 5 * 4;
// 16 bytes, added up in the order BackPkListInfo reads them: key, actorId, name, cardId, state,
// seconds. A field added to or dropped from that reader must change this sum too.
constexpr size_t kHeadRowBytes = 1 + 4 + 2 + 4 + 1 + 4;
// 9 bytes for camp, killer, victim and streak. Both names may be empty, so only their length bytes
// count.
constexpr size_t kNoticeRowBytes = 1 + 2 + 2 + 4;

void send(int32_t id, const Order& body) { Connection::getInstance().sendOrder(id, body); }

// Takes 20 bytes, the 5 * 4 in kRankRowBytes.
std::array<int32_t, 5> fiveInts(Order& body) {
  std::array<int32_t, 5> out{};
  for (auto& v : out) v = body.readInt();
  return out;
}

}  // namespace

ProtocalWorldBossInfo& ProtocalWorldBossInfo::getInstance() {
  return platform::Singleton<ProtocalWorldBossInfo>::getInstance();
}

WorldBossModel& ProtocalWorldBossInfo::model() { return WorldBossModel::getInstance(); }

// The handlers capture this, which holds because the object is the process-wide singleton. The ids
// for entering, leaving, meeting the boss and attacking a player get no entry here; they are only
// sent.
void ProtocalWorldBossInfo::init(MsgMap& map) {
  map[MsgKey::MsgId_WorldBoss_StartTime] = [this](Order& o) { BackStartTimeInfo(o); };
  map[MsgKey::MsgId_WorldBoss_ChangeScence] = [this](Order& o) { BackChangeScenceInfo(o); };
  map[MsgKey::MsgId_WorldBoss_UpdateBossHp] = [this](Order& o) { BackUpdateBossHpInfo(o); };
  map[MsgKey::MsgId_WorldBoss_UpdateCampPlayerNum] = [this](Order& o) { BackUpdateCampPlayerNumInfo(o); };
  map[MsgKey::MsgId_WorldBoss_UpdatePlayerInspire] = [this](Order& o) { BackUpdatePlayerInspireInfo(o); };
  map[MsgKey::MsgId_WorldBoss_UpdateInspireList] = [this](Order& o) { BackUpdateInspireListInfo(o); };
  map[MsgKey::MsgId_WorldBoss_CleanCD] = [this](Order& o) { BackCleanCDInfo(o); };
  map[MsgKey::MsgId_WorldBoss_UpdateCampDamage] = [this](Order& o) { BackUpdateCampDamageInfo(o); };
  map[MsgKey::MsgId_WorldBoss_UpdateDamageOrder] = [this](Order& o) { BackUpdateDamageOrderInfo(o); };
  map[MsgKey::MsgId_WorldBoss_UpdatePlayerInfo] = [this](Order& o) { BackUpdatePlayerInfo(o); };
  map[MsgKey::MsgId_WorldBoss_UpdateBossInfo] = [this](Order& o) { BackUpdateBossInfo(o); };
  map[MsgKey::MsgId_WorldBoss_RewordList] = [this](Order& o) { BackRewordListInfo(o); };
  map[MsgKey::MsgId_WorldBoss_CountDown] = [this](Order& o) { BackCountDownInfo(o); };
  map[MsgKey::MsgId_WorldBoss_PkList] = [this](Order& o) { BackPkListInfo(o); };
  map[MsgKey::MsgId_WorldBoss_PkNotice] = [this](Order& o) { BackPkNoticeInfo(o); };
}

// --- senders ----------------------------------------------------------------------------------------------

void ProtocalWorldBossInfo::intoWorldBoss() { send(MsgKey::MsgId_WorldBoss_Enter, Order()); }
void ProtocalWorldBossInfo::outWorldBoss() { send(MsgKey::MsgId_WorldBoss_Leave, Order()); }
void ProtocalWorldBossInfo::fightWorldBoss() { send(MsgKey::MsgId_WorldBoss_MeetBoss, Order()); }

// Sent under the id that BackCleanCDInfo reads, so this message runs both ways with different
// bodies: one byte out, a time in.
void ProtocalWorldBossInfo::requiredState(int32_t num) {
  Order body;
  body.writeByte(num);
  send(MsgKey::MsgId_WorldBoss_CleanCD, body);
}

void ProtocalWorldBossInfo::killOnePlayer(int32_t desActorId) {
  Order body;
  body.writeInt(desActorId);
  send(MsgKey::MsgId_WorldBoss_PkPlayer, body);
}

// Field widths matter as much as order: isAll goes out as one byte, type as four. The same id
// comes back to BackUpdatePlayerInspireInfo.
void ProtocalWorldBossInfo::inspireMessage(int32_t isAll, int32_t type) {
  Order body;
  body.writeByte(isAll);
  body.writeInt(type);
  send(MsgKey::MsgId_WorldBoss_UpdatePlayerInspire, body);
}

// --- readers ----------------------------------------------------------------------------------------------

void ProtocalWorldBossInfo::BackStartTimeInfo(Order& body) {
  guarded(MsgKey::MsgId_WorldBoss_StartTime, [&] {
    // Both times are read before either is set, so a body that breaks off after the first cannot
    // leave a new start beside an old remainder. The range refuses negative times.
    const int32_t start = body.readIntIn(0, INT32_MAX, "time to the start");
    const int32_t left = body.readIntIn(0, INT32_MAX, "time left");
    model().setStartTime(start);
    model().setLefttime(left);
  });
}

void ProtocalWorldBossInfo::BackChangeScenceInfo(Order& body) {
  guarded(MsgKey::MsgId_WorldBoss_ChangeScence, [&] {
    const int32_t scene = body.readByte();
    const int32_t boss = body.readInt();
    // Boss 0 drops the whole message, the scene included. The return leaves only the lambda.
    if (boss == 0) return;
    model().setThisScenceArr(scene, boss);
  });
}

void ProtocalWorldBossInfo::BackUpdateBossHpInfo(Order& body) {
  guarded(MsgKey::MsgId_WorldBoss_UpdateBossHp, [&] {
    // Sized in advance, so the model gets exactly four values in the order they were sent.
    std::vector<int32_t> v(4);
    for (auto& x : v) x = body.readInt();
    model().setBossMessage(std::move(v));
  });
}

void ProtocalWorldBossInfo::BackUpdateCampPlayerNumInfo(Order& body) {
  guarded(MsgKey::MsgId_WorldBoss_UpdateCampPlayerNum, [&] {
    const int32_t a = body.readInt();
    const int32_t b = body.readInt();
    model().setCampCount({a, b});
  });
}

void ProtocalWorldBossInfo::BackUpdatePlayerInspireInfo(Order& body) {
  guarded(MsgKey::MsgId_WorldBoss_UpdatePlayerInspire, [&] {
    std::vector<int32_t> v;
    // The list handed over has five entries: this byte first, then the four counts.
    v.push_back(body.readByte());
    // Counts of inspirations: the screen adds them up.
    for (int i = 0; i < 4; ++i) v.push_back(body.readCount("inspirations"));
    model().setSelfInspireInfo(std::move(v));
  });
}

void ProtocalWorldBossInfo::BackUpdateInspireListInfo(Order& body) {
  guarded(MsgKey::MsgId_WorldBoss_UpdateInspireList, [&] {
    std::vector<WorldBossInspireRow> alliance, tribe;
    // No count is sent; rows are read until the body is used up. An empty body is valid and hands
    // over two empty lists, and a row cut in the middle discards the rows before it as well, since
    // they are still local.
    while (body.bytesAvailable() > 0) {
      WorldBossInspireRow r;
      r.name = body.readUTF(TextLimits::NAME);
      r.value = body.readInt();
      // The camp comes last in the row, so the row must be complete before its list can be chosen.
      // Camp 1 goes to the alliance, every other value to the tribe.
      r.camp = body.readInt();
      (r.camp == 1 ? alliance : tribe).push_back(std::move(r));
    }
    model().setLmcampInspireInfo(std::move(alliance));
    model().setBlcampInspireInfo(std::move(tribe));
  });
}

void ProtocalWorldBossInfo::BackCleanCDInfo(Order& body) {
  guarded(MsgKey::MsgId_WorldBoss_CleanCD, [&] {
    const int32_t ms = body.readIntIn(0, INT32_MAX, "relive time");
    // With autoCleancd on, a time still to wait is answered at once with a request under the same
    // id. A time of 0 sends nothing, so such an answer ends the exchange. The received time is
    // stored in either case.
    if (ms != 0 && model().autoCleancd) requiredState(1);
    model().setReliveTime(ms);
  });
}

void ProtocalWorldBossInfo::BackUpdateCampDamageInfo(Order& body) {
  guarded(MsgKey::MsgId_WorldBoss_UpdateCampDamage, [&] {
    const int32_t scene = body.readByte();
    const int32_t a = body.readInt();
    const int32_t b = body.readInt();
    // Checked after all fields are read; damage for scenes other than 2 and 3 is ignored.
    if (scene != 2 && scene != 3) return;
    model().setHertCamp({a, b});
  });
}

void ProtocalWorldBossInfo::BackUpdateDamageOrderInfo(Order& body) {
  guarded(MsgKey::MsgId_WorldBoss_UpdateDamageOrder, [&] {
    std::vector<WorldBossHertRow> rows;
    // Like the inspiration list, this one has no count and ends with the body. An empty body
    // passes an empty list, which differs from the nullopt that BackCountDownInfo passes.
    while (body.bytesAvailable() > 0) {
      WorldBossHertRow r;
      r.rank = body.readInt();
      r.camp = body.readByte();
      r.name = body.readUTF(TextLimits::NAME);
      r.damage = body.readInt();
      rows.push_back(std::move(r));
    }
    model().setHertList(std::move(rows));
  });
}

void ProtocalWorldBossInfo::BackUpdatePlayerInfo(Order& body) {
  guarded(MsgKey::MsgId_WorldBoss_UpdatePlayerInfo, [&] {
    const int32_t rank = body.readInt();
    const int32_t damage = body.readInt();
    // The order is turned round: the message has rank first, the model takes damage first.
    model().setSelfMessage({damage, rank});
  });
}

void ProtocalWorldBossInfo::BackUpdateBossInfo(Order& body) {
  guarded(MsgKey::MsgId_WorldBoss_UpdateBossInfo, [&] {
    std::vector<int32_t> v(3);
    for (auto& x : v) x = body.readInt();
    model().setSelfCampBoss(std::move(v));
  });
}

void ProtocalWorldBossInfo::BackRewordListInfo(Order& body) {
  guarded(MsgKey::MsgId_WorldBoss_RewordList, [&] {
    WorldBossRankHead head;
    // This byte and the int after it are read although their names call them unused, because each
    // read moves the position on; without them the name would start at the wrong byte.
    head.unusedByte = body.readByte();
    head.unusedInt = body.readInt();
    head.lastHitName = body.readUTF(TextLimits::NAME);
    head.lastHitExp = body.readInt();
    head.lastHitCards = fiveInts(body);
    head.ownRank = body.readInt();
    head.ownExp = body.readInt();
    head.ownCards = fiveInts(body);
    // The count stands after the head, so it is measured against the bytes left for rows alone. A
    // count of 3 needs at least 3 * 34 = 102 of them. The check precedes the vector, so a huge
    // count is refused before memory is taken for it.
    const auto n = countOf(MsgKey::MsgId_WorldBoss_RewordList, body.readInt(), body, kRankRowBytes);
    if (!n) return;
    std::vector<WorldBossRankRow> rows(*n);
    for (auto& r : rows) {
      r.unused = body.readInt();
      r.name = body.readUTF(TextLimits::NAME);
      r.damage = body.readInt();
      r.exp = body.readInt();
      r.cards = fiveInts(body);
    }
    // Reached only when every row has been read. The head is stored before setPlayerRank, so
    // whatever reacts to the new rows finds the head of the same message.
    WorldBossCtrl::getInstance().setRank();
    model().playerRankMessage = std::move(head);
    model().setPlayerRank(std::move(rows));
  });
}

void ProtocalWorldBossInfo::BackCountDownInfo(Order& body) {
  guarded(MsgKey::MsgId_WorldBoss_CountDown, [&] {
    const int32_t time = body.readIntIn(0, INT32_MAX, "countdown");
    const int32_t next = body.readByte();
    countDownTime = time;
    countDownNextScene = next;
    // Passes no list at all, not an empty one, so the model can tell a countdown from a damage
    // order without rows.
    model().setHertList(std::nullopt);
  });
}

void ProtocalWorldBossInfo::BackPkListInfo(Order& body) {
  guarded(MsgKey::MsgId_WorldBoss_PkList, [&] {
    // This count is a single byte, while the reward and notice lists send theirs as four; reading
    // the wrong width would shift every row.
    const auto n = countOf(MsgKey::MsgId_WorldBoss_PkList, body.readByte(), body, kHeadRowBytes);
    if (!n) return;
    std::vector<WorldBossHeadRow> rows(*n);
    for (auto& r : rows) {
      r.key = body.readByte();
      r.actorId = body.readInt();
      r.name = body.readUTF(TextLimits::NAME);
      r.cardId = body.readInt();
      r.state = body.readByte();
      // Sent in thousandths and cut to whole seconds, so 2999 becomes 2 and 999 becomes 0.
      r.seconds = body.readInt() / 1000;
    }
    // Merged into the players the model already has, where the other lists are handed over through
    // setters.
    model().mergePlayerList(std::move(rows));
  });
}

void ProtocalWorldBossInfo::BackPkNoticeInfo(Order& body) {
  guarded(MsgKey::MsgId_WorldBoss_PkNotice, [&] {
    const auto n = countOf(MsgKey::MsgId_WorldBoss_PkNotice, body.readInt(), body, kNoticeRowBytes);
    if (!n) return;
    // The rows are made up front from the checked count and filled in place, so the loop reads
    // exactly that many.
    std::vector<WorldBossNoticeRow> rows(*n);
    for (auto& r : rows) {
      r.camp = body.readByte();
      r.killer = body.readUTF(TextLimits::NAME);
      r.victim = body.readUTF(TextLimits::NAME);
      r.streak = body.readInt();
    }
    model().setPkNoticeList(std::move(rows));
  });
}

}  // namespace game
