#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "quests/lottery/GoldenEggModel.h"
#include "tables/csv/CsvRow.h"

namespace game {

// The capsule machines: the luckyEgg rows, level limits, the winners lists, the shared count and the last draw.
class TurnEggModel : public platform::EventDispatcher {
 public:
  static constexpr const char* UPDATE_LUCKLY_LIST = "update_luckly_list";
  static constexpr const char* UPDATE_PRIZE_LIST = "update_prize_list";
  static constexpr const char* UPDATE_SELF_LIST = "update_self_list";
  static constexpr const char* UPDATE_CURCOUNT = "update_curCount";
  static constexpr const char* UPDATE_BIGPRIZEARR = "update_bigPrizeArr";
  static constexpr const char* UPDATE_ITEMID = "update_itemId";
  static constexpr const char* UPDATE_ITEMID_MORE = "update_itemId_more";
  static constexpr const char* UPDATE_ISEND = "update_isend";
  static constexpr size_t MAX_LIST = 20;

  using Entries = std::vector<LuckEntry>;

  static TurnEggModel& getInstance();
  TurnEggModel();

  int32_t tabNum = 0;
  int32_t ID = 0;
  int32_t CAST = 0;
  std::array<int32_t, 5> limitArr{0, 30, 35, 40, 45};
  int32_t downNum = 0;

  const std::vector<CsvRowPtr>& rows() const { return rows_; }
  const Entries& luckList() const { return luckList_; }
  const Entries& prizeList() const { return prizeList_; }
  const std::optional<std::vector<int32_t>>& selfList() const { return selfList_; }
  int32_t curCount() const { return curCount_; }
  const std::vector<int32_t>& bigPrizeArr() const { return bigPrizeArr_; }
  const std::vector<std::string>& itemIdArr() const { return itemIdArr_; }
  bool isEnd() const { return isEnd_; }

  // List setters keep the last 20 received, the last received first.
  void setLuckList(Entries list);
  void setPrizeList(Entries list);
  void setSelfList(std::vector<int32_t> ids);
  void setCurCount(int32_t n);
  void setBigPrizeArr(std::vector<int32_t> ids);
  void setItemIdArr(const std::vector<int32_t>& ids);
  void setIsEnd(bool end);

  // The pool of a machine (1-based): its rows that are not grand prizes.
  std::vector<CsvRowPtr> getData(int32_t machine) const;
  // The grand prize of machine index + 1, or null.
  CsvRowPtr getPrizeInfo(int32_t index) const;
  // The row id before the "_" of an itemIdArr entry.
  static int32_t rowIdOf(const std::string& entry);

 private:
  template <class T>
  static std::vector<T> lastFirst(std::vector<T> v);

  std::vector<CsvRowPtr> rows_;
  Entries luckList_, prizeList_;
  std::optional<std::vector<int32_t>> selfList_;
  int32_t curCount_ = 0;
  std::vector<int32_t> bigPrizeArr_;
  std::vector<std::string> itemIdArr_;
  bool isEnd_ = false;
};

}  // namespace game
