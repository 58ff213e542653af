/*
 * Lays out up to three rank cells side by side, at x 0, 284 and 568, and redraws them together
 * from the model's current category.
 */
#include "quests/activi/ActiviRankView.h"

#include "quests/activi/ActiviModel.h"

namespace game {

ActiviRankView::ActiviRankView() {
  const int32_t n = ActiviModel::getInstance().rankItemNum;
  for (int32_t k = 0; k < n && k < 3; ++k) {
    auto cell = std::make_shared<RankViewItem>(k);
    cell->setX(k * (RankViewItem::WIDTH + GAP));
    addChild(cell);
    cells_.push_back(cell);
  }
}

void ActiviRankView::draw() {
  for (auto& c : cells_) c->draw();
}

}  // namespace game
