/*
 * Keeps the latest world boss values and tells the views about them. Most setters store their
 * value first and then raise an event that carries no data, so a listener reads the new value back
 * through the getters. setState() raises none: it acts through the session hooks, with an
 * invitation when the event opens and a delayed return to the main scene when it closes.
 */
#include "campwar/worldboss/WorldBossModel.h"

#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "session/SessionHooks.h"
#include "session/records/PlayerCtrl.h"
#include "shell/events/ParamEvent.h"
#include "shell/screens/CtrlRegistry.h"
#include "shell/screens/ScreenManager.h"
#include "shell/timer/TimerManager.h"
#include "tables/text/KeyWord.h"

namespace game {

WorldBossModel& WorldBossModel::getInstance() { return platform::Singleton<WorldBossModel>::getInstance(); }

WorldBossModel::~WorldBossModel() = default;

void WorldBossModel::raise(const char* type) {
  ParamEvent e(type);
  dispatchEvent(e);
}

void WorldBossModel::setState(int32_t value) {
  state_ = value;
  // The state is stored even when there is no player yet or the level is too low; such a player
  // gets neither the invitation nor the closing timer.
  if (!PlayerCtrl::exists() || PlayerCtrl::getInstance().playerData.Player_Level < ENTRY_LEVEL) return;
  auto& hooks = SessionHooks::instance();
  if (value == 1) {
    const std::string screen = hooks.activeScreenID ? hooks.activeScreenID() : std::string();
    // No invitation pops up over a running battle. It is not kept for later either: only another
    // setState(1) brings it up.
    if (screen == ScreenManager::SCREEN_BATTLE_BARRIER) return;
    AlertRequest a;
    a.text = lan(1166);
    a.okFunction = [] { CtrlRegistry::open("WorldBossEntranceCtrl"); };
    SessionHooks::fire(hooks.alertShow, a);
  } else if (value == 0) {
    // The last argument asks for a single run, and onCloseTimer() also removes the timer itself.
    TimerManager::getInstance().add(CLOSE_DELAY_MS, TimerDriver::TimerFn::bind(this, &WorldBossModel::onCloseTimer), 1);
  }
}

void WorldBossModel::onCloseTimer() {
  TimerManager::getInstance().remove(TimerDriver::TimerFn::bind(this, &WorldBossModel::onCloseTimer));
  // isEnter is read when the timer fires, not when the event closed, so a player who left during
  // the three seconds is not moved again.
  if (isEnter) SessionHooks::fire(SessionHooks::instance().gotoMainScene);
}

void WorldBossModel::setLefttime(int32_t ms) {
  lefttime_ = ms;
  raise(UPDATE_TIME);
}

void WorldBossModel::setReliveTime(int32_t ms) {
  reliveTime_ = ms;
  raise(UPDATE_RELIVE_TIME);
}

void WorldBossModel::setThisScenceArr(int32_t scene, int32_t bossId) {
  thisScenceArr_ = {scene, bossId};
  // sceneId has to change before the event, as listeners may read it instead of the pair.
  sceneId = scene;
  raise(UPDATE_SCENCE_MESSAGE);
}

void WorldBossModel::setBossMessage(std::vector<int32_t> v) {
  bossMessage_ = std::move(v);
  raise(UPDATE_BOSS_HP);
}

void WorldBossModel::setCampCount(std::vector<int32_t> v) {
  campCount_ = std::move(v);
  raise(UPDATE_CAMP_COUNT);
}

void WorldBossModel::setSelfInspireInfo(std::vector<int32_t> v) {
  selfInspireInfo_ = std::move(v);
  raise(UPDATE_SELF_INSPIREINFO);
}

void WorldBossModel::setLmcampInspireInfo(std::vector<WorldBossInspireRow> v) {
  lmcampInspireInfo_ = std::move(v);
  raise(UPDATE_CAMP_INSPIREINFO);
}

void WorldBossModel::setBlcampInspireInfo(std::vector<WorldBossInspireRow> v) {
  blcampInspireInfo_ = std::move(v);
  // Both camps' lists raise the same event, so a listener can't tell from it which one changed.
  raise(UPDATE_CAMP_INSPIREINFO);
}

void WorldBossModel::setHertCamp(std::vector<int32_t> v) {
  hertCamp_ = std::move(v);
  raise(UPDATE_CAMP_HERT);
}

void WorldBossModel::setHertList(std::optional<std::vector<WorldBossHertRow>> v) {
  hertList_ = std::move(v);
  raise(UPDATE_HERT_LIST);
}

void WorldBossModel::setSelfMessage(std::vector<int32_t> v) {
  selfMessage_ = std::move(v);
  raise(UPDATE_SELF_MESSAGE);
}

void WorldBossModel::setSelfCampBoss(std::vector<int32_t> v) {
  selfCampBoss_ = std::move(v);
  // Set before the event so that listeners already divide by the new full HP. A list shorter than
  // three entries gives 0, which the percent code takes as unknown.
  thisBossHp = selfCampBoss_.size() > 2 ? selfCampBoss_[2] : 0;
  raise(UPDATE_SELFCAMP_MESSAGE);
}

void WorldBossModel::setPlayerRank(std::vector<WorldBossRankRow> v) {
  playerRank_ = std::move(v);
  raise(UPDATE_RANK_MESSGAE);
}

// The row count decides what a message means. With keys 4 and 7 listed, a single row with key 7
// overwrites that entry in place, a single row with key 9 is appended, and two rows replace the
// whole list. No rows reset it to null, not to an empty list. The event is raised in all these
// cases.
void WorldBossModel::mergePlayerList(std::vector<WorldBossHeadRow> rows) {
  if (rows.empty()) {
    playerList_.reset();
  } else if (!playerList_ || rows.size() >= 2) {
    playerList_ = std::move(rows);
  } else {
    auto& list = *playerList_;
    bool found = false;
    for (auto& r : list)
      if (r.key == rows[0].key) {
        r = rows[0];
        found = true;
        break;
      }
    if (!found) list.push_back(std::move(rows[0]));
  }
  raise(UPDATE_PLAYER_LIST);
}

void WorldBossModel::setPkNoticeList(std::vector<WorldBossNoticeRow> v) {
  pkNoticeList_ = std::move(v);
  raise(UPDATE_PKNOTICE_LIST);
}

}  // namespace game
