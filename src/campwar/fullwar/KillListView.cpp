/*
 * Keeps a fixed row of cells in step with the model. WAR_UPDATE recounts the failures and redraws
 * all cells, while WAR_SELF refreshes only the used-up state, which depends on the own record and
 * KILL_MAX.
 */
#include "campwar/fullwar/KillListView.h"

#include <algorithm>

#include "campwar/fullwar/FullWarModel.h"
#include "shell/settings/CookiesManager.h"
#include "shell/settings/CookiesType.h"

namespace game {

namespace {
FullWarModel& model() { return FullWarModel::getInstance(); }
}  // namespace

KillListView::KillListView() {
  for (int i = 0; i < CELLS; ++i) {
    auto& c = cells_[static_cast<size_t>(i)];
    c = std::make_shared<KillItemView>(i);
    c->setX(i * (KillItemView::WIDTH + GAP));
    addChild(c);
  }
  listen(true);
  // A screen built again shows the model's last list; only a new list counts and touches the setting.
  draw();
}

void KillListView::listen(bool on) {
  // Makes repeated calls harmless, so listeners are neither added twice nor removed twice.
  if (on == listening_) return;
  listening_ = on;
  auto update = platform::Listener::bind(this, &KillListView::onUpdate);
  auto self = platform::Listener::bind(this, &KillListView::onSelf);
  if (on) {
    model().addEventListener(FullWarModel::WAR_UPDATE, update);
    model().addEventListener(FullWarModel::WAR_SELF, self);
  } else {
    model().removeEventListener(FullWarModel::WAR_UPDATE, update);
    model().removeEventListener(FullWarModel::WAR_SELF, self);
  }
}

void KillListView::onUpdate(platform::Event&) {
  auto& m = model();
  const auto& now = m.now_data();
  // Results 2, 0, 2, 0, 0 give 2. The nodes are dereferenced unchecked, so the list must hold no
  // null entry.
  m.now_faill_num =
      static_cast<int32_t>(std::count_if(now.begin(), now.end(), [](const WarNodePtr& n) { return n->result == 2; }));
  draw();
  if (m.now_faill_num == 0) CookiesManager::getInstance().setObject(CookiesType::KILL_FULLWARD, false);
}

void KillListView::draw() {
  const auto& now = model().now_data();
  // With three entries, cells 0 to 2 are filled and 3 and 4 get null, which hides them. Entries
  // past the fifth are not shown.
  for (size_t i = 0; i < cells_.size(); ++i) cells_[i]->setData(i < now.size() ? now[i] : nullptr);
  drawSpent();
}

void KillListView::onSelf(platform::Event&) { drawSpent(); }

void KillListView::drawSpent() {
  // Without an own record nothing counts as spent, and usedAttacks is not asked.
  const bool spent = model().selfData && model().usedAttacks() >= model().KILL_MAX;
  for (auto& c : cells_) c->setSpent(spent);
}

void KillListView::dispose() {
  if (isDisposed()) return;
  listen(false);
  platform::Sprite::dispose();
}

}  // namespace game
