/*
 * Wraps a tab bar so that its owner hears about a choice once, and only when it differs from the
 * last one. setLabels replaces the whole bar and goes back to entry 0 without calling the handler;
 * presses and choose both end in chosen.
 */
#include "quests/activi/ActiviTabView.h"

#include "platform/controls/ListCollection.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

ActiviTabView::ActiviTabView(Choice onChoice, double tabGap) : onChoice_(std::move(onChoice)), gap_(tabGap) {}

void ActiviTabView::setLabels(const std::vector<std::string>& labels) {
  if (bar_) {
    bar_->removeEventListener(platform::TabBar::CHANGE, platform::Listener::bind(this, &ActiviTabView::onChange));
    bar_->removeFromParent(true);
  }
  std::vector<platform::DataItem> items(labels.begin(), labels.end());
  // Set while the bar is being created, so that a change it reports during setup does not reach
  // the handler.
  filling_ = true;
  bar_ = ComponentsFactory::createTabBar(std::make_shared<platform::ListCollection>(std::move(items)),
                                         "openActiviTab_up", "openActiviTab_down", "", "openActiviTab_down",
                                         platform::Listener::bind(this, &ActiviTabView::onChange), gap_, 0);
  bar_->setDirection(platform::Direction::Horizontal);
  filling_ = false;
  chosen_ = 0;
  addChild(bar_);
}

// Setting the index may already report the change through onChange; the second call to chosen then
// finds the same index and does nothing.
void ActiviTabView::choose(int32_t index) {
  if (!bar_) return;
  bar_->setSelectedIndex(index);
  chosen(index);
}

// The bar reports its selection when it settles as well as on a press: only a new choice counts.
void ActiviTabView::onChange(platform::Event&) {
  if (filling_ || !bar_) return;
  chosen(bar_->selectedIndex());
}

void ActiviTabView::chosen(int32_t index) {
  if (index < 0 || index == chosen_) return;
  // Updated before the handler runs, so a repeated report during the handler is dropped.
  chosen_ = index;
  if (onChoice_) onChoice_(index);
}

void ActiviTabView::dispose() {
  if (isDisposed()) return;
  if (bar_)
    bar_->removeEventListener(platform::TabBar::CHANGE, platform::Listener::bind(this, &ActiviTabView::onChange));
  // The handler may capture its owner, as the season bar's does, so it is released here.
  onChoice_ = nullptr;
  platform::Sprite::dispose();
}

ActiviTallyView::ActiviTallyView(Choice onChoice) : ActiviTabView(std::move(onChoice), 6) {
  setLabels({"1赛季", "2赛季", "3赛季"});
}

}  // namespace game
