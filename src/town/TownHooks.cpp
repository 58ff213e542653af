/*
 * Fills every hook but createAnimationPlacer with a default, so the town can call them before any
 * feature has put in its own. Some defaults are constants, some read the player record, the rank
 * table or the server information at the moment of the call, and the chat pair shares one small
 * state object.
 */
#include "town/TownHooks.h"

#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "session/protocal/ProtocalCommonInfo.h"
#include "session/records/PlayerCtrl.h"
#include "tables/info/RankHonourInfo.h"

namespace game {

namespace {
// The strip the town toggles, while no chat feature keeps one.
struct ChatStripState {
  bool collapsed = false;
};
}  // namespace

TownHooks& TownHooks::instance() { return platform::Singleton<TownHooks>::getInstance(); }

namespace {
// The comparison is strict: with a progress of 5, index 4 counts as passed and index 5 does not.
// Without a player record, or for a difficulty other than 1, 2 and 5, nothing is passed.
bool passedByProgress(int32_t difficulty, int32_t index) {
  if (!PlayerCtrl::exists()) return false;
  const auto& p = PlayerCtrl::getInstance().playerData;
  switch (difficulty) {
    case 1:
      return index < p.Player_Barrier;
    case 2:
      return index < p.Player_EliteBarrier;
    case 5:
      return index < static_cast<int64_t>(p.Player_HellBarrier);
    default:
      return false;
  }
}
}  // namespace

TownHooks::TownHooks() {
  isFailed = [] { return true; };
  isPassBarrier = passedByProgress;
  isPassFuben = passedByProgress;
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

  rankHonourNameByLvCamp = [](int32_t level, int32_t camp) {
    auto row = RankHonourInfo::getRecord(level);
    // The camp is checked here because the column choice below would take anything other than 1
    // for camp 2.
    if (!row || (camp != 1 && camp != 2)) return std::string();
    return row->getString(camp == 1 ? "Csv_RankName1" : "Csv_RankName2");
  };
  serverOpenDays = [] { return ProtocalCommonInfo::getInstance().serverOpenDays(); };

  mailFinsh = [] { return 0; };
  chatInitData = [] { platform::log::info("recent chat asked for (no chat feature)"); };
  // Kept in a singleton and not in the lambda, so this reader and the setter below see the same
  // flag.
  chatCollapseSmall = [] { return platform::Singleton<ChatStripState>::getInstance().collapsed; };
  setChatCollapseSmall = [](bool v) {
    platform::Singleton<ChatStripState>::getInstance().collapsed = v;
    platform::log::info("chat strip {} (no chat feature)", v ? "collapsed" : "expanded");
  };
}

}  // namespace game
