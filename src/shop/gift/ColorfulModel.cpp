/*
 * Holds the gift state the tabs draw and estimates server time between server messages. setCurTime
 * anchors a one-second clock, and tick advances it and tells listeners through UPDATE_TIME until
 * the last deadline is reached. initData reloads the limits from the config table and derives each
 * gift's sort group from its state and that clock, so the groups are as current as the time set
 * before it.
 */
#include "shop/gift/ColorfulModel.h"

#include "platform/core/App.h"
#include "platform/core/Singleton.h"
#include "session/models/ModenManager.h"
#include "shell/timer/TimerManager.h"
#include "tables/csv/CsvManager.h"
#include "tables/text/KeyWord.h"

namespace game {

namespace {
constexpr int64_t kTickMs = 1000;
constexpr double kDay = 86400;

// Yields 0 while the tables are not loaded, so a caller that keeps the value must check for itself
// whether it was real.
int32_t config(const std::string& name) {
  auto& csv = CsvManager::Instance();
  return csv.isCsvInit() ? csv.configCsv().configValueByName(name) : 0;
}
}  // namespace

ColorfulModel& ColorfulModel::getInstance() { return ModenManager::getInstance().initColorfulModel(); }

ColorfulModel::ColorfulModel() {
  tabList = {lan(415), lan(416), lan(417), lan(418)};
  for (int i = 0; i < SPEND_GIFTS; ++i) accumulatedGiftData.push_back({1080 + i, i});
}

ColorfulModel::~ColorfulModel() {
  // stopClock goes through the timer singletons, which may already be gone when the model is
  // destroyed at shutdown.
  if (platform::Singleton<TimerDriver>::exists()) stopClock();
}

double ColorfulModel::localSeconds() {
  return std::floor(static_cast<double>(platform::App::instance().clock().appMs()) / 1000.0);
}

void ColorfulModel::stopClock() {
  TimerManager::getInstance().remove(TimerDriver::TimerFn::bind(this, &ColorfulModel::tick));
}

bool ColorfulModel::clockRunning() const {
  return TimerManager::getInstance().hasTimer(
      TimerDriver::TimerFn::bind(const_cast<ColorfulModel*>(this), &ColorfulModel::tick));
}

void ColorfulModel::setCurTime(double now) {
  stopClock();
  _serverCurTime = now;
  clockEnd_ = static_cast<double>(config("PickedGiftDeadline18")) * kDay;
  // Only the offset to the local clock is kept, so late ticks add no drift: now 1000000 at local
  // second 50 gives 999950, and a tick at local second 53 yields 1000003.
  base_ = now - localSeconds();
  TimerManager::getInstance().add(kTickMs, TimerDriver::TimerFn::bind(this, &ColorfulModel::tick), 0);
  dispatchEventWith(UPDATE_TIME, false, _serverCurTime);
}

void ColorfulModel::tick() {
  _serverCurTime = base_ + localSeconds();
  dispatchEventWith(UPDATE_TIME, false, _serverCurTime);
  // A NaN start never ends the clock early: the comparison is false until the first 643 sets it.
  if (_serverCurTime >= createOTime + clockEnd_) {
    dispatchEventWith(UPDATE_TIME, false, _serverCurTime);
    stopClock();
  }
}

void ColorfulModel::loadLimits() {
  for (auto& g : accumulatedGiftData) {
    if (g.loaded) continue;
    g.paynum = config("PickedGiftLv" + std::to_string(g.index + 1));
    g.time = config("PickedGiftDeadline" + std::to_string(g.index + 1));
    // Stays false while the tables are not loaded, so the zeros read until then are replaced by a
    // later call.
    g.loaded = CsvManager::Instance().isCsvInit();
  }
}

void ColorfulModel::initData() {
  for (auto& g : accumulatedGiftData) g.loaded = false;
  loadLimits();
  for (auto& g : accumulatedGiftData) {
    switch (g.state) {
      case 1:
        g.firstValue = 2;
        break;
      case 2:
        // A claimable gift leads the list in group 1, but past its deadline it joins the expired
        // ones (state 4) in group 3.
        g.firstValue = _serverCurTime >= g.time * kDay + createOTime ? 3 : 1;
        break;
      case 3:
        g.firstValue = 4;
        break;
      case 4:
        g.firstValue = 3;
        break;
      case 5:
        g.firstValue = 5;
        break;
      default:
        g.firstValue = 5;
        break;
    }
  }
}

}  // namespace game
