/*
 * Keeps the pushed quests and day tasks in two lists of shared records and tells listeners when
 * either changes. The quest list also carries a running count of claimable quests, which
 * replacing, adding, removing and changing state all adjust, so reading it needs no scan. Queries
 * build filtered, sorted copies and leave the held lists in server order. The tab flags are a
 * snapshot: they hold what the last isAchieveFinish() found.
 */
#include "quests/achieve/AchieveModel.h"

#include <algorithm>

#include "session/models/ModenManager.h"

namespace game {

AchieveModel& AchieveModel::getInstance() { return ModenManager::getInstance().initAchieveModel(); }

AchieveModel::List AchieveModel::getAchieveListByType(int32_t tab) const {
  List out;
  for (const auto& q : list_) {
    // A record without a table row has no style or type to sort it by, so it appears on no tab.
    if (!q->pCsv) continue;
    // Style 2 goes to tab 2 whatever its type; tabs 0 and 1 take style 1 with the type equal to
    // the tab number.
    const bool wanted = tab == 2 ? q->style() == 2 : (q->style() == 1 && q->type() == tab);
    if (wanted) out.push_back(q);
  }
  std::stable_sort(out.begin(), out.end(), [](const AchieveInfoPtr& a, const AchieveInfoPtr& b) {
    if (a->Achieve_QuestState != b->Achieve_QuestState) return a->Achieve_QuestState > b->Achieve_QuestState;
    if (a->Achieve_CondArrNum != b->Achieve_CondArrNum) return a->Achieve_CondArrNum > b->Achieve_CondArrNum;
    return a->Achieve_QuestId > b->Achieve_QuestId;
  });
  return out;
}

// Must run before tabFlag() is read, as later list changes do not touch the flags.
void AchieveModel::isAchieveFinish() {
  tabBool0 = tabBool1 = tabBool2 = false;
  for (const auto& q : list_) {
    if (!q->pCsv || q->Achieve_QuestState != ACHIEVE_FINISH) continue;
    if (q->style() == 2)
      tabBool2 = true;
    else if (q->style() == 1 && q->type() == 0)
      tabBool0 = true;
    else if (q->style() == 1 && q->type() == 1)
      tabBool1 = true;
  }
}

bool AchieveModel::tabFlag(int32_t tab) const { return tab == 0 ? tabBool0 : tab == 1 ? tabBool1 : tabBool2; }

AchieveModel::List AchieveModel::getOneDayAchieve(int32_t day) const {
  List out;
  for (const auto& q : dayList_)
    if (q->pCsv && q->day() == day) out.push_back(q);
  // Achieve_Sort must be current here; rows equal in both keys keep their list order.
  std::stable_sort(out.begin(), out.end(), [](const AchieveInfoPtr& a, const AchieveInfoPtr& b) {
    if (a->Achieve_Sort != b->Achieve_Sort) return a->Achieve_Sort > b->Achieve_Sort;
    return a->Achieve_CondArrNum > b->Achieve_CondArrNum;
  });
  return out;
}

void AchieveModel::raiseList() {
  const List* list = &list_;
  dispatchEventWith(UPDATE_LIST, false, list);
}

// Takes the old state out of the count and puts the new one in: 0 to 1 adds one, 1 to 2 removes
// one, 1 to 1 changes nothing. The quest must be in the quest list, or the count drifts.
void AchieveModel::setQuestState(AchieveInfo& quest, int32_t state) {
  finishedHeld_ -= finished(quest);
  quest.Achieve_QuestState = state;
  finishedHeld_ += finished(quest);
}

void AchieveModel::setAchieveList(List list) {
  list_ = std::move(list);
  finishedHeld_ = static_cast<int32_t>(
      std::count_if(list_.begin(), list_.end(), [](const AchieveInfoPtr& q) { return finished(*q); }));
  raiseList();
}

void AchieveModel::addAchieveItem(AchieveInfoPtr item) {
  // Counted before the move below empties the pointer.
  finishedHeld_ += finished(*item);
  list_.push_back(std::move(item));
  raiseList();
}

AchieveInfoPtr AchieveModel::getAchieveItemByQuestId(int32_t questId) const {
  for (const auto& q : list_)
    if (q->Achieve_QuestId == questId) return q;
  return nullptr;
}

// Changes no data: the caller has already altered the shared record.
void AchieveModel::updateAchieveItem(const AchieveInfoPtr& item) {
  dispatchEventWith(UPDATE_ITEM, false, item);
  raiseList();
}

bool AchieveModel::removeAchieveItem(int32_t questId) {
  auto it = std::find_if(list_.begin(), list_.end(),
                         [questId](const AchieveInfoPtr& q) { return q->Achieve_QuestId == questId; });
  if (it == list_.end()) return false;
  // Must precede the erase, which invalidates the iterator.
  finishedHeld_ -= finished(**it);
  list_.erase(it);
  raiseList();
  return true;
}

void AchieveModel::setdayAchieveList(List list) { dayList_ = std::move(list); }

void AchieveModel::adddayAchieveItem(AchieveInfoPtr item) {
  dayList_.push_back(std::move(item));
  raiseDayTask();
}

AchieveInfoPtr AchieveModel::getdayAchieveItemByQuestId(int32_t questId) const {
  for (const auto& q : dayList_)
    if (q->Achieve_QuestId == questId) return q;
  return nullptr;
}

void AchieveModel::updatedayAchieveItem(const AchieveInfoPtr& item) {
  dispatchEventWith(UPDATA_DAYTASK_ITEM, false, item);
  raiseDayTask();
}

bool AchieveModel::removedayAchieveItem(int32_t questId) {
  auto it = std::find_if(dayList_.begin(), dayList_.end(),
                         [questId](const AchieveInfoPtr& q) { return q->Achieve_QuestId == questId; });
  if (it == dayList_.end()) return false;
  dayList_.erase(it);
  raiseDayTask();
  return true;
}

void AchieveModel::raiseDayTask() {
  const List* list = &dayList_;
  dispatchEventWith(UPDATA_DAYTASK, false, list);
}

}  // namespace game
