/*
 * Joins a quest's reported state and progress with its table row, whose getters fall back to 0
 * when the id has no row.
 */
#include "quests/achieve/AchieveInfo.h"

#include "tables/csv/CsvManager.h"

namespace game {

AchieveInfo::AchieveInfo(int32_t questId) : Achieve_QuestId(questId) {
  _pCsvData = &_pCsvMgr->questCsv();
  pCsv = getRecord(questId);
}

CsvRowPtr AchieveInfo::getRecord(int32_t questId) { return CsvManager::Instance().questCsv().getRecord(questId); }

void AchieveInfo::setProgress(std::vector<int32_t> values) {
  // Size and first value are taken before the move below. An empty list leaves Achieve_CondArrNum
  // unchanged.
  Achieve_CondNum = static_cast<int32_t>(values.size());
  if (!values.empty()) Achieve_CondArrNum = values.front();
  Achieve_CondArray = std::move(values);
}

// State 1 gives 2, state 0 gives 1 and other states give 0.
void AchieveInfo::setSortFromState() { Achieve_Sort = Achieve_QuestState == 1 ? 2 : Achieve_QuestState == 0 ? 1 : 0; }

int32_t AchieveInfo::style() const { return pCsv ? pCsv->getInt32("Csv_Style") : 0; }
int32_t AchieveInfo::type() const { return pCsv ? pCsv->getInt32("Csv_Type") : 0; }
int32_t AchieveInfo::day() const { return pCsv ? pCsv->getInt32("Csv_PrevQuest") : 0; }

}  // namespace game
