/*
 * Builds the activity entries from the activity table once, then keeps them current from three
 * sources: states pushed through setActivityData, a weekly timetable, and the week gift's window.
 * setActivityData only stores a state and announces it; the time texts change when a listener
 * calls updataActivityData, which also reorders the shared vector in place. Join requests arrive
 * as JOIN_ACTIVITY events on the model itself and pass the level and checkLead tests before a view
 * opens.
 */
#include "quests/activity/ActivityModel.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "campaign/BarrierCtrl.h"
#include "campwar/campwar/CampWarCtrl.h"
#include "campwar/campwar/CampWarModel.h"
#include "platform/core/Log.h"
#include "quests/activi/ActiviCtrl.h"
#include "session/models/ModenManager.h"
#include "session/protocal/ProtocalCommonInfo.h"
#include "session/records/PlayerCtrl.h"
#include "shell/screens/CtrlRegistry.h"
#include "tables/csv/CsvManager.h"
#include "tables/text/KeyWord.h"
#include "tables/utils/Pub.h"
#include "town/TownHooks.h"
#include "uikit/notify/MessageCtrl.h"

namespace game {

namespace {

constexpr int32_t kDayText = 441, kHourText = 443, kMinuteText = 445, kLevelText = 1429;

// Days forward from one weekday to another, in the range 1 to 7: from 6 to 1 is 1 - 6 + 7 = 2, and
// the same day gives 7, a full week.
int32_t daysBetween(int32_t from, int32_t to) { return to > from ? to - from : to - from + 7; }

// Characters of a UTF-8 text.
size_t charCount(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// Reads only the leading digit, so "12" gives 1; an empty text or one that starts with anything
// else gives 0.
int32_t firstDigit(const std::string& s) { return !s.empty() && s[0] >= '0' && s[0] <= '9' ? s[0] - '0' : 0; }

}  // namespace

bool ActivityEntry::shown() const { return row && row->getInt32("Csv_isShow") == 1; }

ActivityModel& ActivityModel::getInstance() { return ModenManager::getInstance().initActivityModel(); }

ActivityModel::ActivityModel() {
  serverTime = [] { return Pub::getServerTime(); };
  localTime = [](std::time_t t) {
    std::tm local{};
    localtime_r(&t, &local);
    return local;
  };
  auto& table = CsvManager::Instance().activityCsv();
  uint32_t highest = 0;
  if (const auto* rows = table.csvList())
    for (uint32_t key : rows->keys()) highest = std::max(highest, key);
  // Walking the keys upwards from 1 fixes the starting order whatever order keys() has, and gaps
  // in the table are skipped.
  for (uint32_t key = 1; key <= highest; ++key) {
    auto row = table.getRecord(key);
    if (!row) continue;
    auto entry = std::make_shared<ActivityEntry>();
    entry->row = row;
    entry->id = row->getInt32("Csv_Id");
    // This entry has no timetable, so START set here keeps it running until setActivityData says
    // otherwise.
    if (entry->id == TYPE_THEIR_FRIENDS) entry->State = START;
    if (entry->id != TYPE_CAMP_WAR) activityData_.push_back(std::move(entry));
  }
  addEventListener(JOIN_ACTIVITY, platform::Listener::bind(this, &ActivityModel::onJoin));
}

// The event goes out even when no entry has this id. A state set for the week gift lasts only
// until the next refresh, which computes it anew.
void ActivityModel::setActivityData(int32_t activityId, int32_t state) {
  for (auto& e : activityData_)
    if (e->id == activityId) e->State = state;
  dispatchEventWith(UPDATA_STATE, false, activityId);
}

// The pointer refers to a static map and stays valid; null means that the activity has no weekly
// timetable. Starts must be listed by rising weekday, because timetableText takes the first one
// that fits.
const std::vector<ActivityModel::Start>* ActivityModel::timetable(int32_t id) {
  static const std::map<int32_t, std::vector<Start>> tables = {
      {TYPE_WORLD_BOSS, {{1, 0}, {5, 0}}},
      {TYPE_FIGHT_RESOURCE, {{2, 1}, {3, 0}, {4, 1}, {7, 0}}},
      {TYPE_BURN_BOSS, {{3, 1}, {6, 1}, {7, 1}}},
      {TYPE_KUAFU_CAMPWAR, {{2, 1}, {3, 0}, {4, 1}, {6, 0}, {7, 0}}},
  };
  auto it = tables.find(id);
  return it == tables.end() ? nullptr : &it->second;
}

std::string ActivityModel::timetableText(const std::vector<Start>& starts, int32_t w, int32_t h, int32_t m) {
  if (starts.empty()) return "";
  size_t target = 0;
  // With starts on days 1 and 5, day 3 picks day 5 and shows 2 days. Day 6 finds none, stays on
  // index 0 and wraps to day 1, also 2 days.
  auto later = std::find_if(starts.begin(), starts.end(), [w](const Start& s) { return s.first >= w; });
  if (later != starts.end()) target = static_cast<size_t>(later - starts.begin());
  const Start& t = starts[target];
  const Start& next = starts[(target + 1) % starts.size()];
  if (t.first != w) return std::to_string(daysBetween(w, t.first)) + lan(kDayText);
  const int32_t s = t.second == 0 ? 20 : 21;
  // Once today's start hour is reached the text counts to the following start; a timetable with a
  // single start would wrap onto itself and show 7 days.
  if (h >= s) return std::to_string(daysBetween(w, next.first)) + lan(kDayText);
  // In the last hour minutes are shown: 19:45 before a 20:00 start gives 15. Earlier, whole hours
  // are the difference of the hour numbers, so 10:45 gives 10.
  if (h == s - 1) return std::to_string(60 - m) + lan(kMinuteText);
  return std::to_string(s - h) + lan(kHourText);
}

ActivityModel::WeekGift ActivityModel::weekGift(int32_t d, int32_t c, double now) {
  const int32_t e = static_cast<int32_t>(std::trunc((now - c) / 86400.0));
  const bool merged = c > 0 && d - e >= 0 && d - e <= 2;
  WeekGift out;
  // Without a merge the window is open on days 8 and 9, 15 and 16, and so on every seven days.
  out.state = d >= 8 && (d - 8) % 7 <= 1 && !merged ? START : OVER;
  if (out.state == START) return out;
  // Day 5 gives 8 - 5 = 3, and day 10 gives 0 + 15 - 10 = 5, which leads to day 15. Days 8 and 9
  // get here only when merged, and then the 7 added below is the whole count.
  int32_t n = d < 8 ? 8 - d : d <= 9 ? 0 : (d - 8) / 7 * 7 + 15 - d;
  if (merged) n += 7;
  out.text = std::to_string(n) + lan(kDayText);
  return out;
}

// Longer texts come first, then smaller leading digits, which leaves empty texts at the end. The
// swaps below then carry those to the front, with TYPE_THEIR_FRIENDS ahead of them all.
void ActivityModel::order(std::vector<ActivityEntryPtr>& a) {
  std::stable_sort(a.begin(), a.end(), [](const ActivityEntryPtr& x, const ActivityEntryPtr& y) {
    const size_t lx = charCount(x->timeStr), ly = charCount(y->timeStr);
    return lx > ly || (lx == ly && firstDigit(x->timeStr) < firstDigit(y->timeStr));
  });
  const size_t n = a.size();
  for (size_t i = 0; i < n; ++i)
    for (size_t j = n - 1; j > i; --j) {
      if (a[j]->timeStr.empty()) std::swap(a[j], a[j - 1]);
      // When the swap above has just put this entry behind another empty text, this one puts it
      // back, so it keeps travelling to index 0 during the first pass.
      if (a[j]->id == TYPE_THEIR_FRIENDS) std::swap(a[j], a[j - 1]);
    }
}

// Changes states directly instead of through setActivityData, whose event would make a listening
// ActivityScreen rebuild and call this again. The returned reference is the model's own vector,
// reordered by each refresh.
const std::vector<ActivityEntryPtr>& ActivityModel::updataActivityData() {
  const double now = serverTime ? serverTime() : Pub::getServerTime();
  const std::tm local = localTime(static_cast<std::time_t>(std::floor(now)));
  // tm counts Sunday as 0, while the timetable counts it as 7.
  const int32_t weekday = local.tm_wday == 0 ? 7 : local.tm_wday;
  auto& town = TownHooks::instance();
  // Without the hook the count is 0, which keeps the week gift closed.
  const int32_t days = town.serverOpenDays ? town.serverOpenDays() : 0;
  const auto gift = weekGift(days, ProtocalCommonInfo::getInstance().combineTime, now);
  for (auto& e : activityData_) {
    if (e->id == TYPE_WEEK_GIFT) e->State = gift.state;
    // A running activity shows no time, and the empty text is also what moves it to the front in
    // order().
    if (e->State == START) {
      e->timeStr.clear();
    } else if (e->id == TYPE_WEEK_GIFT) {
      e->timeStr = gift.text;
    } else if (const auto* starts = timetable(e->id)) {
      e->timeStr = timetableText(*starts, weekday, local.tm_hour, local.tm_min);
    } else {
      e->timeStr.clear();
    }
  }
  order(activityData_);
  return activityData_;
}

void ActivityModel::onJoin(platform::Event& event) {
  if (const auto* id = event.dataAs<int32_t>()) join(*id);
}

void ActivityModel::join(int32_t id) {
  // The share entry skips both the level test and checkLead; the other ids must pass them in this
  // order, so a low level is reported first.
  if (id != TYPE_THEIR_FRIENDS) {
    if (PlayerCtrl::getInstance().playerData.Player_Level < JOIN_LEVEL) {
      MessageCtrl::getInstance().showMessage(lan(kLevelText, JOIN_LEVEL));
      return;
    }
    if (BarrierCtrl::getInstance().checkLead()) return;
  }
  switch (id) {
    case TYPE_WORLD_BOSS:
      CtrlRegistry::open("WorldBossEntranceCtrl");
      break;
    case TYPE_THEIR_FRIENDS:
      CtrlRegistry::open("ShareCtrl");
      break;
    case TYPE_BURN_BOSS:
      CtrlRegistry::open("BurnBossCtrl");
      break;
    case TYPE_KUAFU_CAMPWAR:
      CampWarModel::getInstance().campWarType = 1;
      CampWarCtrl::instance().toggleCampBattleView(true);
      break;
    case TYPE_WEEK_GIFT:
      CtrlRegistry::open("WeekGiftCtrl");
      break;
    case TYPE_YXKR:
      ActiviCtrl::getInstance().openView();
      break;
    default:
      platform::log::info("activity {}: its join leads nowhere", id);
      break;
  }
}

}  // namespace game
