#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "tables/info/ConfigInfoBase.h"

namespace game {

// One quest or seven-day task as the server reports it, over its quest-table row (looked up once).
class AchieveInfo : public ConfigInfoBase {
 public:
  static constexpr int32_t AwardType_Item = 1;
  static constexpr int32_t AwardType_Card = 2;

  explicit AchieveInfo(int32_t questId);

  // The quest-table row of the id, or nullptr.
  static CsvRowPtr getRecord(int32_t questId);

  int32_t Achieve_QuestId = 0;
  int32_t Achieve_QuestState = 0;
  int32_t Achieve_CondNum = 0;
  std::vector<int32_t> Achieve_CondArray;
  int32_t Achieve_CondArrNum = 0;
  int32_t Achieve_DayCount = 0;
  int32_t Achieve_Sort = 0;

  // Progress values from a message: the list is replaced, the first also kept as the sort key.
  void setProgress(std::vector<int32_t> values);
  // The day-task sort key of the state: claimable 2, open 1, claimed 0.
  void setSortFromState();
  int32_t style() const;
  int32_t type() const;
  // The quest-table day of a seven-day task, 0 without a row.
  int32_t day() const;
};

using AchieveInfoPtr = std::shared_ptr<AchieveInfo>;

}  // namespace game
