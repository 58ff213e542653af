#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "quests/achieve/AchieveInfo.h"
#include "session/models/IModenDispose.h"

namespace game {

// The quests and the seven-day tasks of the run as the server pushes them, with the counts the town's badges
// show. The screens only read it; the handler class writes it.
class AchieveModel : public platform::EventDispatcher, public IModenDispose {
 public:
  static constexpr int32_t ACHIEVE_UN_FINISH = 0;
  static constexpr int32_t ACHIEVE_FINISH = 1;
  static constexpr int32_t ACHIEVE_HasFINISH = 2;

  // The list events carry the model's list itself, as a const List*: a flood of pushes copies nothing.
  static constexpr const char* UPDATE_LIST = "update_list";                   // the quest list
  static constexpr const char* UPDATE_ITEM = "update_item";                   // AchieveInfoPtr
  static constexpr const char* UPDATA_DAYTASK = " update_daytask";            // the day list
  static constexpr const char* UPDATA_DAYTASK_ITEM = " update_daytask_item";  // AchieveInfoPtr

  using List = std::vector<AchieveInfoPtr>;

  static AchieveModel& getInstance();

  // The first task id of each of the seven days.
  const std::array<int32_t, 7> datTaskArr{11001, 11002, 11003, 11004, 11005, 11006, 11007};

  bool tabBool0 = false, tabBool1 = false, tabBool2 = false;

  const List& achieveList() const { return list_; }
  const List& dayAchieveList() const { return dayList_; }

  // The quests of a tab, best first: 2 achievements, 0 main and 1 daily quests.
  List getAchieveListByType(int32_t tab) const;
  void isAchieveFinish();
  bool tabFlag(int32_t tab) const;
  int32_t getAchieveFinsh() const { return finsh_; }
  void setAchieveFinsh(int32_t count) { finsh_ = count; }
  int32_t getdayAchieveFinsh() const { return dayFinsh_; }
  void setdayAchieveFinsh(int32_t count) { dayFinsh_ = count; }
  int32_t getIshappen() const { return ishappen_; }
  void setIshappen(int32_t day) { ishappen_ = day; }
  // The day tasks of a day (1 to 7), claimable first, then open ones by progress, claimed last.
  List getOneDayAchieve(int32_t day) const;

  // The held quests in state 1 (with a table row), kept as the list and the states change.
  int32_t finishedHeld() const { return finishedHeld_; }
  // Sets a held quest's state, keeping finishedHeld.
  void setQuestState(AchieveInfo& quest, int32_t state);

  void setAchieveList(List list);
  void addAchieveItem(AchieveInfoPtr item);
  AchieveInfoPtr getAchieveItemByQuestId(int32_t questId) const;
  // Raises "update_item", then "update_list".
  void updateAchieveItem(const AchieveInfoPtr& item);
  bool removeAchieveItem(int32_t questId);

  // Replaces the day list; raises nothing (the handler decides).
  void setdayAchieveList(List list);
  void adddayAchieveItem(AchieveInfoPtr item);
  AchieveInfoPtr getdayAchieveItemByQuestId(int32_t questId) const;
  void updatedayAchieveItem(const AchieveInfoPtr& item);
  bool removedayAchieveItem(int32_t questId);
  void raiseDayTask();

  void dispose() override {}

 private:
  void raiseList();
  static bool finished(const AchieveInfo& q) { return q.pCsv && q.Achieve_QuestState == ACHIEVE_FINISH; }

  List list_;
  int32_t finishedHeld_ = 0;
  List dayList_;
  int32_t finsh_ = 0;
  int32_t dayFinsh_ = 0;
  int32_t ishappen_ = 0;
};

}  // namespace game
