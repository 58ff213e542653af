/*
 * Draws the fury bars, win bar, blessing icons and countdown at the top of the camp war screen.
 * Blessing and time events from CampWarModel arrive by subscription, while fury and wins are
 * redrawn only when a caller runs updata. A time event sets the seconds left and starts a
 * one-second timer if none runs; tick then counts down locally until zero. dispose must end both
 * the subscriptions and the timer, as both are bound to this object.
 */
#include "campwar/campwar/WardView.h"

#include <string>

#include "battle/figures/Buff.h"
#include "campwar/campwar/CampWarColours.h"
#include "campwar/campwar/CampWarModel.h"
#include "shell/timer/TimerManager.h"
#include "tables/text/KeyWord.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

namespace {

constexpr double BAR_W = 200;

CampWarModel& model() { return CampWarModel::getInstance(); }

std::string twoDigits(int32_t v) { return (v < 10 ? "0" : "") + std::to_string(v); }

std::string furyText(int32_t fury) { return std::to_string(fury) + "/" + std::to_string(CampWarModel::FURY_FULL); }

}  // namespace

CampWinBar::CampWinBar() {
  blue_ = ComponentsFactory::createGauge("blue_bar");
  red_ = ComponentsFactory::createGauge("red_bar");
  if (blue_) addChild(blue_);
  if (red_) addChild(red_);
}

void CampWinBar::updata(int32_t tribeWins, int32_t allianceWins) {
  // Without the red gauge there is nothing to fill.
  if (!red_) return;
  // Added in 64 bits, so two large win counts cannot overflow.
  const int64_t all = int64_t{tribeWins} + allianceWins;
  // 3 tribe wins against 1 give 0.75; the check on the sum also keeps the division away from zero.
  red_->setRatio(all <= 0 ? 0.5 : static_cast<double>(tribeWins) / static_cast<double>(all));
}

WardView::WardView() {
  tribeFury_ = ComponentsFactory::createGauge("luValue");
  allianceFury_ = ComponentsFactory::createGauge("luValue");
  if (tribeFury_) {
    tribeFury_->setPosition(0, 10);
    addChild(tribeFury_);
  }
  if (allianceFury_) {
    // Mirrored so that both bars fill toward the centre.
    allianceFury_->setScaleX(-1);
    // The negative scale draws the bar leftward from its x, so x is the outer right edge: 2 * 200
    // + 60 = 460.
    allianceFury_->setPosition(2 * BAR_W + 60, 10);
    addChild(allianceFury_);
  }
  addChild(ComponentsFactory::createCommonInstanceImg("lu", BAR_W, 0));
  tribeFuryText_ = std::make_shared<MyLabel>(furyText(0), BAR_W, 0xFFFFFF, "center", 24, 16);
  tribeFuryText_->setPosition(0, 34);
  allianceFuryText_ = std::make_shared<MyLabel>(furyText(0), BAR_W, 0xFFFFFF, "center", 24, 16);
  allianceFuryText_->setPosition(BAR_W + 60, 34);
  addChild(tribeFuryText_);
  addChild(allianceFuryText_);
  winBar_ = std::make_shared<CampWinBar>();
  winBar_->setPosition(30, 64);
  addChild(winBar_);
  countdown_ = std::make_shared<MyLabel>(lan(1347), 2 * BAR_W + 60, campwarcolours::RED, "center", 26, 18);
  countdown_->setPosition(0, 92);
  addChild(countdown_);
  listen(true);
  // onTime ignores its event, so this one only serves to read the model's remaining time and start
  // the countdown.
  platform::Event e(CampWarModel::STRTE_TIME);
  onTime(e);
}

WardView::~WardView() = default;

void WardView::listen(bool on) {
  // Repeated calls with the same value do nothing, so no listener is added twice.
  if (on == listening_) return;
  listening_ = on;
  auto& m = model();
  if (on) {
    m.addEventListener(CampWarModel::CAMP_BLESSING, platform::Listener::bind(this, &WardView::onBlessing));
    m.addEventListener(CampWarModel::STRTE_TIME, platform::Listener::bind(this, &WardView::onTime));
  } else {
    m.removeEventListener(CampWarModel::CAMP_BLESSING, platform::Listener::bind(this, &WardView::onBlessing));
    m.removeEventListener(CampWarModel::STRTE_TIME, platform::Listener::bind(this, &WardView::onTime));
  }
}

void WardView::updata() {
  const auto& m = model();
  tribeFuryText_->setText(furyText(m.loses_bl));
  allianceFuryText_->setText(furyText(m.loses_lm));
  // The ratio takes 100 as a full bar: 40 fills 0.4.
  if (tribeFury_) tribeFury_->setRatio(m.loses_bl / 100.0);
  if (allianceFury_) allianceFury_->setRatio(m.loses_lm / 100.0);
  winBar_->updata(m.win_bl, m.win_lm);
}

void WardView::onBlessing(platform::Event& e) {
  // The pointer form of any_cast gives null for another payload type instead of throwing, and such
  // an event is ignored.
  const auto* row = std::any_cast<CampBless>(&e.data());
  if (!row) return;
  const bool tribe = CampWarModel::isTribe(row->camp);
  // A reference to the camp's own slot, so the code below sets or clears the right member.
  auto& icon = tribe ? tribeBless_ : allianceBless_;
  if (row->blessTimes != 0) {
    // A repeated blessing keeps the icon already shown.
    if (icon) return;
    icon = std::make_shared<Buff>(tribe ? TRIBE_BLESS : ALLIANCE_BLESS);
    icon->setPosition(tribe ? BAR_W + 8 : BAR_W + 32, 40);
    addChild(icon);
  } else if (icon) {
    icon->removeFromParent();
    icon->dispose();
    icon.reset();
  }
}

void WardView::onTime(platform::Event&) {
  secondsLeft_ = model().getRetime();
  // A running timer is kept and simply goes on from the new value; a second one would count twice
  // as fast.
  if (!counting()) TimerManager::getInstance().add(TICK_MS, TimerDriver::TimerFn::bind(this, &WardView::tick), 0);
}

bool WardView::counting() const {
  // The cast only serves to build the same binding that add and remove use; nothing is changed
  // through it.
  return TimerManager::getInstance().hasTimer(TimerDriver::TimerFn::bind(const_cast<WardView*>(this), &WardView::tick));
}

std::string WardView::clock(int32_t seconds) { return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60); }

void WardView::tick() {
  // Held at zero, so clock never gets a negative number. From 61 the next text reads "01:00".
  secondsLeft_ = secondsLeft_ > 0 ? secondsLeft_ - 1 : 0;
  countdown_->setText(lan(1347) + clock(secondsLeft_));
  // The timer ends itself at zero; the next time event starts it again.
  if (secondsLeft_ == 0) TimerManager::getInstance().remove(TimerDriver::TimerFn::bind(this, &WardView::tick));
}

void WardView::dispose() {
  if (isDisposed()) return;
  listen(false);
  TimerManager::getInstance().remove(TimerDriver::TimerFn::bind(this, &WardView::tick));
  platform::Sprite::dispose();
}

}  // namespace game
