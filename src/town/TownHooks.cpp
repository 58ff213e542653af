#include "town/TownHooks.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "session/protocal/ProtocalCommonInfo.h"
#include "session/records/PlayerCtrl.h"
#include "tables/utils/Pub.h"

namespace game {

namespace {
// The strip the town toggles, while no chat feature keeps one.
struct ChatStripState {
  bool collapsed = false;
};
}  // namespace

TownHooks& TownHooks::instance() { return platform::Singleton<TownHooks>::getInstance(); }

TownHooks::TownHooks() {
  firstPayIsGet = [] { return true; };
  firstPayCanGet = [] { return false; };
  weekShow = [] { return false; };
  weekGiftCanGet = [] { return false; };
  limitSurplus = [] { return 0; };
  numGiftCanGet = [] { return false; };
  limitEndTime = [] { return 0.0; };
  timeGiftCanGet = [] { return false; };
  colorfulCanGet = [] { return false; };

  achieveFinsh = [] { return 0; };
  ishappen = [] { return 0; };
  dayAchieveFinsh = [] { return 0; };
  blessTreesTimes = [] { return PlayerCtrl::getInstance().playerData.Player_GoldTreeTimes; };
  goldEggOpenLevel = [] { return 20; };
  godOpenLevel = [] { return 40; };
  starOpenLevel = [] { return 42; };

  rankHonourNameByLvCamp = [](int32_t, int32_t) { return std::string(); };
  serverOpenDays = [] {
    const int32_t opened = ProtocalCommonInfo::getInstance().openTime;
    if (opened <= 0) return 0;
    return static_cast<int32_t>(std::trunc((std::floor(Pub::getServerTime()) - opened) / 86400.0));
  };

  mailFinsh = [] { return 0; };
  chatInitData = [] { platform::log::info("recent chat asked for (no chat feature)"); };
  chatCollapseSmall = [] { return platform::Singleton<ChatStripState>::getInstance().collapsed; };
  setChatCollapseSmall = [](bool v) {
    platform::Singleton<ChatStripState>::getInstance().collapsed = v;
    platform::log::info("chat strip {} (no chat feature)", v ? "collapsed" : "expanded");
  };
}

}  // namespace game
