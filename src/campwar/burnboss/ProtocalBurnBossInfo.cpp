/*
 * Translates between the boss messages and BurnBossModel. init maps an id to each reader, while a
 * sender writes one value into an Order and passes it to the connection. A reader runs inside
 * guarded, gathers its fields in locals and hands them to the model, so the order of the reads is
 * the wire format. The list readers put their row count through countOf before they allocate. The
 * PkBoss and Buy ids serve both directions, as request and as reply.
 */
#include "campwar/burnboss/ProtocalBurnBossInfo.h"

#include <optional>
#include <string>
#include <vector>

#include "campwar/GuardedRead.h"
#include "campwar/burnboss/BurnBossModel.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "session/net/Connection.h"
#include "session/net/MsgKey.h"
#include "session/net/Order.h"
#include "session/net/TextLimits.h"
#include "tables/text/KeyWord.h"
#include "uikit/notify/MessageCtrl.h"

namespace game {

namespace log = platform::log;

namespace {

// The fewest bytes a row of each counted list takes (a string counts its two length bytes).
constexpr size_t kDamageRowBytes = 4 + 4 + 4 + 4 + 2 + 4;
// A coin row lacks the seq of a damage row, so its floor is 18 bytes against 22. An empty name
// still costs its two length bytes. A field added to or taken from a reader's loop must change the
// matching constant too.
constexpr size_t kCoinRowBytes = 4 + 4 + 4 + 2 + 4;
constexpr size_t kGainRowBytes = 4 + 4 + 2 + 4;

void send(int32_t id, const Order& body) { Connection::getInstance().sendOrder(id, body); }

}  // namespace

ProtocalBurnBossInfo& ProtocalBurnBossInfo::getInstance() {
  return platform::Singleton<ProtocalBurnBossInfo>::getInstance();
}

BurnBossModel& ProtocalBurnBossInfo::model() { return BurnBossModel::getInstance(); }

void ProtocalBurnBossInfo::init(MsgMap& map) {
  // The lambdas capture this, so the handler must live as long as the map; the instance is a
  // singleton.
  map[MsgKey::MsgId_Burn_Progress] = [this](Order& o) { backProgress(o); };
  map[MsgKey::MsgId_Burn_PlayerNum] = [this](Order& o) { backPlayerNum(o); };
  map[MsgKey::MsgId_Burn_BossInfo] = [this](Order& o) { backBossInfo(o); };
  map[MsgKey::MsgId_Burn_MyData] = [this](Order& o) { backMyData(o); };
  map[MsgKey::MsgId_Burn_DamageOrder] = [this](Order& o) { backDamageOrder(o); };
  map[MsgKey::MsgId_Burn_CoinOrder] = [this](Order& o) { backCoinOrder(o); };
  map[MsgKey::MsgId_Burn_GainList] = [this](Order& o) { backGainList(o); };
  map[MsgKey::MsgId_Burn_PkBoss] = [this](Order& o) { backPkBoss(o); };
  map[MsgKey::MsgId_Burn_Buy] = [this](Order& o) { backBuy(o); };
}

// --- senders ----------------------------------------------------------------------------------------------

void ProtocalBurnBossInfo::intoBurnBoss(int32_t value) {
  Order body;
  // This value travels as a single byte, while the other three senders write an int.
  body.writeByte(value);
  send(MsgKey::MsgId_Burn_PlayerEnter, body);
}

void ProtocalBurnBossInfo::killBurnBoss(int32_t weapon) {
  Order body;
  body.writeInt(weapon);
  send(MsgKey::MsgId_Burn_PkBoss, body);
}

void ProtocalBurnBossInfo::buyBurnBossShop(int32_t key) {
  Order body;
  body.writeInt(key);
  send(MsgKey::MsgId_Burn_Buy, body);
}

void ProtocalBurnBossInfo::buyCD(int32_t type) {
  Order body;
  body.writeInt(type);
  send(MsgKey::MsgId_Burn_BuyCD, body);
}

// --- readers ----------------------------------------------------------------------------------------------

void ProtocalBurnBossInfo::backProgress(Order& body) {
  guarded(MsgKey::MsgId_Burn_Progress, [&] {
    // Three separate statements fix the order of the reads, which the operands of one expression
    // would not. Doubles keep the sum from overflowing an int on the way: 100, 30 and 600 give 100
    // + 600 - 30 = 670.
    const double a = body.readInt();
    const double b = body.readInt();
    const double c = body.readInt();
    model().setBurnBosstime(a + c - b);
  });
}

void ProtocalBurnBossInfo::backPlayerNum(Order& body) {
  guarded(MsgKey::MsgId_Burn_PlayerNum, [&] { model().setPlayerCount(body.readInt()); });
}

void ProtocalBurnBossInfo::backBossInfo(Order& body) {
  guarded(MsgKey::MsgId_Burn_BossInfo, [&] {
    BurnBossHp hp;
    hp.curHP = body.readInt();
    hp.MaxHP = body.readInt();
    model().setBossHp(hp);
  });
}

void ProtocalBurnBossInfo::backMyData(Order& body) {
  guarded(MsgKey::MsgId_Burn_MyData, [&] {
    BurnBossPlayerMessage m;
    m.fromWorldId = body.readInt();
    m.damage = body.readInt();
    m.order = body.readInt();
    m.gainCoin = body.readInt();
    // Held in a local so that the last read is over before either setter runs; a body cut here
    // changes neither the cooling time nor the record.
    const int32_t seconds = body.readInt();
    model().setCoolingTimeCd(seconds);
    model().setPlayerMessage(m);
  });
}

void ProtocalBurnBossInfo::backDamageOrder(Order& body) {
  guarded(MsgKey::MsgId_Burn_DamageOrder, [&] {
    // The claimed count is checked against the bytes that remain: 220 bytes hold at most ten rows
    // of 22. Without this, a false count would size the vector below.
    const auto n = countOf(MsgKey::MsgId_Burn_DamageOrder, body.readInt(), body, kDamageRowBytes);
    // This tests whether there is a count, not whether it is zero. A refused count leaves the
    // former list standing, while an accepted zero replaces it with an empty one.
    if (!n) return;
    std::vector<BurnBossDamageRow> rows(*n);
    for (auto& r : rows) {
      r.seq = body.readInt();
      r.fromWorldId = body.readInt();
      r.actorId = body.readInt();
      r.damage = body.readInt();
      r.name = body.readUTF(TextLimits::NAME);
      r.gainCoin = body.readInt();
    }
    model().setDamageList(std::move(rows));
  });
}

void ProtocalBurnBossInfo::backCoinOrder(Order& body) {
  guarded(MsgKey::MsgId_Burn_CoinOrder, [&] {
    const auto n = countOf(MsgKey::MsgId_Burn_CoinOrder, body.readInt(), body, kCoinRowBytes);
    if (!n) return;
    std::vector<BurnBossCoinRow> rows(*n);
    for (auto& r : rows) {
      r.fromWorldId = body.readInt();
      r.actorId = body.readInt();
      r.damage = body.readInt();
      r.name = body.readUTF(TextLimits::NAME);
      r.gainCoin = body.readInt();
    }
    model().setCoinList(std::move(rows));
  });
}

void ProtocalBurnBossInfo::backGainList(Order& body) {
  guarded(MsgKey::MsgId_Burn_GainList, [&] {
    const auto n = countOf(MsgKey::MsgId_Burn_GainList, body.readInt(), body, kGainRowBytes);
    if (!n) return;
    std::vector<BurnBossGainRow> rows(*n);
    int32_t place = 0;
    for (auto& r : rows) {
      r.fromWorldId = body.readInt();
      r.actorId = body.readInt();
      r.name = body.readUTF(TextLimits::NAME);
      r.gainCoin = body.readInt();
      // The body carries no time for a gain row, so the field takes the row's position in the
      // message: 0 for the first, 1 for the second.
      r.time = place++;
    }
    model().setGainList(std::move(rows));
  });
}

void ProtocalBurnBossInfo::backPkBoss(Order& body) {
  guarded(MsgKey::MsgId_Burn_PkBoss, [&] {
    const int32_t result = body.readByte();
    // The read still matters: a body cut inside the text fails here, before the selection is
    // touched.
    body.readUTF();  // the server's text is not shown
    // Only result 1 resets the selected weapon to -1; after any other result the player's choice
    // stays.
    if (result == 1) model().selectWeapon(-1);
  });
}

void ProtocalBurnBossInfo::backBuy(Order& body) {
  guarded(MsgKey::MsgId_Burn_Buy, [&] {
    const int32_t result = body.readByte();
    body.readUTF();
    // Only this result gives the player a message; the others are read and pass silently, and the
    // model is not changed here.
    if (result == BUY_SHORT_OF_COINS) MessageCtrl::getInstance().showMessage(lan(684));
  });
}

}  // namespace game
