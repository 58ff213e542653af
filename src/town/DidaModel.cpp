/*
 * Keeps the main screen's recent notices: setDidaDate filters and stamps a server notice,
 * memoryData files it and restarts the repeating timer that calls clear.
 */
#include "town/DidaModel.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Singleton.h"
#include "shell/timer/TimerManager.h"

namespace game {

namespace {
TimerDriver::TimerFn clearFn(DidaModel* self, void (DidaModel::*fn)()) { return TimerDriver::TimerFn::bind(self, fn); }
}  // namespace

DidaModel& DidaModel::getInstance() { return platform::Singleton<DidaModel>::getInstance(); }

DidaModel::~DidaModel() {
  if (timing_ && platform::Singleton<TimerDriver>::exists())
    TimerManager::getInstance().remove(clearFn(this, &DidaModel::clear));
}

void DidaModel::memoryData(const DidaInfo& info) {
  list_.push_back(info);
  // Stable, so of two notices stamped in the same second the one already in the list stays ahead
  // of the new one.
  std::stable_sort(list_.begin(), list_.end(),
                   [](const DidaInfo& a, const DidaInfo& b) { return a.didaCurrentTime > b.didaCurrentTime; });
  if (list_.size() > MAX_NOTICES) list_.resize(MAX_NOTICES);
  auto& timers = TimerManager::getInstance();
  // Removing the timer first restarts the countdown: a notice 10 minutes after another moves the
  // clearing to 40 minutes after the first.
  timers.remove(clearFn(this, &DidaModel::clear));
  timers.add(CLEAR_MS, clearFn(this, &DidaModel::clear), 0);
  timing_ = true;
}

void DidaModel::setDidaDate(int32_t type, int32_t state, const std::string& text) {
  if (state != 1 || (type != DIDA_NEW_Arena1 && type != DIDA_NEW_Arena2 && type != DIDA_NEW_Arena3)) return;
  DidaInfo info;
  info.setDate(type, text, std::floor(getTimer2() / 1000));
  memoryData(info);
}

void DidaModel::clear() { list_.clear(); }

}  // namespace game
