/*
 * Splits one mixed ranking into two camp lists and shows them side by side. Rows reach show by two
 * ways, the model's stored attactWins at construction and the payload of each WAR_RANK_UPDATA
 * event, and both pass through fill, which also numbers them. Closing goes through close, which
 * runs onClosed last.
 */
#include "campwar/fullwar/WarriorRankView.h"

#include <vector>

#include "campwar/fullwar/FullWarModel.h"
#include "campwar/fullwar/FullWarPanel.h"
#include "campwar/fullwar/WarTribelItemRender.h"
#include "platform/controls/ListCollection.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

namespace {
FullWarModel& model() { return FullWarModel::getInstance(); }

// An empty ranking still gives a collection, so setting it empties the list on screen.
platform::ListCollectionPtr itemsOf(const RankList& rows) {
  std::vector<platform::DataItem> items(rows.begin(), rows.end());
  return std::make_shared<platform::ListCollection>(std::move(items));
}
}  // namespace

WarriorRankView::Camps WarriorRankView::fill(const RankList& rows) {
  Camps out;
  for (const auto& row : rows) {
    // A null row takes no place. Rows of alliance, tribe, alliance are numbered 1, 1, 2.
    if (!row) continue;
    RankList* list = row->camp == FullWarModel::ALLIANCE ? &out.alliance
                     : row->camp == FullWarModel::TRIBE  ? &out.tribe
                                                         : nullptr;
    if (!list || list->size() >= PER_CAMP) continue;
    list->push_back(row);
    // Read after the push, so places start at 1. The write goes to the shared record itself, so
    // other holders of that row see the new place too.
    row->campRank = static_cast<int32_t>(list->size());
  }
  return out;
}

WarriorRankView::WarriorRankView() {
  close_ = fullwarpanel::frame(*this, [this] { close(); });
  auto cell = [] { return std::make_shared<WarTribelItemRender>(); };
  tribe_ = fullwarpanel::list(*this, "部落勇士榜", fullwarpanel::LEFT_X, cell, GAP, WarTribelItemRender::WIDTH);
  alliance_ =
      fullwarpanel::list(*this, "联盟勇士榜", fullwarpanel::RIGHT_X + 40, cell, GAP, WarTribelItemRender::WIDTH);
  addChild(ComponentsFactory::createCommonInstanceImg("fullWar.flag", 420, 150));
  addChild(ComponentsFactory::createCommonInstanceImg("fullWar.title", 405, 70));
  addChild(ComponentsFactory::createCommonInstanceImg("fullWar.vs", 430, 320));
  model().addEventListener(FullWarModel::WAR_RANK_UPDATA, platform::Listener::bind(this, &WarriorRankView::onBoard));
  show(model().attactWins());
}

void WarriorRankView::onBoard(platform::Event& e) {
  // The pointer form of any_cast gives null for a payload of another type, so such an event is
  // ignored instead of throwing.
  if (const auto* rows = std::any_cast<RankList>(&e.data())) show(*rows);
}

void WarriorRankView::show(const RankList& rows) {
  const Camps camps = fill(rows);
  tribe_->setDataProvider(itemsOf(camps.tribe));
  alliance_->setDataProvider(itemsOf(camps.alliance));
}

void WarriorRankView::close() {
  // Copied before the panel closes, so the callback can still run if closing releases this view
  // and its members.
  auto after = onClosed;
  fullwarpanel::close(*this);
  if (after) after();
}

void WarriorRankView::dispose() {
  if (isDisposed()) return;
  model().removeEventListener(FullWarModel::WAR_RANK_UPDATA, platform::Listener::bind(this, &WarriorRankView::onBoard));
  platform::Sprite::dispose();
}

}  // namespace game
