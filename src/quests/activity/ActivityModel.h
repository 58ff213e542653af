#pragma once
#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "session/models/IModenDispose.h"
#include "tables/csv/CsvRow.h"

namespace game {

// One listed activity: its table row, whether it runs now and the time to its next start.
struct ActivityEntry {
  CsvRowPtr row;
  int32_t id = 0;
  int32_t State = 0;
  std::string timeStr;
  bool shown() const;
};
using ActivityEntryPtr = std::shared_ptr<ActivityEntry>;

// The activity list: the activity table's rows with the server's running states, the weekly timetable's time
// texts, the week gift's window from the days since opening, and where each join button leads.
class ActivityModel : public platform::EventDispatcher, public IModenDispose {
 public:
  static constexpr const char* JOIN_ACTIVITY = "join_activity";
  static constexpr const char* UPDATA_STATE = "updata_state";

  static constexpr int32_t START = 1;
  static constexpr int32_t OVER = 0;
  static constexpr int32_t UNKNOW = -1;

  static constexpr int32_t TYPE_WORLD_BOSS = 1;
  static constexpr int32_t TYPE_CAMP_WAR = 2;
  static constexpr int32_t TYPE_THEIR_FRIENDS = 3;
  static constexpr int32_t TYPE_FIGHT_RESOURCE = 4;
  static constexpr int32_t TYPE_BURN_BOSS = 5;
  static constexpr int32_t TYPE_KUAFU_CAMPWAR = 6;
  static constexpr int32_t TYPE_WEEK_GIFT = 7;
  static constexpr int32_t TYPE_RES_BATTLEFIELD = 7;
  static constexpr int32_t TYPE_YXKR = 8;

  // The level below which every join but the share is refused.
  static constexpr int32_t JOIN_LEVEL = 15;

  // A weekly start: weekday Monday 1 to Sunday 7, code 0 for 20:00 and 1 for 21:00.
  using Start = std::pair<int32_t, int32_t>;

  static ActivityModel& getInstance();
  ActivityModel();

  // Where the refresh reads the clock; tests pin both.
  std::function<double()> serverTime;             // seconds since the epoch
  std::function<std::tm(std::time_t)> localTime;  // the device's time zone

  const std::vector<ActivityEntryPtr>& activityData() const { return activityData_; }
  void setActivityData(int32_t activityId, int32_t state);
  // Refreshes the week gift's state and every time text; the entries in display order.
  const std::vector<ActivityEntryPtr>& updataActivityData();

  static const std::vector<Start>* timetable(int32_t id);
  // The time text of a timetable at a weekday, hour and minute.
  static std::string timetableText(const std::vector<Start>& starts, int32_t weekday, int32_t hour, int32_t minute);
  // The week gift at d days since opening: whether its window is open, and its time text when not.
  struct WeekGift {
    int32_t state = 0;
    std::string text;
  };
  static WeekGift weekGift(int32_t days, int32_t combineTime, double now);
  // The two passes of the display order.
  static void order(std::vector<ActivityEntryPtr>& entries);

  void dispose() override {}

 private:
  void onJoin(platform::Event& event);
  void join(int32_t id);

  std::vector<ActivityEntryPtr> activityData_;
};

}  // namespace game
