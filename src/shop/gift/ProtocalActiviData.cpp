/*
 * Moves gift data between the server and the gift models. init ties message ids to handlers; each
 * handler here checks the body's size before it writes anything, then reads the fields in wire
 * order into its model. Most of them then call the screen's redraw hook and tell the town to
 * update its icons. The kind-3 stock message puts that redraw off by a short timer. The request
 * methods only pack a position or code and send it, and results come back through the handlers.
 */
#include "shop/gift/ProtocalActiviData.h"

#include <cmath>

#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "session/net/Connection.h"
#include "session/net/MsgKey.h"
#include "session/net/Order.h"
#include "shell/events/GameDispatcher.h"
#include "shop/ShopHooks.h"
#include "shop/gift/ColorfulModel.h"
#include "shop/gift/FirstPayModel.h"
#include "shop/gift/LimitationModel.h"
#include "shop/gift/WeekGiftModel.h"
#include "town/MainUICtrl.h"

namespace game {

namespace log = platform::log;
using K = MsgKey;

namespace {

// Returns false and logs when the body is shorter than need, so a handler can leave its model
// untouched. A longer body passes and its extra bytes stay unread.
bool whole(const char* what, int32_t id, Order& body, size_t need) {
  if (body.bytesAvailable() >= need) return true;
  log::warn("gifts: {} ({}) holds {} bytes of {}; dropped", what, id, body.bytesAvailable(), need);
  return false;
}

void send(int32_t id, const Order& body = Order()) { Connection::getInstance().sendOrder(id, body); }

// The value travels as one signed byte, so it has to lie between -128 and 127.
void sendByte(int32_t id, int value) {
  Order body;
  body.writeByte(static_cast<int8_t>(value));
  send(id, body);
}

}  // namespace

ProtocalActiviData& ProtocalActiviData::getInstance() { return platform::Singleton<ProtocalActiviData>::getInstance(); }

ProtocalActiviData::ProtocalActiviData() = default;

ProtocalActiviData::~ProtocalActiviData() {
  // The pending timeout calls back through this, so it must be cleared before the object goes.
  if (secondStatTimer_ && platform::App::exists()) platform::App::instance().timers().clear(secondStatTimer_);
}

// The handlers hold a raw this, so this object must outlive the use of the map. Some ids serve
// both directions: the claim for a kind-1 gift and the states that come in share
// MsgId_ServerStart_GiftLimitAccept.
void ProtocalActiviData::init(MsgMap& map) {
  map[K::MsgId_ServerStart_OpenTime] = [](Order& o) { ShopHooks::fire(ShopHooks::instance().getActiviTime, o); };
  map[K::MsgId_ServerStart_RankingInfo] = [](Order& o) { ShopHooks::fire(ShopHooks::instance().getActiviList, o); };
  map[K::MsgId_ColorfulGift_SynFirState] = [this](Order& o) { getFirstState(o); };
  map[K::MsgId_ColorfulGift_AllGiftState] = [this](Order& o) { getSevenState(o); };
  map[K::MsgId_ServerStart_GiftLimitAccept] = [this](Order& o) { getGiftLimitAccept(o); };
  map[K::MsgId_LimitGift_Stat] = [this](Order& o) { getJoinGiftLimitInfo(o); };
  map[K::MsgId_SecondGift_Stat] = [this](Order& o) { getFinitudeGiftLimitInfo(o); };
  map[K::MsgId_WeekGift_Stat] = [this](Order& o) { getWeekGiftState(o); };
  map[K::MsgId_WeekGift_Info] = [this](Order& o) { getWeekGift_Info(o); };
}

void ProtocalActiviData::iconState() { GameDispatcher::getInstance().dispatch(MainUICtrl::UPDATE_ICON_STATE); }

void ProtocalActiviData::getFirstState(Order& body) {
  if (!whole("first-recharge state", K::MsgId_ColorfulGift_SynFirState, body, FIRST_STATE_BYTES)) return;
  FirstPayModel::getInstance().firstState = body.readByte();
  fire(refreshFirstPay);
  iconState();
}

// Reads 37 bytes in a fixed order.
void ProtocalActiviData::getSevenState(Order& body) {
  if (!whole("colourful gift states", K::MsgId_ColorfulGift_AllGiftState, body, ALL_STATE_BYTES)) return;
  auto& m = ColorfulModel::getInstance();
  m.degreeState = body.readByte();
  // One byte per record: the list must keep the 18 entries ALL_STATE_BYTES counts, or the fields
  // after it would be read from the wrong place.
  for (auto& g : m.accumulatedGiftData) g.state = body.readByte();
  m.openGiftState = body.readByte();
  m.playerPay = body.readUnsignedInt();
  m.nowDegree = body.readByte();
  m.playerConsum = body.readUnsignedInt();
  const double now = body.readInt();
  // The deadlines count from here; stored before the clock starts so its first tick sees it.
  m.createOTime = body.readInt();
  m.setCurTime(now);
  fire(refreshColorful);
  m.dispatchEventWith(ColorfulModel::UPDATE_ITEM);
  GameDispatcher::getInstance().dispatch(MainUICtrl::UPDATE_COLORFUL_ICON_STATE);
}

void ProtocalActiviData::getGiftLimitAccept(Order& body) {
  if (!whole("limited gift states", K::MsgId_ServerStart_GiftLimitAccept, body, LIMIT_ACCEPT_BYTES)) return;
  auto& m = LimitationModel::getInstance();
  // Cleared first, so that the flag reflects this message alone: states 1, 2, 3 set it, states 1,
  // 1, 3 leave it false.
  m.canGet = false;
  for (auto& g : m.giftLocalData) {
    g.state = body.readByte();
    if (g.state == 2) m.canGet = true;
  }
  fire(refreshLimitation);
  m.endTime = body.readUnsignedInt();
  iconState();
}

void ProtocalActiviData::getJoinGiftLimitInfo(Order& body) {
  if (!whole("limited gift end", K::MsgId_LimitGift_Stat, body, LIMIT_STAT_BYTES)) return;
  LimitationModel::getInstance()._endTime = body.readUnsignedInt();
}

// Stores the stock of the three kind-3 gifts and their sum, then schedules the redraw. Each record
// takes 8 bytes, total first and remainder second.
void ProtocalActiviData::getFinitudeGiftLimitInfo(Order& body) {
  if (!whole("limited gift stock", K::MsgId_SecondGift_Stat, body, SECOND_STAT_BYTES)) return;
  auto& m = LimitationModel::getInstance();
  // The sum is rebuilt for each message: remainders 5, 0 and 2 give 7, whatever it was before.
  m.allSurplus = 0;
  for (auto& g : m.__giftLocalData) {
    // The read is still needed, as it moves the cursor on to the remainder.
    body.readUnsignedInt();  // the total stock is not kept
    g.surplus = body.readUnsignedInt();
    m.allSurplus += g.surplus;
  }
  auto& timers = platform::App::instance().timers();
  // A new message restarts the 500 ms wait, so two that arrive 200 ms apart cause one redraw, 700
  // ms after the first.
  if (secondStatTimer_) timers.clear(secondStatTimer_);
  secondStatTimer_ = timers.setTimeout([this] { afterSecondStat(); }, SECOND_STAT_DELAY_MS);
}

void ProtocalActiviData::afterSecondStat() {
  // The timeout has fired, so its id is dropped before the redraw; secondStatPending() is already
  // false for code called from here.
  secondStatTimer_ = 0;
  fire(refreshLimitation);
  iconState();
}

// Works like the kind-3 stock message, with four records, but redraws at once.
void ProtocalActiviData::getWeekGiftState(Order& body) {
  if (!whole("week gift stock", K::MsgId_WeekGift_Stat, body, WEEK_STAT_BYTES)) return;
  auto& m = WeekGiftModel::getInstance();
  m.allSurplus = 0;
  for (auto& g : m.giftLocalData) {
    body.readUnsignedInt();  // not used by the client
    g.surplus = body.readUnsignedInt();
    m.allSurplus += g.surplus;
  }
  fire(refreshWeekGift);
  iconState();
}

void ProtocalActiviData::getWeekGift_Info(Order& body) {
  if (!whole("week gift contents", K::MsgId_WeekGift_Info, body, WEEK_INFO_BYTES)) return;
  // Filled aside and moved in whole, so the model's list goes from empty or old straight to four
  // complete entries. No redraw is fired for it.
  std::vector<WeekGiftModel::Contents> list(WeekGiftModel::GIFTS);
  for (auto& c : list) {
    c.money = body.readInt();
    c.gold = body.readInt();
    c.stamina = body.readInt();
    c.exp = body.readInt();
    c.honour = body.readInt();
  }
  WeekGiftModel::getInstance().giftLocalObj = std::move(list);
}

void ProtocalActiviData::sendActiveCodeRequst(const std::string& code) {
  Order body;
  body.writeLength(code);
  send(K::MsgId_ActiveCode_Active, body);
}

void ProtocalActiviData::sendActiviRequst() { send(K::MsgId_ServerStart_RankingInfo); }
// Takes the position from 1, unlike the three one-byte claims below, which count from 0.
void ProtocalActiviData::obtainGiftLimit(int position) { sendByte(K::MsgId_ServerStart_GiftLimitAccept, position); }
void ProtocalActiviData::obtainJoinGiftLimit(int position) { sendByte(K::MsgId_LimitGift_Get, position); }
void ProtocalActiviData::obtainFinitudeGiftLimit(int position) { sendByte(K::MsgId_SecondGift_Get, position); }
void ProtocalActiviData::sendObtainWeekGiftRequst(int position) { sendByte(K::MsgId_WeekGift_Get, position); }
void ProtocalActiviData::sendObtainFirstGiftRequst() { send(K::MsgId_ColorfulGift_GainFir); }
// Asks with an empty body; a reply under the same id lands in getSevenState.
void ProtocalActiviData::sendGetSevenAndAccGiftRequst() { send(K::MsgId_ColorfulGift_AllGiftState); }

// Each argument is cut to one signed byte, and the order kind, index, broadcast is the order on
// the wire.
void ProtocalActiviData::sendGetAccGiftRequst(int kind, int index, int broadcast) {
  Order body;
  body.writeByte(static_cast<int8_t>(kind));
  body.writeByte(static_cast<int8_t>(index));
  body.writeByte(static_cast<int8_t>(broadcast));
  send(K::MsgId_ColorfulGift_GainGift, body);
}

// Returns nothing in spite of its name: it only sends the request.
void ProtocalActiviData::getPlayPay() { send(K::MsgId_ColorfulGift_UpdatePay); }

}  // namespace game
