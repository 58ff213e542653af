/*
 * Keeps the stamina timer in step with the gain held in PlayerBuffModel. Message 601 fills the
 * model, refreshes the tip and rearms the timer; a tick notes its time, rearms the timer and sends
 * the request through ProtocalEntityInfo.
 */
#include "session/protocal/ProtocalBuffInfo.h"

#include <algorithm>

#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "session/net/MsgKey.h"
#include "session/protocal/PlayerBuffCtrl.h"
#include "session/protocal/PlayerBuffModel.h"
#include "session/protocal/ProtocalEntityInfo.h"
#include "shell/timer/TimerManager.h"

namespace game {

namespace {
TimerDriver::TimerFn tick(ProtocalBuffInfo* self) {
  return TimerDriver::TimerFn::bind(self, &ProtocalBuffInfo::addHpValue);
}
}  // namespace

ProtocalBuffInfo& ProtocalBuffInfo::getInstance() { return platform::Singleton<ProtocalBuffInfo>::getInstance(); }

ProtocalBuffInfo::~ProtocalBuffInfo() {
  // The tick is bound to this object and must not stay scheduled after it; the scheduler itself
  // may already be gone at shutdown.
  if (platform::Singleton<TimerDriver>::exists()) TimerManager::getInstance().remove(tick(this));
}

void ProtocalBuffInfo::init(MsgMap& map) {
  map[MsgKey::MsgId_Prosperity_UpdateState] = [this](Order& o) { backUpdateState(o); };
}

double ProtocalBuffInfo::periodOf(int32_t gain) {
  if (gain <= 0) {
    platform::log::warn("stamina gain {} taken as {}", gain, BASE_GAIN);
    gain = BASE_GAIN;
  }
  // A gain of 200 gives 150000 ms; from 30000 upwards the result stays at 1000 ms.
  return std::max(PERIOD_BASE / gain, MIN_PERIOD_MS);
}

void ProtocalBuffInfo::openTimer(bool change) {
  auto& timers = TimerManager::getInstance();
  timers.remove(tick(this));
  double period = periodOf(PlayerBuffModel::getInstance().gain);
  int64_t delay = static_cast<int64_t>(period);
  // Gain going from 100 to 200, 100000 ms after the last tick, leaves 150000 - 100000 = 50000 ms.
  // The tick calls openTimer() without change, so the shortened delay counts once.
  if (change && lastTick_) {
    int64_t since = platform::App::instance().now() - *lastTick_;
    delay = static_cast<int64_t>(period - static_cast<double>(since));
  }
  timers.add(delay, tick(this), 0);
}

void ProtocalBuffInfo::addHpValue() {
  lastTick_ = platform::App::instance().now();
  openTimer();
  ProtocalEntityInfo::getInstance().refreshHpValue();
}

void ProtocalBuffInfo::backUpdateState(Order& body) {
  int32_t state = body.readByte();
  int32_t gain = body.readInt();
  auto& model = PlayerBuffModel::getInstance();
  // The model has to be written first: setBuff and openTimer both read it.
  model.state = state;
  model.gain = gain;
  PlayerBuffCtrl::getInstance().setBuff();
  openTimer(true);
}

}  // namespace game
