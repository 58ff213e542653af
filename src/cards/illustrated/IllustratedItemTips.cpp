/*
 * Fills the step tip from one card row: two list columns are cut into (id, count) pairs, and the
 * outcome decides which heading and which goods cells appear. Needed items win over needed cards,
 * and with neither the heading stands alone. The heading label is made once and only changes its
 * text, while the cells are thrown away and rebuilt on every fill.
 */
#include "cards/illustrated/IllustratedItemTips.h"

#include <cmath>
#include <utility>

#include "platform/core/Log.h"
#include "session/records/Card.h"
#include "tables/text/KeyWord.h"

namespace game {

namespace {

// (id, count) pairs of a cut list column; an entry that is no number, or a last id without its count, is left
// out with a log line.
using Pairs = std::vector<std::pair<int32_t, int32_t>>;

Pairs pairsOf(const CsvRow& row, const char* column) {
  Pairs out;
  std::vector<int32_t> numbers;
  for (const auto& entry : row.getList(column)) {
    if (entry.empty()) continue;
    const double v = csv::textToNumber(entry);
    if (!std::isfinite(v)) {
      platform::log::warn("card {}: '{}' in {} is no number", row.getInt32("Csv_Id"), entry, column);
      return {};
    }
    numbers.push_back(csv::toInt32(v));
  }
  if (numbers.size() % 2 != 0)
    platform::log::warn("card {}: {} holds an id without its count", row.getInt32("Csv_Id"), column);
  // Stepping by two with i + 1 in bounds drops a trailing id: 5 numbers give 2 pairs and the fifth
  // is ignored.
  for (size_t i = 0; i + 1 < numbers.size(); i += 2) out.emplace_back(numbers[i], numbers[i + 1]);
  return out;
}

}  // namespace

IllustratedItemTips::IllustratedItemTips() {
  heading_ = std::make_shared<MyLabel>("", 180, 0xFFFFFF, "left", 24, 16);
  heading_->setPosition(10, 5);
  addChild(heading_);
}

void IllustratedItemTips::setEvolveNeedTips(int32_t id) {
  // The old cells leave the display list before the vector lets go of them, so a second call does
  // not stack new cells on old ones.
  for (auto& c : cells_) c->removeFromParent(true);
  cells_.clear();
  auto row = Card::getRecord(id);
  // A missing row yields two empty lists and so ends in the last branch, like a card that needs
  // nothing.
  const Pairs items = row ? pairsOf(*row, "Csv_EvolveNeedItemList") : Pairs();
  const Pairs cards = row ? pairsOf(*row, "Csv_EvolveNeedCardList") : Pairs();
  if (!row) platform::log::warn("step tip of card {}: no card row", id);
  if (!items.empty()) {
    heading_->setText(lan(KeyWord::StrId_Illustrate_Str14));
    for (size_t i = 0; i < items.size() && i < static_cast<size_t>(MAX_ITEMS); ++i) {
      auto cell = std::make_shared<GoodsItem>(GoodsItem::SMALL_GRID);
      cell->setData(GoodsItem::IMG_GOODS, items[i].first, items[i].second);
      // Cells stand 100 apart from x = 15, so the fifth and last possible one sits at 415.
      cell->setPosition(15 + 100 * static_cast<double>(i), 30);
      addChild(cell);
      cells_.push_back(cell);
    }
  } else if (!cards.empty()) {
    heading_->setText(lan(KeyWord::StrId_Illustrate_Str13));
    auto cell = std::make_shared<GoodsItem>(GoodsItem::SMALL_GRID);
    cell->setData(GoodsItem::IMG_CARD, cards.front().first, cards.front().second);
    cell->setPosition(30, 47);
    addChild(cell);
    cells_.push_back(cell);
  } else {
    heading_->setText(lan(KeyWord::StrId_Illustrate_Str15));
  }
}

void IllustratedItemTips::dispose() {
  if (isDisposed()) return;
  cells_.clear();
  removeChildren(0, -1, true);
  platform::Sprite::dispose();
}

}  // namespace game
