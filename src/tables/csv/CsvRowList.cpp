#include "tables/csv/CsvRowList.h"

#include <algorithm>

namespace game {

void CsvRowList::put(const CsvKey& key, CsvRow* row) {
  if (key.isIndex()) {
    sorted_.emplace_back(key.index(), row);
  } else {
    texts_[key.text()] = row;
  }
}

void CsvRowList::finish() {
  // Keep the last row of each key: stable sort, then keep the final entry of every run.
  if (!std::is_sorted(sorted_.begin(), sorted_.end(), [](const auto& a, const auto& b) { return a.first < b.first; }))
    std::stable_sort(sorted_.begin(), sorted_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  size_t out = 0;
  for (size_t i = 0; i < sorted_.size(); ++i) {
    if (out > 0 && sorted_[out - 1].first == sorted_[i].first) {
      sorted_[out - 1] = sorted_[i];
    } else {
      sorted_[out++] = sorted_[i];
    }
  }
  sorted_.resize(out);
  count_ = sorted_.size();
  length_ = sorted_.empty() ? 0 : int64_t(sorted_.back().first) + 1;
  // Most tables number their rows closely: look those up by position.
  if (!sorted_.empty() && static_cast<uint64_t>(length_) <= 4 * count_ + 64) {
    dense_ = true;
    byIndex_.assign(static_cast<size_t>(length_), nullptr);
    for (const auto& [k, r] : sorted_) byIndex_[k] = r;
    sorted_.clear();
    sorted_.shrink_to_fit();
  }
}

CsvRow* CsvRowList::find(uint32_t key) const {
  if (dense_) return key < byIndex_.size() ? byIndex_[key] : nullptr;
  auto it =
      std::lower_bound(sorted_.begin(), sorted_.end(), key, [](const auto& e, uint32_t k) { return e.first < k; });
  return it == sorted_.end() || it->first != key ? nullptr : it->second;
}

CsvRowPtr CsvRowList::at(const CsvKey& key) const {
  CsvRow* row = nullptr;
  if (key.isIndex()) {
    row = find(key.index());
  } else {
    auto it = texts_.find(key.text());
    if (it != texts_.end()) row = it->second;
  }
  return row ? CsvRowPtr(owner_, row) : nullptr;
}

std::vector<uint32_t> CsvRowList::keys() const {
  std::vector<uint32_t> out;
  out.reserve(count_);
  if (dense_) {
    for (size_t k = 0; k < byIndex_.size(); ++k)
      if (byIndex_[k]) out.push_back(static_cast<uint32_t>(k));
  } else {
    for (const auto& e : sorted_) out.push_back(e.first);
  }
  return out;
}

std::vector<std::string> CsvRowList::textKeys() const {
  std::vector<std::string> out;
  for (const auto& e : texts_) out.push_back(e.first);
  return out;
}

}  // namespace game
