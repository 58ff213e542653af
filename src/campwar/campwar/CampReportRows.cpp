/*
 * Keeps a deque of rows in step with a report list and issues keys for them. assign drops,
 * rewrites and appends rows, then advances the redraw number that items stamps on its keys and
 * find demands back.
 */
#include "campwar/campwar/CampReportRows.h"

#include "platform/core/Log.h"

namespace game {

namespace {
// Compares the shared pointers, not the players' values. The round is left out because assign sets
// it on every row anyway.
bool sameFight(const CampReport& a, const CampReport& b) { return a.winner == b.winner && a.loser == b.loser; }
}  // namespace

void CampReportRows::assign(const std::vector<CampReport>& reports, const std::vector<int32_t>* tags) {
  if (tags && tags->size() != reports.size()) {
    platform::log::warn("campwar: {} round tags for {} reports; their own tags shown", tags->size(), reports.size());
    tags = nullptr;
  }
  const size_t n = reports.size();
  // The rows before the first report still kept were dropped since the last redraw.
  auto first = rows_.begin();
  while (first != rows_.end() && (n == 0 || !sameFight(*first, reports[0]))) ++first;
  // Rows A, B, C against reports B, C, D lose A here, keep B and C, and gain D below. If no row
  // matches the first report, all are dropped and rebuilt.
  rows_.erase(rows_.begin(), first);
  // Surplus rows must go, or the loop below would index past the end of the reports.
  if (rows_.size() > n) rows_.resize(n);
  const auto tagOf = [&](size_t i) { return tags ? (*tags)[i] : reports[i].round; };
  size_t i = 0;
  for (auto& row : rows_) {
    if (!sameFight(row, reports[i])) row = reports[i];
    row.round = tagOf(i++);
  }
  for (; i < n; ++i) {
    rows_.push_back(reports[i]);
    rows_.back().round = tagOf(i);
  }
  ++redraw_;
}

std::vector<platform::DataItem> CampReportRows::items() const {
  std::vector<platform::DataItem> out;
  out.reserve(rows_.size());
  for (size_t i = 0; i < rows_.size(); ++i) out.emplace_back(Key{redraw_, static_cast<uint32_t>(i)});
  return out;
}

const CampReport* CampReportRows::find(const platform::DataItem& item) const {
  const Key* key = item.as<Key>();
  if (!key || key->redraw != redraw_ || key->index >= rows_.size()) return nullptr;
  return &rows_[key->index];
}

}  // namespace game
