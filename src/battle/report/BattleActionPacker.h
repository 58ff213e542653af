#pragma once
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <set>
#include <utility>

#include "battle/report/BattleActionInfo.h"

namespace game {

class Order;

// The records of one action stream, held flat: one array of plain records. A record handed out by index is a
// pointer that shares the array, so it stays valid after the list (or its report) is gone; the list itself
// keeps no pointer per record.
class BattleActionList {
 public:
  using ActionPtr = std::shared_ptr<BattleActionInfo>;

  class const_iterator {
   public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = ActionPtr;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = ActionPtr;

    const_iterator() = default;
    const_iterator(const BattleActionList* list, size_t i) : list_(list), i_(i) {}
    ActionPtr operator*() const { return (*list_)[i_]; }
    const_iterator& operator++() {
      ++i_;
      return *this;
    }
    const_iterator operator++(int) {
      auto old = *this;
      ++i_;
      return old;
    }
    difference_type operator-(const const_iterator& o) const {
      return static_cast<difference_type>(i_) - static_cast<difference_type>(o.i_);
    }
    bool operator==(const const_iterator& o) const { return i_ == o.i_; }

   private:
    const BattleActionList* list_ = nullptr;
    size_t i_ = 0;
  };

  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  // A pointer to record i (which must exist) sharing the array.
  ActionPtr operator[](size_t i) const { return ActionPtr(records_, records_.get() + i); }
  // Record i itself, for walks that keep no pointer.
  const BattleActionInfo& record(size_t i) const { return records_[i]; }
  const BattleActionInfo* data() const { return records_.get(); }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size()}; }

  // Takes the first `count` records of `records`, all built; pointers handed out before keep their array.
  void assign(std::shared_ptr<BattleActionInfo[]> records, size_t count) {
    records_ = std::move(records);
    size_ = count;
  }
  // Room for `capacity` records, none built yet: a reader builds each in place, once.
  static std::shared_ptr<BattleActionInfo[]> allocate(size_t capacity);

 private:
  std::shared_ptr<BattleActionInfo[]> records_;
  size_t size_ = 0;
};

// A report's action stream: the records in order, the pointer the playback moves and the positions dead at
// the end of the fight.
class BattleActionPacker {
 public:
  using ActionPtr = BattleActionList::ActionPtr;

  BattleActionList actionPacker;
  std::set<int32_t> deathDic;
  int32_t curAction = -1;
  int32_t isLeft = 0;

  // Records until the body ends.
  void readData(Order& body);
  void clone(const BattleActionPacker& other);
  bool isDeath(int32_t pos) const { return deathDic.count(pos) != 0; }
};

}  // namespace game
