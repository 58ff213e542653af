/*
 * Shows the records of a sweep and keeps the running totals that it hands to the tower model. Each
 * updateList call sorts and shows the records it is given, recomputes gold and experience from all
 * of them, and adds goods and boxes only for records it has not met before.
 */
#include "campaign/tower/RecordListView.h"

#include <algorithm>

#include "battle/BattleRewardPacker.h"
#include "campaign/tower/RecordItem.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

// Gold must stay at index 0 and experience at index 1: updateList writes them by index and reset
// keeps just the first two entries.
std::vector<TowerTotalReward> RecordListView::fresh() {
  TowerTotalReward gold{"金币", 0, -1, 1};
  TowerTotalReward exp{"经验", 0, -2, 2};
  return {gold, exp};
}

RecordListView::RecordListView(TowerModel& model) : model_(model) {
  list_ = ComponentsFactory::createList(
      std::make_shared<platform::ListCollection>(), [] { return std::make_shared<RecordItem>(); }, 10, {}, false);
  list_->setSize(WIDTH, HEIGHT);
  list_->setScrollBarDisplayMode(platform::ScrollBarDisplayMode::None);
  addChild(list_);
  totals_ = fresh();
  model_.setTotalReward(totals_);
}

void RecordListView::merge(std::vector<TowerTotalReward>& totals, int32_t type, int32_t itemId, int64_t num) {
  for (auto& t : totals)
    if (t.type == type && t.itemId == itemId) {
      t.num += num;
      return;
    }
  TowerTotalReward t;
  t.type = type;
  t.itemId = itemId;
  t.num = num;
  totals.push_back(t);
}

void RecordListView::updateList(std::vector<std::shared_ptr<BattleRewardPacker>>& records) {
  // The copy keeps the order of arrival, because the sort below rearranges the caller's vector and
  // new goods are to join the totals as they arrived.
  std::vector<std::shared_ptr<BattleRewardPacker>> arrival = records;
  // Null records compare as last, and two nulls as equal, which keeps the ordering valid for the
  // sort.
  std::stable_sort(records.begin(), records.end(),
                   [](const auto& a, const auto& b) { return a && b ? a->recordId > b->recordId : bool(a); });
  std::vector<platform::DataItem> items;
  for (const auto& r : records)
    if (r) items.emplace_back(r);
  list_->setDataProvider(std::make_shared<platform::ListCollection>(std::move(items)));
  int64_t gold = 0;
  double exp = 0;
  for (const auto& r : records)
    if (r) {
      gold += r->goldnum;
      exp += r->getexp;
    }
  // Assigned, not added, so repeated calls with the same records do not count them twice.
  // Experience is summed as a double and truncated once at the end.
  totals_[0].num = gold;
  totals_[1].num = static_cast<int64_t>(exp);
  for (const auto& r : arrival) {
    // Records are told apart by address, not by floor number.
    if (!r || counted_.count(r.get())) continue;
    counted_.insert(r.get());
    kept_.push_back(r);
    for (const auto& g : r->goodsList)
      if (g) merge(totals_, g->type, g->itemId, g->num);
    if (auto box = RecordItem::boxReward(*r, model_)) merge(totals_, box->type, box->itemId, box->num);
  }
  model_.setTotalReward(totals_);
}

void RecordListView::reset() {
  model_.sweepInfoList.clear();
  totals_.resize(2);
  counted_.clear();
  kept_.clear();
}

}  // namespace game
