/*
 * Shows the quests of one tab as a list and rebuilds that list whenever the tab or the model
 * changes. Model events only request a redraw; a quest list update also marks the tab to be chosen
 * again, while a day task event does not. The redraw then either picks a tab and rebuilds, or just
 * rebuilds. Reading the tab or the list from outside first runs a redraw still waiting.
 */
#include "quests/achieve/AchieveView.h"

#include <vector>

#include "platform/controls/ListCollection.h"
#include "quests/achieve/AchieveItem.h"
#include "quests/achieve/AchieveModel.h"
#include "shell/resources/Assets.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

using platform::Listener;

namespace {

constexpr double kListX = 80, kListY = 130, kListW = AchieveItem::WIDTH, kListH = 460;

}  // namespace

AchieveView::AchieveView() = default;
AchieveView::~AchieveView() = default;

// Reads the model's flags, so isAchieveFinish() must have run. With tab 1 current and only 0 and 2
// flagged, it returns 0; with none flagged, it stays on 1.
int32_t AchieveView::chooseTab(const AchieveModel& model, int32_t current) {
  if (model.tabFlag(current)) return current;
  for (int32_t tab = 0; tab < 3; ++tab)
    if (tab != current && model.tabFlag(tab)) return tab;
  return current;
}

void AchieveView::configUI() {
  if (built_) return;
  built_ = true;
  initPanel4();
  setTopView(true);
  setReturnBtn(true);
  setCloseBtn(false);
  // The label order fixes the tab numbers, since the selected index is passed to the model as the
  // tab.
  std::vector<platform::DataItem> labels;
  for (const char* l : TAB_LABELS) labels.emplace_back(std::string(l));
  tabs_ = ComponentsFactory::createTabBar(std::make_shared<platform::ListCollection>(std::move(labels)),
                                          "cardListTab_up", "cardListTab_down", "", "cardListTab_down",
                                          Listener::bind(this, &AchieveView::onTabChange), 2, 0);
  tabs_->setDirection(platform::Direction::Vertical);
  tabs_->setPosition(800, 130);
  addChild(tabs_);
  auto& model = AchieveModel::getInstance();
  model.addEventListener(AchieveModel::UPDATE_LIST, Listener::bind(this, &AchieveView::onListUpdate));
  model.addEventListener(AchieveModel::UPDATA_DAYTASK, Listener::bind(this, &AchieveView::onDayTask));
  listening_ = true;
  // Needs the tab bar in place, because selectTab() does nothing without it.
  tabChoice();
  BaseModuleView::configUI();
}

int32_t AchieveView::currentTab() const {
  const auto& tabs = drawn().tabs_;
  return tabs ? tabs->selectedIndex() : 0;
}

void AchieveView::selectTab(int32_t tab) {
  if (tabs_) tabs_->setSelectedIndex(tab);
}

void AchieveView::tabChoice() {
  // Cleared before currentTab(), which flushes the redraw: a redraw run from there would otherwise
  // choose the tab again.
  choiceDue_ = false;
  auto& model = AchieveModel::getInstance();
  model.isAchieveFinish();
  const int32_t tab = chooseTab(model, currentTab());
  // Mutes onTabChange() while the index is set, so the list is built once, by the call below, even
  // when the tab stays the same.
  choosing_ = true;
  selectTab(tab);
  choosing_ = false;
  rebuildList();
}

void AchieveView::rebuildList() {
  if (list_) {
    list_->removeFromParent(true);
    list_.reset();
  }
  std::vector<platform::DataItem> rows;
  for (const auto& q : AchieveModel::getInstance().getAchieveListByType(currentTab())) rows.emplace_back(q);
  list_ = ComponentsFactory::createList(
      std::make_shared<platform::ListCollection>(std::move(rows)), [] { return std::make_shared<AchieveItem>(); }, 4,
      {}, false, false);
  list_->setScrollBarDisplayMode(platform::ScrollBarDisplayMode::None);
  list_->setPosition(kListX, kListY);
  list_->setSize(kListW, kListH);
  Assets::positionDisplay(list_.get(), "list_pos_info", "achievelist");
  addChild(list_);
  list_->validate();
}

void AchieveView::onTabChange(platform::Event&) {
  if (!choosing_) rebuildList();
}

void AchieveView::redraw() {
  if (choiceDue_)
    tabChoice();
  else
    rebuildList();
}

void AchieveView::onListUpdate(platform::Event&) {
  choiceDue_ = true;
  redraw_.request();
}

// Leaves choiceDue_ alone, so a tab choice already waiting for this frame is kept.
void AchieveView::onDayTask(platform::Event&) { redraw_.request(); }

void AchieveView::dispose() {
  if (isDisposed()) return;
  // Stays false if configUI() never ran, and then there is nothing to remove.
  if (listening_) {
    auto& model = AchieveModel::getInstance();
    model.removeEventListener(AchieveModel::UPDATE_LIST, Listener::bind(this, &AchieveView::onListUpdate));
    model.removeEventListener(AchieveModel::UPDATA_DAYTASK, Listener::bind(this, &AchieveView::onDayTask));
    listening_ = false;
  }
  // The pending call holds this view's pointer and must not fire after disposal.
  redraw_.cancel();
  BaseModuleView::dispose();
}

}  // namespace game
