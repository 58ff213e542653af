/*
 * Holds the capsule machines' table data and the state received from the server. The constructor
 * reads the tables, and later ProtocalLuckyEggInfo calls the setters, each of which stores its
 * value before sending the matching event, so a listener can read the getters at once. A draw goes
 * through setItemIdArr, which updates the own list as well as the result.
 */
#include "quests/capsule/TurnEggModel.h"

#include <algorithm>

#include "platform/core/Singleton.h"
#include "quests/capsule/LuckyEggInfo.h"
#include "tables/info/CoefInfo.h"

namespace game {

TurnEggModel& TurnEggModel::getInstance() { return platform::Singleton<TurnEggModel>::getInstance(); }

TurnEggModel::TurnEggModel() {
  const int64_t n = CsvManager::Instance().luckyEggCsv().getDataLength();
  // Row ids are expected to run on from 1001: three rows mean 1001 to 1003. An id without a row is
  // skipped.
  for (int64_t k = 1001; k <= 1000 + n; ++k)
    if (auto row = LuckyEggInfo::getRecord(static_cast<int32_t>(k))) rows_.push_back(std::move(row));
  if (!rows_.empty()) tabNum = static_cast<int32_t>(rows_.back()->getInt("Csv_machineId"));
  if (auto hammer = CoefInfo::getRecord("LuckyEggHammer")) {
    ID = static_cast<int32_t>(hammer->getInt("Csv_Param1"));
    CAST = static_cast<int32_t>(hammer->getInt("Csv_Param2"));
  }
  for (const auto& row : rows_) {
    const int64_t m = row->getInt("Csv_machineId");
    // Machine 2 fills index 1. The last row of a machine decides its limit, and a machine without
    // rows keeps the default.
    if (m >= 1 && m <= 5) limitArr[static_cast<size_t>(m - 1)] = static_cast<int32_t>(row->getInt("Csv_LevelLimit"));
  }
}

template <class T>
std::vector<T> TurnEggModel::lastFirst(std::vector<T> v) {
  std::reverse(v.begin(), v.end());
  if (v.size() > MAX_LIST) v.resize(MAX_LIST);
  return v;
}

void TurnEggModel::setLuckList(Entries list) {
  luckList_ = lastFirst(std::move(list));
  dispatchEventWith(UPDATE_LUCKLY_LIST, false, luckList_);
}

void TurnEggModel::setPrizeList(Entries list) {
  prizeList_ = lastFirst(std::move(list));
  dispatchEventWith(UPDATE_PRIZE_LIST, false, prizeList_);
}

void TurnEggModel::setSelfList(std::vector<int32_t> ids) {
  // Even an empty list gives the optional a value, which separates "received, none won" from "not
  // yet received".
  selfList_ = lastFirst(std::move(ids));
  dispatchEventWith(UPDATE_SELF_LIST, false, *selfList_);
}

void TurnEggModel::setCurCount(int32_t n) {
  curCount_ = n;
  dispatchEventWith(UPDATE_CURCOUNT, false, n);
}

void TurnEggModel::setBigPrizeArr(std::vector<int32_t> ids) {
  bigPrizeArr_ = std::move(ids);
  dispatchEventWith(UPDATE_BIGPRIZEARR, false, bigPrizeArr_);
}

void TurnEggModel::setItemIdArr(const std::vector<int32_t>& ids) {
  itemIdArr_.clear();
  for (size_t i = 0; i < ids.size(); ++i) {
    // The index keeps equal prizes apart: two of row 1003 become "1003_0" and "1003_1".
    itemIdArr_.push_back(std::to_string(ids[i]) + "_" + std::to_string(i));
    if (!selfList_) selfList_.emplace();
    // Dropping the oldest at 20 entries makes room, so the insert never takes the list past
    // MAX_LIST.
    if (selfList_->size() > MAX_LIST - 1) selfList_->pop_back();
    selfList_->insert(selfList_->begin(), ids[i]);
    dispatchEventWith(UPDATE_SELF_LIST, false, *selfList_);
  }
  // Exactly one id takes the single-prize event; every other count, zero included, takes the
  // other.
  dispatchEventWith(ids.size() == 1 ? UPDATE_ITEMID : UPDATE_ITEMID_MORE, false, itemIdArr_);
}

void TurnEggModel::setIsEnd(bool end) {
  isEnd_ = end;
  dispatchEventWith(UPDATE_ISEND, false, end);
}

std::vector<CsvRowPtr> TurnEggModel::getData(int32_t machine) const {
  std::vector<CsvRowPtr> out;
  for (const auto& row : rows_)
    if (row->getInt("Csv_machineId") == machine && row->getInt("Csv_IsBigPrize") == 0) out.push_back(row);
  return out;
}

CsvRowPtr TurnEggModel::getPrizeInfo(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= bigPrizeArr_.size()) return nullptr;
  return LuckyEggInfo::getRecord(bigPrizeArr_[static_cast<size_t>(index)]);
}

// Without a "_" the whole text is parsed. Text that is no number, or is out of range, gives 0, an
// id below the first row id of 1001.
int32_t TurnEggModel::rowIdOf(const std::string& entry) {
  try {
    return std::stoi(entry.substr(0, entry.find('_')));
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace game
