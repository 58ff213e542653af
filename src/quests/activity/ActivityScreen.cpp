/*
 * Shows the activities in a two-column list made from ActivityModel's refreshed entries. configUI
 * subscribes to state changes, builds the list and starts a single timer for one later rebuild;
 * each rebuild replaces the whole list control. dispose undoes the subscription and the timer,
 * since both hold a plain pointer to the screen.
 */
#include "quests/activity/ActivityScreen.h"

#include <vector>

#include "platform/controls/ListCollection.h"
#include "platform/core/App.h"
#include "quests/activi/ActiviModel.h"
#include "quests/activity/ActivityItemRender.h"
#include "quests/activity/ActivityModel.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

using platform::Listener;

namespace {

constexpr double kListX = 80, kListY = 120, kListH = 470;

}  // namespace

ActivityScreen::ActivityScreen() = default;
ActivityScreen::~ActivityScreen() = default;

void ActivityScreen::configUI() {
  if (built_) return;
  built_ = true;
  initPanel4();
  setTopView(true);
  setReturnBtn(true);
  setCloseBtn(false);
  ActivityModel::getInstance().addEventListener(ActivityModel::UPDATA_STATE,
                                                Listener::bind(this, &ActivityScreen::onState));
  listening_ = true;
  buildList();
  // The weak pointer expires with the screen and the flag turns false on dispose, so a late timer
  // call stops before it touches the list.
  std::weak_ptr<bool> alive = alive_;
  timeout_ = platform::App::instance().timers().setTimeout(
      [this, alive] {
        // Zero means that no timer is pending, which keeps dispose from clearing an id that has
        // already fired.
        timeout_ = 0;
        if (auto a = alive.lock(); a && *a && !isDisposed()) buildList();
      },
      REBUILD_MS);
  BaseModuleView::configUI();
}

void ActivityScreen::buildList() {
  ++builds_;
  const bool ranking = ActiviModel::getInstance().activiState != 0;
  std::vector<platform::DataItem> rows;
  // The refresh comes before the filter, so texts and order are current in each build. It sends no
  // event and therefore cannot lead back into onState.
  for (const auto& e : ActivityModel::getInstance().updataActivityData()) {
    if (!e->shown()) continue;
    // This entry is listed only while activiState is not 0, whatever its table row says.
    if (e->id == ActivityModel::TYPE_YXKR && !ranking) continue;
    rows.emplace_back(e);
  }
  if (list_) {
    list_->removeFromParent(true);
    list_.reset();
  }
  list_ = ComponentsFactory::createList(
      std::make_shared<platform::ListCollection>(std::move(rows)),
      [] { return std::make_shared<ActivityItemRender>(); }, 2, {}, false, false);
  list_->setScrollBarDisplayMode(platform::ScrollBarDisplayMode::None);
  list_->setPosition(kListX, kListY);
  list_->setSize(ActivityItemRender::WIDTH, kListH);
  addChild(list_);
  list_->validate();
}

// The changed id is ignored: one new state can alter the order of the whole list.
void ActivityScreen::onState(platform::Event&) { buildList(); }

void ActivityScreen::dispose() {
  if (isDisposed()) return;
  *alive_ = false;
  if (timeout_ != 0) platform::App::instance().timers().clear(timeout_);
  timeout_ = 0;
  if (listening_) {
    ActivityModel::getInstance().removeEventListener(ActivityModel::UPDATA_STATE,
                                                     Listener::bind(this, &ActivityScreen::onState));
    listening_ = false;
  }
  BaseModuleView::dispose();
}

}  // namespace game
