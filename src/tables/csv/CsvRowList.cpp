/*
 * Gathers table rows as key and row pairs in any order, then finish() sorts them and drops
 * replaced duplicates. Closely numbered rows move to an array addressed by key minus the smallest
 * key, while scattered ones and text keys stay sorted for binary search. Lookups and key listings
 * rely on that order, so they come after finish().
 */
#include "tables/csv/CsvRowList.h"

#include <algorithm>

namespace game {

namespace {

// Sorts by key and keeps the last row of each key, as a later record replaces an earlier one.
template <class Pairs>
void sortKeepingLast(Pairs& pairs) {
  auto less = [](const auto& a, const auto& b) { return a.first < b.first; };
  // The sort must be stable: rows under one key have to keep their insertion order for the last
  // one to win below.
  if (!std::is_sorted(pairs.begin(), pairs.end(), less)) std::stable_sort(pairs.begin(), pairs.end(), less);
  size_t out = 0;
  for (size_t i = 0; i < pairs.size(); ++i) {
    if (out > 0 && pairs[out - 1].first == pairs[i].first) {
      // With keys 5, 5, 8 the second 5 overwrites the first and 8 moves down one place, leaving
      // two pairs.
      pairs[out - 1] = pairs[i];
    } else {
      pairs[out++] = pairs[i];
    }
  }
  pairs.resize(out);
}

}  // namespace

void CsvRowList::put(const CsvKey& key, CsvRow* row) {
  if (key.isIndex()) {
    putIndex(key.index(), row);
  } else {
    // The text pairs hold only views, so the key is first copied into storage the list owns; the
    // caller's key may then go away.
    putText(ownText(std::string(key.textKey())), row);
  }
}

void CsvRowList::finish() {
  sortKeepingLast(sorted_);
  sortKeepingLast(texts_);
  count_ = sorted_.size();
  // Widened before adding 1, so the key 4294967295 gives 4294967296 instead of wrapping to 0.
  length_ = sorted_.empty() ? 0 : int64_t(sorted_.back().first) + 1;
  // Most tables number their rows closely (often from 1000 or 10000 on): look those up by position.
  if (!sorted_.empty()) {
    const uint64_t span = uint64_t(sorted_.back().first) - sorted_.front().first + 1;
    // 100 rows from 1000 to 1099 span 100, within 4 * 100 + 64 = 464, and become positional. Keys
    // 1 and 100 also span 100, but two rows allow only 72, so they stay pairs.
    if (span <= 4 * count_ + 64) {
      dense_ = true;
      base_ = sorted_.front().first;
      byIndex_.assign(static_cast<size_t>(span), nullptr);
      for (const auto& [k, r] : sorted_) byIndex_[k - base_] = r;
      // Frees the pairs, from which count_ and length_ were taken above; another finish() would
      // count from an empty list.
      sorted_ = {};
    }
  }
}

CsvRow* CsvRowList::find(uint32_t key) const {
  if (dense_) return key >= base_ && key - base_ < byIndex_.size() ? byIndex_[key - base_] : nullptr;
  auto it =
      std::lower_bound(sorted_.begin(), sorted_.end(), key, [](const auto& e, uint32_t k) { return e.first < k; });
  return it == sorted_.end() || it->first != key ? nullptr : it->second;
}

CsvRow* CsvRowList::findText(std::string_view key) const {
  auto it = std::lower_bound(texts_.begin(), texts_.end(), key,
                             [](const auto& e, std::string_view k) { return e.first < k; });
  return it == texts_.end() || it->first != key ? nullptr : it->second;
}

CsvRowPtr CsvRowList::at(const CsvKey& key) const {
  CsvRow* row = key.isIndex() ? find(key.index()) : findText(key.textKey());
  // The returned pointer addresses the row but shares ownership of owner_, so holding one row
  // keeps the whole block of rows alive.
  return row ? CsvRowPtr(owner_, row) : nullptr;
}

std::vector<uint32_t> CsvRowList::keys() const {
  std::vector<uint32_t> out;
  out.reserve(count_);
  if (dense_) {
    for (size_t k = 0; k < byIndex_.size(); ++k)
      if (byIndex_[k]) out.push_back(base_ + static_cast<uint32_t>(k));
  } else {
    for (const auto& e : sorted_) out.push_back(e.first);
  }
  return out;
}

std::vector<std::string> CsvRowList::textKeys() const {
  std::vector<std::string> out;
  out.reserve(texts_.size());
  for (const auto& e : texts_) out.emplace_back(e.first);
  return out;
}

}  // namespace game
