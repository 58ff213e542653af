/*
 * Holds the camp war's members, best streaks, reports and both camps' wins and fury. A fight
 * enters through addReportList, which updates the own statistics in WarSelfInfo, the totals, the
 * members and the streak list before it raises BACK_REPORT, so listeners find them all in step.
 * Player records are shared pointers and are edited in place. setPlayerState and setTopcwList
 * raise no event, so their caller sees to the redraw. setStateType drives the opening and closing
 * dialogs.
 */
#include "campwar/campwar/CampWarModel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "campaign/BarrierCtrl.h"
#include "campwar/campwar/CampWarCtrl.h"
#include "campwar/campwar/WarSelfInfo.h"
#include "platform/core/App.h"
#include "platform/core/Singleton.h"
#include "session/records/PlayerCtrl.h"
#include "shell/screens/ScreenManager.h"
#include "tables/text/KeyWord.h"
#include "uikit/alert/Alert.h"

namespace game {

namespace {

void raise(CampWarModel& m, const char* type, std::any data = {}) {
  platform::Event e(type, false, std::move(data));
  m.dispatchEvent(e);
}

// Runs from 1 to 100 and starts again at 1, not 0: 99 gives 100, and 100 gives 1.
int32_t nextFury(int32_t fury) { return fury > 99 ? 1 : fury + 1; }

bool byStreak(const PlayerInfoPtr& a, const PlayerInfoPtr& b) { return a->cw > b->cw; }

// Totals grow from the server's rows; whatever a row claims, they stay within an int.
void addTo(int32_t& total, int32_t amount) {
  const int64_t sum = int64_t{total} + amount;
  total = static_cast<int32_t>(
      std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

CampWarModel& CampWarModel::getInstance() { return platform::Singleton<CampWarModel>::getInstance(); }

int32_t CampWarModel::selfActorId() {
  return static_cast<int32_t>(PlayerCtrl::getInstance().playerData.Player_ActorId);
}

void CampWarModel::clearData() {
  // Only the lists are emptied: wins, fury and the own statistics stay, and no event is raised.
  campList.clear();
  topcwList.clear();
  reportList.clear();
}

bool CampWarModel::hasPlayer(int32_t actorId) const {
  return std::any_of(campList.begin(), campList.end(), [&](const PlayerInfoPtr& p) { return p->actorId == actorId; });
}

void CampWarModel::removePlayer(int32_t actorId) {
  auto it =
      std::find_if(campList.begin(), campList.end(), [&](const PlayerInfoPtr& p) { return p->actorId == actorId; });
  // An unknown id removes nothing, yet the event below is still raised.
  if (it != campList.end()) campList.erase(it);
  raise(*this, CAMP_LIST_CHANGE);
}

void CampWarModel::addPlayers(const std::vector<PlayerInfoPtr>& rows) {
  // The check sees rows added earlier in this loop, so a duplicate within one batch is dropped
  // too. A member already listed keeps the old record.
  for (const auto& r : rows)
    if (r && !hasPlayer(r->actorId)) campList.push_back(r);
  raise(*this, CAMP_LIST_CHANGE);
}

std::vector<PlayerInfoPtr> CampWarModel::getCampList(int32_t camp) const {
  std::vector<PlayerInfoPtr> all = campList;
  // Sorts a copy, leaving campList in order of arrival. Streak goes before level: streak 3 at
  // level 40 stands above streak 2 at level 60, and full ties keep their arrival order.
  std::stable_sort(all.begin(), all.end(), [](const PlayerInfoPtr& a, const PlayerInfoPtr& b) {
    return a->cw != b->cw ? a->cw > b->cw : a->level > b->level;
  });
  const int32_t self = WarSelfInfo::Instance().actorId;
  const bool tribe = isTribe(camp);
  std::vector<PlayerInfoPtr> out;
  for (const auto& p : all) {
    if (isTribe(p->camp) != tribe) continue;
    // The own player heads the own camp's list whatever the streak.
    if (p->actorId == self)
      out.insert(out.begin(), p);
    else
      out.push_back(p);
  }
  return out;
}

void CampWarModel::setPlayerState(const PlayerInfo& info) {
  for (auto& p : campList)
    if (p->actorId == info.actorId) {
      p->state = info.state;
      return;
    }
}

void CampWarModel::sortTop() { std::stable_sort(topcwList.begin(), topcwList.end(), byStreak); }

void CampWarModel::setTopcwList(std::vector<PlayerInfoPtr> rows) {
  // An empty update leaves the present list standing.
  if (rows.empty()) return;
  // The camp comes from the member list; a player not found there keeps the camp the row brought.
  for (auto& r : rows)
    for (const auto& p : campList)
      if (p->actorId == r->actorId) {
        r->camp = p->camp;
        break;
      }
  topcwList = std::move(rows);
  sortTop();
}

// Type 0 keeps every fight, the other type only those the own player took part in. b is null when
// there was no opponent. addReportList does not ask this itself, so the choice lies with its
// caller.
bool CampWarModel::keeps(const PlayerInfo& a, const PlayerInfo* b) const {
  if (campWarType == 0) return true;
  const int32_t self = selfActorId();
  return a.actorId == self || (b && b->actorId == self);
}

void CampWarModel::addReportList(const PlayerInfoPtr& winner, const PlayerInfoPtr& loser, int32_t roundTag) {
  // With this check every stored report has a winner, which getmyReportlist relies on when it
  // reads the winner without a test.
  if (!winner) return;
  reportList.push_back({winner, loser, roundTag});
  auto& self = WarSelfInfo::Instance();
  // Without a loser only gold is credited, and only if the winner is the own player; wins,
  // streaks, fury and member states stay as they are.
  if (!loser) {
    if (winner->actorId == self.actorId) addTo(self.gold, winner->gold);
    raise(*this, BACK_REPORT);
    return;
  }
  if (winner->actorId == self.actorId) {
    // The streak is taken from the report, not counted up, and must be set before maxcw is
    // compared with it.
    self.cw = winner->cw;
    addTo(self.wins, 1);
    addTo(self.gold, winner->gold);
    addTo(self.honour, winner->honour);
    self.maxcw = std::max(self.maxcw, self.cw);
  }
  if (isTribe(winner->camp))
    addTo(win_bl, 1);
  else
    addTo(win_lm, 1);
  if (loser->actorId == self.actorId) {
    self.cw = 0;
    addTo(self.loses, 1);
    addTo(self.gold, loser->gold);
    addTo(self.honour, loser->honour);
    self.maxcw = std::max(self.maxcw, self.cw);
  }
  // A camp's fury grows by its own defeats, so it is the loser's camp that moves on.
  if (isTribe(loser->camp))
    loses_bl = nextFury(loses_bl);
  else
    loses_lm = nextFury(loses_lm);
  // The whole list is rewritten at each fight: the two fighters get state 1 and everyone else
  // returns to 0.
  for (auto& p : campList) {
    if (p->actorId == winner->actorId) {
      p->state = 1;
      p->cw = winner->cw;
    } else {
      p->state = p->actorId == loser->actorId ? 1 : 0;
    }
  }
  bool touched = false;
  for (auto& t : topcwList) {
    if (t->actorId == winner->actorId) {
      t->cw = winner->cw;
      touched = true;
    } else if (t->actorId == loser->actorId) {
      t->cw = loser->cw;
      touched = true;
    }
  }
  // Only players already in the streak list are updated, so the order can change only if one of
  // the two was found. New names arrive through setTopcwList.
  if (touched) sortTop();
  raise(*this, BACK_REPORT);
}

std::vector<CampReport> CampWarModel::getReportlist() const {
  std::vector<CampReport> out = reportList;
  const auto tags = reportTags();
  // The tags are written into the copy, so the stored reports keep the round they came with.
  for (size_t i = 0; i < out.size(); ++i) out[i].round = tags[i];
  return out;
}

std::vector<int32_t> CampWarModel::reportTags() const {
  std::vector<int32_t> out;
  out.reserve(reportList.size());
  // A tag survives only if it exceeds all before it: 1, 1, 2, 1, 3 becomes 1, 0, 2, 0, 3. Each
  // round is thus headed once, since a row with tag 0 shows no header.
  int32_t highest = 0;
  for (const auto& r : reportList) {
    const bool higher = r.round > highest;
    if (higher) highest = r.round;
    out.push_back(higher ? r.round : 0);
  }
  return out;
}

std::vector<CampReport> CampWarModel::getmyReportlist() const {
  const int32_t self = selfActorId();
  std::vector<CampReport> out;
  for (const auto& r : reportList)
    if (r.winner->actorId == self || (r.loser && r.loser->actorId == self)) out.push_back(r);
  // Own fights are numbered backwards from the current round: three of them in round 7 get 5, 6
  // and 7. Any that fall to 0 or below show no header.
  int32_t tag = round;
  for (auto it = out.rbegin(); it != out.rend(); ++it) it->round = tag--;
  return out;
}

void CampWarModel::setStartTime(uint32_t ms) {
  startTime_ = ms;
  raise(*this, STRTE_TIME);
}

// Derived from the elapsed milliseconds last stored, so it does not run down by itself; past the
// end it stays at 0.
int32_t CampWarModel::getRetime() const {
  // The fraction is cut after the subtraction: 1500 ms elapsed leave 1798 seconds.
  const double left = std::trunc(EVENT_SECONDS - startTime_ / 1000.0);
  return left < 0 ? 0 : static_cast<int32_t>(left);
}

void CampWarModel::setStateType(int32_t activity, int32_t pushed) {
  // State and type are stored before the level check, so a player below the limit misses only the
  // dialogs.
  state = pushed;
  campWarType = activity == 2 ? 0 : 1;
  if (PlayerCtrl::getInstance().playerData.Player_Level < MIN_LEVEL) return;
  // The end is announced only to a player who has the screen open, and after a delay. The callback
  // fetches the singleton again instead of capturing this.
  if (CampWarCtrl::instance().isPop && pushed == 0) {
    platform::App::instance().timers().setTimeout([] { CampWarModel::getInstance().endCampWar(); }, END_DELAY_MS);
    return;
  }
  if (pushed != 1) return;
  Alert::show(
      lan(campWarType == 1 ? 1353 : 1354), "提示", 0,
      [] {
        if (BarrierCtrl::getInstance().checkLead()) return;  // over the limit: its own dialog shows
        // The flag makes the controller send the entry, with the type as it stands when the player
        // confirms.
        CampWarCtrl::instance().toggleCampBattleView(true);
      },
      {}, std::string("确定"), std::string("取消"));
}

void CampWarModel::endCampWar() {
  Alert::show(
      lan(campWarType == 1 ? 1355 : 1356), "提示", 0, [] { ScreenManager::getInstance().gotoMainScene(); }, {},
      std::string("确定"), std::string("取消"));
}

void CampWarModel::setBless(const CampBless& row) {
  // The row's numbers replace the ones addReportList has counted here, so any drift between the
  // two ends with this message.
  if (isTribe(row.camp)) {
    loses_bl = row.anger;
    win_bl = row.winTimes;
  } else {
    loses_lm = row.anger;
    win_lm = row.winTimes;
  }
  raise(*this, CAMP_BLESSING, row);
}

}  // namespace game
