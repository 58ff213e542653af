/*
 * Speaks the battle part of the server protocol. The senders write their fields in a fixed order
 * and hand the body to the connection; the handlers, entered in the dispatch map by init, read a
 * body and pass the result to the router, the reward controller, the model or a hook. A refused
 * fight may start a timer that sends the last request again.
 */
#include "battle/ProtocalBattleReport.h"

#include "battle/BattleHooks.h"
#include "battle/BattleRewardCtrl.h"
#include "battle/BattleSceneCtrl.h"
#include "battle/BattleSceneModel.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "session/models/ModenManager.h"
#include "session/net/Connection.h"
#include "session/net/MsgKey.h"
#include "session/net/TextLimits.h"
#include "shell/timer/TimerManager.h"

namespace game {

namespace {
BattleSceneModel& model() { return ModenManager::getInstance().initBattleSceneModel(); }
}  // namespace

ProtocalBattleReport& ProtocalBattleReport::getInstance() {
  return platform::Singleton<ProtocalBattleReport>::getInstance();
}

ProtocalBattleReport::ProtocalBattleReport()
    : PendingProtocal("ProtocalBattleReport", {MsgKey::MsgId_Battle_SweepFailed, MsgKey::MsgId_Battle_UpdateSweepInfo,
                                               MsgKey::MsgId_Battle_ShareBattleReport}) {}

void ProtocalBattleReport::init(MsgMap& map) {
  // Turns a member function into a map entry. The entry holds a plain pointer to this object, so
  // the map must not be used after the object is gone.
  auto bind = [this](void (ProtocalBattleReport::*handler)(Order&)) {
    return [this, handler](Order& o) { (this->*handler)(o); };
  };
  map[MsgKey::MsgId_Battle_BattleReport] = bind(&ProtocalBattleReport::backBattleRepor);
  map[MsgKey::MsgId_Battle_BarrierInfo] = bind(&ProtocalBattleReport::barrierInfo);
  map[MsgKey::MsgId_Battle_UpdateLootInfo] = bind(&ProtocalBattleReport::backReward);
  map[MsgKey::MsgId_Battle_BattleFailed] = bind(&ProtocalBattleReport::backBattleFailed);
  map[MsgKey::MsgId_Barrier_GainPerfectBox] = bind(&ProtocalBattleReport::backGainPerfectBox);
  map[MsgKey::MsgId_Formation_ReliveResponse] = bind(&ProtocalBattleReport::reliveResponse);
  // The ids given to the constructor are not bound above; they go through the base class.
  initPending(map, ids());
}

// --- senders --------------------------------------------------------------------------------------------------

void ProtocalBattleReport::sendBattleBarrier(int32_t barrierId, int32_t num) {
  // The order and width of the writes are the message format, here and in the other senders: a
  // changed type or order shifts all that follows.
  Order body;
  body.writeInt(barrierId);
  body.writeInt(num);
  Connection::getInstance().sendOrder(MsgKey::MsgId_Battle_BattleBarrier, body);
}

void ProtocalBattleReport::sendBattleComplete() {
  Connection::getInstance().sendMsg2(MsgKey::MsgId_Battle_BattleFinished);
}

void ProtocalBattleReport::pvpBattleComplete() {
  // Same message id as sendBattleComplete, but sent as an empty body through sendOrder.
  Connection::getInstance().sendOrder(MsgKey::MsgId_Battle_BattleFinished, Order());
}

void ProtocalBattleReport::towerBattleComplete() {
  Connection::getInstance().sendOrder(MsgKey::MsgId_Battle_BattleTowerFinished, Order());
}

void ProtocalBattleReport::sendGetBox(int32_t barrierId) {
  Order body;
  body.writeInt(barrierId);
  Connection::getInstance().sendOrder(MsgKey::MsgId_Barrier_GainPerfectBox, body);
}

void ProtocalBattleReport::sendCardRelive(int32_t type, int32_t cardId, int32_t pos) {
  Order body;
  body.writeByte(type);
  body.writeInt(cardId);
  body.writeByte(pos);
  Connection::getInstance().sendOrder(MsgKey::MsgId_Formation_Relive, body);
}

// --- handlers -------------------------------------------------------------------------------------------------

void ProtocalBattleReport::backBattleRepor(Order& body) {
  // The router may queue the report beyond this call, so it gets an order of its own. The bytes do
  // not carry the message id, which is copied separately.
  Order copy(body.bytes());
  copy.MsgId = body.MsgId;
  BattleSceneCtrl::getInstance().backReportFromServer(std::move(copy));
}

void ProtocalBattleReport::barrierInfo(Order& body) {
  const int32_t kind = body.readByte();
  const std::string digits = body.readUTF(TextLimits::ADDRESS);
  std::vector<std::string> list;
  list.reserve(digits.size());
  // Each character becomes an entry of its own: "312" gives "3", "1", "2". The split is by byte,
  // which fits digits.
  for (char c : digits) list.emplace_back(1, c);
  BattleHooks::fire(BattleHooks::instance().setEnterNumList, kind, std::move(list));
}

void ProtocalBattleReport::backReward(Order& body) {
  auto packer = std::make_shared<BattleRewardPacker>();
  // A body cut short drops the new packer, and the reward controller keeps what it had.
  if (!packer->ReadData(body, true)) return;
  BattleRewardCtrl::getInstance().setRewardPacker(std::move(packer));
}

void ProtocalBattleReport::backBattleFailed(Order& body) {
  // Done for every code, since any refusal ends the running request.
  model().removeRequestReportState();
  // An earlier retry is dropped first, so two never run side by side and a refusal with another
  // code leaves none.
  TimerManager::getInstance().remove(TimerDriver::TimerFn::bind(this, &ProtocalBattleReport::retry));
  const int32_t code = body.readInt();
  // Only code -3 is followed by a remaining time; other bodies are not read further.
  if (code != -3) return;
  const int32_t remaining = body.readInt();
  // Widened before adding, so a remaining time near the int32_t limit cannot overflow.
  BattleHooks::fire(BattleHooks::instance().cooldown, static_cast<int64_t>(remaining) + COOLDOWN_EXTRA_MS);
  TimerManager::getInstance().add(RETRY_MS, TimerDriver::TimerFn::bind(this, &ProtocalBattleReport::retry), 1);
}

// Finds the timer by the id of the bound method, so it must bind the same object and method as
// backBattleFailed. The const_cast is there for bind alone; nothing is changed.
bool ProtocalBattleReport::retryPending() const {
  return TimerManager::getInstance().hasTimer(
      TimerDriver::TimerFn::bind(const_cast<ProtocalBattleReport*>(this), &ProtocalBattleReport::retry).id());
}

void ProtocalBattleReport::retry() {
  // Removed before the request, so a timer set by a new refusal is not the one taken away.
  TimerManager::getInstance().remove(TimerDriver::TimerFn::bind(this, &ProtocalBattleReport::retry));
  // The refused request again, as it was asked (kind and parameter).
  BattleSceneCtrl::getInstance().repeatLastRequest();
}

void ProtocalBattleReport::backGainPerfectBox(Order& body) {
  // Any other answer leaves the box display as it is.
  if (body.readByte() == 1) BattleHooks::fire(BattleHooks::instance().selectBoxChange);
}

void ProtocalBattleReport::reliveResponse(Order& body) {
  // An empty body means there is no position to read, so no card is revived.
  if (body.bytesAvailable() == 0) return;
  // Only the position comes from the server; the event's hp is always 0 here.
  model().setCardRevive(body.readByte(), 0);
}

}  // namespace game
