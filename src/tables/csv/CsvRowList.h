#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tables/csv/CsvKey.h"
#include "tables/csv/CsvRow.h"

namespace game {

// The rows of a table by key. Its length is one more than the largest whole-number key (0 without one);
// positions below it without a row read as absent. Rows come back undecoded: go through the table.
class CsvRowList {
 public:
  explicit CsvRowList(std::shared_ptr<void> owner = {}) : owner_(std::move(owner)) {}

  // A later row under the same key replaces the earlier one.
  void put(const CsvKey& key, CsvRow* row);
  void putIndex(uint32_t key, CsvRow* row) { sorted_.emplace_back(key, row); }
  // `key` must live as long as the list (a pool string of the owner's bytes, or ownText()).
  void putText(std::string_view key, CsvRow* row) { texts_.emplace_back(key, row); }
  std::string_view ownText(std::string text) {
    return *owned_.emplace_back(std::make_unique<std::string>(std::move(text)));
  }
  void reserve(size_t rows) { sorted_.reserve(rows); }
  // Call once all rows are in, before any lookup.
  void finish();

  CsvRowPtr at(const CsvKey& key) const;
  bool has(const CsvKey& key) const { return at(key) != nullptr; }
  int64_t length() const { return length_; }
  size_t size() const { return count_ + texts_.size(); }
  // Whole-number keys in ascending order, then text keys in text order.
  std::vector<uint32_t> keys() const;
  std::vector<std::string> textKeys() const;
  template <class F>
  void forEach(F&& fn) const {  // fn(const CsvRowPtr&) in key order, until it returns false
    if (dense_) {
      for (CsvRow* r : byIndex_)
        if (r && !fn(CsvRowPtr(owner_, r))) return;
    } else {
      for (const auto& [k, r] : sorted_)
        if (!fn(CsvRowPtr(owner_, r))) return;
    }
    for (const auto& [k, r] : texts_)
      if (!fn(CsvRowPtr(owner_, r))) return;
  }

 private:
  CsvRow* find(uint32_t key) const;
  CsvRow* findText(std::string_view key) const;

  std::shared_ptr<void> owner_;  // keeps the rows alive while any of them is held
  // Whole-number keys: a table by position when they are dense enough, else sorted pairs.
  bool dense_ = false;
  uint32_t base_ = 0;  // the smallest key, at the start of byIndex_
  std::vector<CsvRow*> byIndex_;
  std::vector<std::pair<uint32_t, CsvRow*>> sorted_;
  std::vector<std::pair<std::string_view, CsvRow*>> texts_;  // sorted by text once finished
  std::vector<std::unique_ptr<std::string>> owned_;          // stable texts of keys not in the pool
  size_t count_ = 0;
  int64_t length_ = 0;
};

}  // namespace game
