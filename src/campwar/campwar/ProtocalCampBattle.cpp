/*
 * Turns camp war messages into changes of CampWarModel and WarSelfInfo, and sends the enter, leave
 * and inspire requests. init ties each reader to its message id; a reader runs inside guarded,
 * takes its fields in wire order into locals and then hands them to the model. UpdateRound leaves
 * its number in pendingRound, where the next kept report from BattleReport or EmptyBattleReport
 * picks it up, so these three depend on the order in which messages arrive.
 */
#include "campwar/campwar/ProtocalCampBattle.h"

#include <memory>
#include <vector>

#include "campwar/GuardedRead.h"
#include "campwar/campwar/CampWarModel.h"
#include "campwar/campwar/WarSelfInfo.h"
#include "platform/core/ByteArray.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "session/net/Connection.h"
#include "session/net/MsgKey.h"
#include "session/net/Order.h"
#include "session/net/TextLimits.h"
#include "tables/text/KeyWord.h"
#include "uikit/notify/MessageCtrl.h"

namespace game {

namespace {

CampWarModel& model() { return CampWarModel::getInstance(); }

void send(int32_t id, const Order& body) { Connection::getInstance().sendOrder(id, body); }

// A fighter of a report (567): id, camp, name, streak, gold, honour.
PlayerInfoPtr readFighter(Order& body) {
  // The body is consumed from front to back, so these reads must keep the order of the message.
  // BattleReport calls this twice, and the second call starts where the first stopped.
  auto p = std::make_shared<PlayerInfo>();
  p->actorId = body.readInt();
  p->camp = body.readByte();
  p->actorName = body.readUTF(TextLimits::NAME);
  p->cw = body.readByte();
  p->gold = body.readInt();
  p->honour = body.readInt();
  return p;
}

}  // namespace

ProtocalCampBattle& ProtocalCampBattle::getInstance() { return platform::Singleton<ProtocalCampBattle>::getInstance(); }

void ProtocalCampBattle::init(MsgMap& map) {
  // The handlers capture this, so the object must outlive the map.
  map[MsgKey::MsgId_CampWar_Inspire] = [this](Order& o) { Inspire(o); };
  map[MsgKey::MsgId_CampWar_AddPlayer] = [this](Order& o) { AddPlayer(o); };
  map[MsgKey::MsgId_CampWar_RemovePlayer] = [this](Order& o) { RemovePlayer(o); };
  map[MsgKey::MsgId_CampWar_UpdatePlayerState] = [this](Order& o) { UpdatePlayerState(o); };
  map[MsgKey::MsgId_CampWar_BattleReport] = [this](Order& o) { BattleReport(o); };
  map[MsgKey::MsgId_CampWar_UpdateMaxCW] = [this](Order& o) { UpdateMaxCW(o); };
  map[MsgKey::MsgId_CampWar_UpdatePlayerData] = [this](Order& o) { UpdatePlayerData(o); };
  map[MsgKey::MsgId_CampWar_EmptyBattleReport] = [this](Order& o) { EmptyBattleReport(o); };
  map[MsgKey::MsgId_CampWar_UpdateBlessData] = [this](Order& o) { UpdateBlessData(o); };
  map[MsgKey::MsgId_CampWar_UpdateRound] = [this](Order& o) { UpdateRound(o); };
}

// --- senders ----------------------------------------------------------------------------------------------

void ProtocalCampBattle::send_CampWar_PlayerEnter(int32_t type) {
  Order body;
  body.writeByte(type);
  send(MsgKey::MsgId_CampWar_PlayerEnter, body);
}

void ProtocalCampBattle::send_CampWar_PlayerLeave() { send(MsgKey::MsgId_CampWar_PlayerLeave, Order()); }

void ProtocalCampBattle::send_CampWar_Inspire(int32_t kind) {
  Order body;
  body.writeInt(kind);
  send(MsgKey::MsgId_CampWar_Inspire, body);
}

// --- readers ----------------------------------------------------------------------------------------------

void ProtocalCampBattle::Inspire(Order& body) {
  guarded(MsgKey::MsgId_CampWar_Inspire, [&] {
    const int32_t result = body.readInt();
    const int32_t owned = body.readByte();
    // The count is stored whatever the result. A result of 0 then shows its text and stops, while
    // any other also dispatches UPDATA_SELFINFO so that listeners read the new count.
    WarSelfInfo::Instance().inspires = owned;
    if (result == 0) {
      MessageCtrl::getInstance().showMessage(lan(1360), 1);
      return;
    }
    platform::Event e(CampWarModel::UPDATA_SELFINFO);
    model().dispatchEvent(e);
    MessageCtrl::getInstance().showMessage(lan(1361), 1);
  });
}

void ProtocalCampBattle::AddPlayer(Order& body) {
  guarded(MsgKey::MsgId_CampWar_AddPlayer, [&] {
    std::vector<PlayerInfoPtr> rows;
    // The message carries no row count: rows follow each other until the body is used up, and an
    // empty body gives an empty list. Collecting them first lets addPlayers take the whole batch
    // in one call.
    while (body.bytesAvailable() > 0) {
      auto p = std::make_shared<PlayerInfo>();
      p->actorId = body.readInt();
      p->camp = body.readByte();
      p->level = body.readByte();
      p->actorName = body.readUTF(TextLimits::NAME);
      rows.push_back(std::move(p));
    }
    model().addPlayers(rows);
  });
}

void ProtocalCampBattle::RemovePlayer(Order& body) {
  // The id is read before removePlayer is entered, so a failed read never reaches the model.
  guarded(MsgKey::MsgId_CampWar_RemovePlayer, [&] { model().removePlayer(body.readInt()); });
}

void ProtocalCampBattle::UpdatePlayerState(Order& body) {
  guarded(MsgKey::MsgId_CampWar_UpdatePlayerState, [&] {
    // Only id, camp and state are filled. The other fields hold defaults, not news about the
    // player.
    PlayerInfo p;
    p.actorId = body.readInt();
    p.camp = body.readByte();
    p.state = body.readByte();
    model().setPlayerState(p);
  });
}

void ProtocalCampBattle::BattleReport(Order& body) {
  guarded(MsgKey::MsgId_CampWar_BattleReport, [&] {
    auto winner = readFighter(body);
    auto loser = readFighter(body);
    // This value comes once, after both fighters, so readFighter can't take it.
    winner->additional_honour = body.readInt();
    // The test comes before the round is taken, so a dropped report leaves the number waiting.
    // With pendingRound 3, a dropped report changes nothing, the next kept one is tagged 3, and
    // the one after it gets 0 and shows no round.
    if (!model().keeps(*winner, loser.get())) return;
    const int32_t tag = pendingRound;
    pendingRound = 0;
    model().addReportList(winner, loser, tag);
  });
}

void ProtocalCampBattle::UpdateMaxCW(Order& body) {
  guarded(MsgKey::MsgId_CampWar_UpdateMaxCW, [&] {
    std::vector<PlayerInfoPtr> rows;
    while (body.bytesAvailable() > 0) {
      auto p = std::make_shared<PlayerInfo>();
      p->actorId = body.readInt();
      // The rows name no camp; setTopcwList fills it in from the hall. An empty body leaves the
      // present top list standing.
      p->actorName = body.readUTF(TextLimits::NAME);
      p->cw = body.readByte();
      rows.push_back(std::move(p));
    }
    model().setTopcwList(std::move(rows));
  });
}

void ProtocalCampBattle::UpdatePlayerData(Order& body) {
  guarded(MsgKey::MsgId_CampWar_UpdatePlayerData, [&] {
    // Fields go into a fresh record first, so a body that ends early can't leave the player's own
    // data half updated.
    WarSelfInfo read;
    read.cw = body.readByte();
    read.maxcw = body.readByte();
    read.wins = body.readByte();
    read.loses = body.readByte();
    read.inspires = body.readByte();
    read.gold = body.readInt();
    read.honour = body.readInt();
    const auto elapsed = static_cast<uint32_t>(body.readInt());
    auto& self = WarSelfInfo::Instance();
    // The message doesn't carry the player's id. It is copied over before the whole record is
    // replaced, or the assignment would overwrite it with the fresh record's default.
    read.actorId = self.actorId;
    self = read;
    // The start time is set before the event goes out, so listeners find both the record and the
    // time up to date.
    model().setStartTime(elapsed);
    platform::Event e(CampWarModel::UPDATA_SELFINFO);
    model().dispatchEvent(e);
  });
}

void ProtocalCampBattle::EmptyBattleReport(Order& body) {
  guarded(MsgKey::MsgId_CampWar_EmptyBattleReport, [&] {
    std::vector<PlayerInfoPtr> rows;
    while (body.bytesAvailable() > 0) {
      auto p = std::make_shared<PlayerInfo>();
      p->actorId = body.readInt();
      p->camp = body.readByte();
      p->actorName = body.readUTF(TextLimits::NAME);
      p->gold = body.readInt();
      p->honour = body.readInt();
      // Marks the row as a bye, which is also why keeps and addReportList get a null loser.
      p->isEmpty = true;
      rows.push_back(std::move(p));
    }
    // The waiting round goes to the first kept row only: with pendingRound 4 and two kept byes,
    // the tags are 4 and 0. A row that isn't kept takes nothing.
    for (const auto& p : rows) {
      if (!model().keeps(*p, nullptr)) continue;
      const int32_t tag = pendingRound;
      pendingRound = 0;
      model().addReportList(p, nullptr, tag);
    }
  });
}

void ProtocalCampBattle::UpdateBlessData(Order& body) {
  guarded(MsgKey::MsgId_CampWar_UpdateBlessData, [&] {
    std::vector<CampBless> rows;
    // A row takes 7 bytes, three single bytes and one int. A body of 14 gives two rows; one of 10
    // fails in the second row, and then the first isn't applied either.
    while (body.bytesAvailable() > 0) {
      CampBless r;
      r.camp = body.readByte();
      r.anger = body.readByte();
      r.blessTimes = body.readByte();
      r.winTimes = body.readInt();
      rows.push_back(r);
    }
    for (const auto& r : rows) model().setBless(r);
  });
}

void ProtocalCampBattle::UpdateRound(Order& body) {
  guarded(MsgKey::MsgId_CampWar_UpdateRound, [&] {
    const int32_t n = body.readInt();
    // The number is used in two ways: pendingRound is spent by one report, while the model's round
    // stays until the next message. A second message before any kept report replaces the waiting
    // number.
    pendingRound = n;
    model().round = n;
  });
}

}  // namespace game
