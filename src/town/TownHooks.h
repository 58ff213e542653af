#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/display/DisplayObject.h"

namespace game {

class MainUIScreen;

// What the town asks of the features above it that are not view opens (those go through CtrlRegistry by the
// controller's name): their states, counts and level gates, and the chat strip. Every entry has a default that
// works on its own: the state the feature starts in before the server says anything, or a log line. Each
// feature puts its own entries in from its wiring.
struct TownHooks {
  static TownHooks& instance();
  TownHooks();

  // --- shops and recharge ---------------------------------------------------------------------------------
  std::function<bool()> firstPayIsGet;    // FirstPayCtrl.getFirstPayIsGet: state 3 (claimed) at start
  std::function<bool()> firstPayCanGet;   // FirstPayCtrl.getFirstPayCanGet: state 2
  std::function<bool()> weekShow;         // WeekGiftCtrl.getWeekShow: stock sum above 0
  std::function<bool()> weekGiftCanGet;   // WeekGiftCtrl.getWeekGiftCanGet
  std::function<int32_t()> limitSurplus;  // LimitationModel.allSurplus
  std::function<bool()> numGiftCanGet;    // LimitationCtrl.getNumGiftCanGet
  std::function<double()> limitEndTime;   // LimitationModel.endTime, server epoch seconds
  std::function<bool()> timeGiftCanGet;   // LimitationCtrl.getTimeGiftCanGet
  std::function<bool()> colorfulCanGet;   // ColorfulCtrl.getColorfulCanGet

  // --- quests, activities and lotteries -------------------------------------------------------------------
  std::function<int32_t()> achieveFinsh;      // AchieveModel.getAchieveFinsh
  std::function<int32_t()> ishappen;          // AchieveModel.getIshappen: the seven-day event day, 0 for none
  std::function<int32_t()> dayAchieveFinsh;   // AchieveModel.getdayAchieveFinsh
  std::function<int32_t()> blessTreesTimes;   // BlessTreesCtrl.getPlayerTimes: Player_GoldTreeTimes
  std::function<int32_t()> goldEggOpenLevel;  // GoldenEggModel.GOLD_EGG_OPEN_LEVEL

  // --- goddess ----------------------------------------------------------------------------------------------
  std::function<int32_t()> godOpenLevel;   // GoddessModel.godOpenLevel
  std::function<int32_t()> starOpenLevel;  // GoddessModel.starOpenLevel

  // --- arena and rankings ---------------------------------------------------------------------------------
  // ArenaModel.rankHonourNameByLvCamp; until the arena model answers, the rank table's name by camp (1 or 2), "" else.
  std::function<std::string(int32_t level, int32_t camp)> rankHonourNameByLvCamp;
  // RankModel.openTime: whole days since the server opened, from message 90 and the server clock.
  std::function<int32_t()> serverOpenDays;

  // --- friends, mail and chat -----------------------------------------------------------------------------
  std::function<int32_t()> mailFinsh;              // MailModel.getmailFinsh
  std::function<void()> chatInitData;              // ChatCtrl.initData
  std::function<bool()> chatCollapseSmall;         // ChatCtrl.collapseSmall
  std::function<void(bool)> setChatCollapseSmall;  // ChatCtrl.collapseSmall = value

  // --- battle, campaign and towers (the tutorial's reads) --------------------------------------------------
  std::function<bool()> isFailed;  // BattleSceneModel.isFailed: true (no report) until the battle fills it
  // BarrierCtrl.getModen().isPassBarrier / isPassFuben: the stage index is below the progress of the
  // difficulty (1 normal, 2 elite, 5 hell).
  std::function<bool(int32_t difficulty, int32_t index)> isPassBarrier;
  std::function<bool(int32_t difficulty, int32_t index)> isPassFuben;

  // --- developer tools ------------------------------------------------------------------------------------
  // The building-animation placer put over the map when the developer tool asked for it; none by default.
  std::function<platform::DisplayObjectPtr(MainUIScreen* town)> createAnimationPlacer;
};

}  // namespace game
