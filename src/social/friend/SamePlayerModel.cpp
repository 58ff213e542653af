/*
 * Keeps the chat screen's same-level panel up to date. A repeating timer drives refresh(), which
 * sends the list request through ProtocalFriendInfo while the chat view exists. setTotal() and
 * setData() count what was announced, and setData() also redraws the panel if it is open. Once a
 * cross-server world is seen, the timer is taken off and stopped_ stays set.
 */
#include "social/friend/SamePlayerModel.h"

#include "platform/core/Singleton.h"
#include "session/protocal/ProtocalLoginState.h"
#include "session/records/PlayerCtrl.h"
#include "shell/timer/TimerManager.h"
#include "social/chat/ChatCtrl.h"
#include "social/chat/ChatView.h"
#include "social/chat/SamePlayerView.h"
#include "social/friend/ProtocalFriendInfo.h"

namespace game {

SamePlayerModel& SamePlayerModel::getInstance() { return platform::Singleton<SamePlayerModel>::getInstance(); }
SamePlayerCtrl& SamePlayerCtrl::getInstance() { return platform::Singleton<SamePlayerCtrl>::getInstance(); }

// Only exact values match: quality 4 gets the default frame, not that of 3 or 5.
std::string SamePlayerModel::getClassNameByQuality(int32_t quality) {
  switch (quality) {
    case 2:
      return "avatar.bai";
    case 3:
      return "avatar.lv";
    case 5:
      return "avatar.lan";
    case 10:
      return "avatar.zi";
    case 15:
      return "avatar.cheng";
    default:
      return "Same.GodDi1";
  }
}

SamePlayerCtrl::SamePlayerCtrl() {
  TimerManager::getInstance().add(REFRESH_MS, TimerDriver::TimerFn::bind(this, &SamePlayerCtrl::refresh), 0);
}

SamePlayerCtrl::~SamePlayerCtrl() {
  // Asking for the manager during teardown could create it anew, so the driver's existence is
  // checked first.
  if (platform::Singleton<TimerDriver>::exists())
    TimerManager::getInstance().remove(TimerDriver::TimerFn::bind(this, &SamePlayerCtrl::refresh));
}

std::string SamePlayerCtrl::sectionOf(int32_t level) {
  struct Band {
    int32_t top;
    const char* text;
  };
  // Tops must ascend, as the first one not below the level wins: 26 passes 25 and stops at 50,
  // giving "26～50".
  static constexpr Band kBands[] = {{25, "1～25"}, {50, "26～50"}, {70, "51～70"}, {90, "71～90"}, {110, "91～110"}};
  for (const Band& b : kBands)
    if (level <= b.top) return b.text;
  // Past the last band the top band holds: the server sends the nearest players it has.
  return "111～120";
}

std::string SamePlayerCtrl::section() const {
  // Without a player record, level 1 stands in, so the first band is returned.
  return sectionOf(PlayerCtrl::exists() ? PlayerCtrl::getInstance().playerData.Player_Level : 1);
}

void SamePlayerCtrl::setTotal() { ++totals_; }

void SamePlayerCtrl::setData() {
  ++lists_;
  if (auto view = ChatCtrl::getInstance()._chatView())
    if (view->samePlayerView()) view->samePlayerView()->setSameItemData();
}

bool SamePlayerCtrl::refreshing() const {
  return TimerManager::getInstance().hasTimer(
      TimerDriver::TimerFn::bind(const_cast<SamePlayerCtrl*>(this), &SamePlayerCtrl::refresh));
}

void SamePlayerCtrl::refresh() {
  // A closed chat screen only skips this tick; the timer goes on.
  if (stopped_ || !ChatCtrl::getInstance()._chatView()) return;
  if (ProtocalLoginState::getInstance().fromWorldId() == 0) {
    ProtocalFriendInfo::getInstance().send_Same_Friend(1);
    return;
  }
  // In a cross-server world the list is not asked for again this run.
  stopped_ = true;
  TimerManager::getInstance().remove(TimerDriver::TimerFn::bind(this, &SamePlayerCtrl::refresh));
}

}  // namespace game
