#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace game {

// What the top bar shows of the player record; every figure is 0 until the login fills the record.
struct PlayerFigures {
  int32_t gold = 0;    // Player_Gold
  int32_t money = 0;   // Player_Money (diamonds)
  int32_t rank = 0;    // Player_Rank (military rank from 0)
  int32_t camp = 0;    // Player_Camp: 0 none, 1 alliance, 2 tribe
  int32_t honour = 0;  // Player_Honour
};

// A text tip shown below its target (tips service, tip kind 3): the text centred both ways in its box.
struct TextTipSpec {
  std::string text;
  double width = 160;
  double height = 16;
  double paddings = 15;
};

// What the shell calls of the subsystems above it. Each subsystem fills its hooks in when it is wired up. An
// empty hook does nothing (or answers nothing). Feature views are not opened through hooks but by controller
// name through CtrlRegistry.
struct ShellHooks {
  static ShellHooks& instance();

  // --- session (subsystem 3) ------------------------------------------------------------------------------
  // StateManager::Instance().CloseCon(): closes the game socket and raises the connection failure.
  std::function<void()> closeConnection;
  // PlayerCtrl::getInstance().playerData.Player_ActorId (creating the player controller); nullopt when the
  // player record is unavailable.
  std::function<std::optional<int32_t>()> playerActorId;
  // PlayerCtrl::getInstance().playerData; all zero when empty.
  std::function<PlayerFigures()> playerFigures;
  // ProtocalLoginState::getInstance().fromWorldId: the home world while on a cross-server world, else 0.
  std::function<int32_t()> fromWorldId;
  // The arena model's day state: true when today's military salary has not been taken (isGainRank 0). No arena
  // data counts as taken.
  std::function<bool()> militarySalaryPending;

  // --- configuration tables (subsystem 2) -----------------------------------------------------------------
  // Csv_Honour of the military-rank row of a rank (RankHonourInfo::getRecord), 0 when the rank has no row.
  std::function<int32_t(int32_t rank)> rankHonourTarget;
  // Utils::getValueFormat; plain digits when empty.
  std::function<std::string(double value)> valueFormat;

  // --- login side (subsystem 5) ---------------------------------------------------------------------------
  // LoginSDKCtrl::init(): chooses the channel adapter and sets GameConfig::Platform.
  std::function<void()> initLoginSdk;
  // LoginSDKCtrl::currentSDK->showPause(); answers false when no adapter is active.
  std::function<bool()> showSdkPause;
  // LoginDataManager::instance.getLoginCount(): the saved account name, nullopt when none is saved.
  std::function<std::optional<std::string>()> savedLoginName;
  // LoginDataManager::instance.init(): opens the saved login.
  std::function<void()> initLoginData;
  // LoginDataManager::instance.isLogin(): a saved account and key, both non-empty.
  std::function<bool()> hasSavedLogin;
  // NativeUtils::log: the publisher utility extension's native log.
  std::function<void(const std::string&)> nativeLog;

  // --- UI kit (subsystem 4) -------------------------------------------------------------------------------
  // MessageCtrl::getInstance().showMessage(text): a centre toast.
  std::function<void(const std::string& text)> showMessage;
  // TipsManager::getIns().setUpTips(target, "bottom") with a text tip; called again whenever the text changes.
  std::function<void(const platform::DisplayObjectPtr& target, const TextTipSpec& tip)> setTextTip;
  // TipsManager::getIns().removeEvent(target).
  std::function<void(const platform::DisplayObjectPtr& target)> removeTips;
  // A sprite-sheet effect (EffectObject) of the animation folder, scaled, looping without end and playing.
  // Disposing it stops it and releases its sheet.
  std::function<platform::DisplayObjectPtr(const std::string& sheet, double scale)> createLoopEffect;

  // --- main screen and tutorial (subsystem 6) -------------------------------------------------------------
  std::function<void()> openCardList;  // MainUICtrl::getInstance().openCardList()
  // GuideCtrl::getInstance().check(trigger, args): a tutorial trigger (0 for none) with its arguments.
  std::function<void(int32_t trigger, const std::vector<std::any>& args)> guideCheck;

  // --- where a finished battle returns to (the views themselves open through CtrlRegistry) ----------------
  std::function<int32_t()> fuBenTabIndex;      // initBattleSceneModel().FuBenTabIndex
  std::function<void()> clearAssistFriend;     // FriendCtrl::getInstance().requestChangeAssistPos(0, 0, true)
  std::function<void()> qualifyOutProtocol;    // QualifyCtrl::getInstance().outProtocol()
  std::function<int32_t()> arenaType;          // initArenaModel().type
};

}  // namespace game
