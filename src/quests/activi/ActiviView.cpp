/*
 * Builds the event screen and keeps it in step with ActiviModel. A season choice goes through
 * ActiviCtrl, which switches the model's season and comes back to rebuildTabs; a category choice
 * comes back to changeTab, which slides and fades the rank cells in. The slide is a tween and the
 * fade a timer, and both have to be stopped before the view goes.
 */
#include "quests/activi/ActiviView.h"

#include <algorithm>

#include "platform/tween/Juggler.h"
#include "quests/activi/ActiviCtrl.h"
#include "quests/activi/ActiviModel.h"
#include "quests/activi/ActiviRankView.h"
#include "quests/activi/ActiviTabView.h"
#include "shell/timer/TimerManager.h"
#include "tables/text/KeyWord.h"

namespace game {

namespace {

constexpr int32_t kOverText = 934, kPhaseText = 935;
constexpr int64_t kDayMs = 86400000, kHourMs = 3600000, kMinuteMs = 60000;

}  // namespace

ActiviView::ActiviView() = default;
ActiviView::~ActiviView() = default;

void ActiviView::configUI() {
  if (built_) return;
  built_ = true;
  initPanel4();
  setTopView(false);
  setReturnBtn(false);
  setCloseBtn(true);
  setViewBg("openActiviBg", 960, 640);
  time_ = std::make_shared<MyLabel>("", 820, 0xFFFFFF, "left", 30, 20);
  time_->setPosition(70, 122);
  addChild(time_);
  tally_ = std::make_shared<ActiviTallyView>([this](int32_t i) { chooseSeason(i); });
  tally_->setPosition(70, 158);
  addChild(tally_);
  tabs_ = std::make_shared<ActiviTabView>([](int32_t i) { ActiviCtrl::getInstance().changeViewTab(i); });
  tabs_->setPosition(70, 202);
  addChild(tabs_);
  ranks_ = std::make_shared<ActiviRankView>();
  ranks_->setPosition(RANK_X, RANK_Y);
  addChild(ranks_);
  setTime();
  // Comes last, since it ends in changeTab, which draws the rank cells created above.
  rebuildTabs();
  BaseModuleView::configUI();
}

void ActiviView::setTime() {
  if (!time_) return;
  auto& model = ActiviModel::getInstance();
  if (model.endTime <= 0) {
    ActiviCtrl::getInstance().removeOpenTimes();
    time_->setHtmltext(lan(kOverText));
    return;
  }
  if (model.activiState < 1 || model.activiState > 4) return;
  const int64_t ms = model.endTime;
  // Each phase has its own text, so phase 3 uses 937. The time is split into days, hours and
  // minutes: 90060000 ms gives 1, 1 and 1.
  time_->setHtmltext(
      lan(kPhaseText + model.activiState - 1, ms / kDayMs, ms % kDayMs / kHourMs, ms % kHourMs / kMinuteMs));
}

void ActiviView::rebuildTabs() {
  if (!tabs_) return;
  auto& model = ActiviModel::getInstance();
  tabs_->setLabels(model.tabList);
  // Reset before changeTab so that the old season's tab does not decide the direction; 0 <= 0
  // makes the cells enter from the left.
  model.InitId = 0;
  changeTab(0);
}

void ActiviView::chooseSeason(int32_t index) {
  auto& ctrl = ActiviCtrl::getInstance();
  ActiviModel::getInstance().tallyIndex = index;
  ctrl.setTallyState();
  // Season indexes 0, 1 and 2 become types 2, 3 and 4 of setNewData. activiState is left alone, so
  // the countdown still shows the running phase.
  ctrl.setNewTabList(index + 2);
  ctrl.changeViewTab(0);
}

void ActiviView::changeTab(int32_t tabid) {
  if (!tabs_ || !tabs_->bar()) return;
  auto& model = ActiviModel::getInstance();
  // Must be worked out before InitId is overwritten. Going from tab 1 to 3 gives false, and the
  // cells start at 70 + 140 = 210; going back they start at 70 - 130 = -60.
  model.downTopTab = tabid <= model.InitId;
  model.InitId = tabid;
  if (ranks_) {
    auto& juggler = platform::Juggler::main();
    juggler.removeTweens(ranks_.get());
    ranks_->setAlpha(0);
    ranks_->setX(model.downTopTab ? RANK_X - SLIDE_LEFT : RANK_X + SLIDE_RIGHT);
    auto slide = juggler.tween(ranks_, SLIDE_SECONDS, {{"x", RANK_X}});
    std::weak_ptr<ActiviRankView> cells = ranks_;
    slide->onComplete = [this, cells] {
      // The callback holds a plain pointer to the view, so the weak pointer is tested before any
      // member is touched.
      if (!cells.lock()) return;
      stopFade();
      // The fade adds 0.05 every 60 ms and would need 20 steps, or 1.2 s, but the slide lasts 0.5
      // s. Alpha is only near 0.4 by then, so the end of the slide completes it.
      ranks_->setAlpha(1);
    };
    TimerManager::getInstance().add(FADE_MS, TimerDriver::TimerFn::bind(this, &ActiviView::fadeStep));
    ranks_->draw();
  }
}

void ActiviView::fadeStep() {
  if (!ranks_) return;
  ranks_->setAlpha(std::min(1.0, ranks_->alpha() + FADE_STEP));
}

void ActiviView::stopFade() {
  TimerManager::getInstance().remove(TimerDriver::TimerFn::bind(this, &ActiviView::fadeStep));
}

bool ActiviView::fading() const {
  return TimerManager::getInstance().hasTimer(
      TimerDriver::TimerFn::bind(const_cast<ActiviView*>(this), &ActiviView::fadeStep));
}

// The timer and the tween both call back into this view, so they are removed before the base class
// takes it down.
void ActiviView::dispose() {
  if (isDisposed()) return;
  stopFade();
  if (ranks_) platform::Juggler::main().removeTweens(ranks_.get());
  BaseModuleView::dispose();
}

}  // namespace game
