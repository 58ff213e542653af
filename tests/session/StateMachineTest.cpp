/*
 * Checks the state machine and the stamina timer without a server: a test enters states by number,
 * raises connection errors by hand or dispatches a message as if it had arrived, then reads the
 * outcome from the fixture's log and the singletons. Tests call sm() before fail() so that the
 * state manager is there to hear the failure. State 1 logs in, 6 enters the game and 9 connects.
 * The timer tests step the app clock and look at the time of the last tick.
 */
#include <gtest/gtest.h>

#include "SessionFixture.h"
#include "peer/PeerFrames.h"
#include "platform/display/Sprite.h"
#include "session/net/GameController.h"
#include "session/protocal/PlayerBuffCtrl.h"
#include "session/protocal/PlayerBuffModel.h"
#include "session/protocal/ProtocalBuffInfo.h"
#include "session/protocal/ProtocalLoginState.h"
#include "session/records/PlayerCtrl.h"
#include "session/state/StateConnectServer.h"
#include "session/state/StateManager.h"
#include "shell/events/EventName.h"
#include "shell/timer/TimerManager.h"
#include "tables/text/KeyWord.h"

namespace game {
namespace {

class StateMachine : public sessiontest::SessionFixture {
 protected:
  void SetUp() override {
    SessionFixture::SetUp();
    GameConfig::isActived = true;
  }
  StateManager& sm() { return StateManager::Instance(); }
  void fail() { Connection::getInstance().dispathFaildEvent(ConnectionEvent::IO_ERROR); }
};

TEST_F(StateMachine, StartsInStateZeroAndEntersWhatItIsTold) {
  EXPECT_EQ(sm().getCurState(), 0);
  sm().GotoState(3);
  EXPECT_EQ(sm().getCurState(), 3);
  sm().GotoState(-1);
  sm().GotoState(10);
  EXPECT_EQ(sm().getCurState(), 3);
}

TEST_F(StateMachine, FailuresRetryTwiceSilentlyThenAsk) {
  sm();
  std::vector<size_t> dialogsAfter;
  for (int i = 1; i <= 5; ++i) {
    fail();
    dialogsAfter.push_back(log.alerts.size());
  }
  // Failures 1 and 2 retry, the third asks and puts the count back to 1, and 4 and 5 are silent
  // again, so the dialogs stay at one.
  EXPECT_EQ(dialogsAfter, (std::vector<size_t>{0, 0, 1, 1, 1}));
  EXPECT_EQ(log.alerts[0].text, lan(451));
  EXPECT_EQ(log.alerts[0].type, -1);
  EXPECT_EQ(sm().getCurState(), MsgKey::State_ConnectServer);
  EXPECT_TRUE(GameConfig::isConnFaild);
  // The dialog's OK retries; the count went back to 1 when it was shown.
  sm().GotoState(6);
  log.alerts[0].okFunction();
  EXPECT_EQ(sm().getCurState(), MsgKey::State_ConnectServer);
  fail();
  EXPECT_EQ(log.alerts.size(), 2u) << "failures 4 and 5 were silent, the 6th asks again";
}

TEST_F(StateMachine, WithoutNetworkTheClientOnlySaysSo) {
  GameConfig::isActived = false;
  sm().GotoState(6);
  fail();
  fail();
  fail();
  // Without a network each failure warns, not just the third, and the fail count still reads 1
  // after three of them.
  ASSERT_EQ(log.alerts.size(), 3u);
  EXPECT_EQ(log.alerts[0].text, "当前网络不可用，请检查你的网络设置。");
  EXPECT_EQ(log.alerts[0].type, 0);
  EXPECT_EQ(sm().getCurState(), 6) << "no retry";
  EXPECT_EQ(sm().connectState().failCount(), 1);
}

TEST_F(StateMachine, FailureOnTheLoadingScreenGoesBackToLogin) {
  sm();
  // The loading screen is an exception to the retry: the login scene opens and the state stays 0.
  log.activeScreen = "LOADING_SCREEN";
  fail();
  EXPECT_EQ(log.scenes, (std::vector<std::string>{"LOGIN_SCREEN"}));
  EXPECT_EQ(sm().getCurState(), 0);
}

TEST_F(StateMachine, CloseConRaisesAFailureEvenWhenClosed) {
  sm();
  StateManager::Instance().CloseCon();
  EXPECT_TRUE(GameConfig::isConnFaild);
  EXPECT_EQ(sm().getCurState(), MsgKey::State_ConnectServer);
}

TEST_F(StateMachine, ConnectStateKeepsTheCallbackOfItsLastEntry) {
  int called = 0;
  StateConnectServer::ConnectCallback cb = [&] { ++called; };
  sm().GotoState(9, {cb});
  EXPECT_TRUE(sm().connectState().hasCallback());
  // Entering without arguments drops the earlier callback, so a reconnect does not run the loading
  // screen's step again.
  sm().GotoState(9);
  EXPECT_FALSE(sm().connectState().hasCallback());
}

TEST_F(StateMachine, NewLoginClearsAnEarlierFailure) {
  sm();
  fail();
  EXPECT_TRUE(GameConfig::isConnFaild);
  StateConnectServer::ConnectCallback cb = [] {};
  // The callback is what tells a new login from a retry. A retry enters state 9 without one and
  // keeps isConnFaild set, which would suppress the main screen at state 6.
  sm().GotoState(9, {cb});
  EXPECT_FALSE(GameConfig::isConnFaild);
  sm().GotoState(6);
  EXPECT_EQ(log.count("gotoMainScene"), 1u);
}

TEST_F(StateMachine, LoginWaitsForTheLoadingScreen) {
  sm().GotoState(1);
  EXPECT_TRUE(log.logins.empty());
  std::vector<std::string> labels;
  SessionHooks::instance().setLoadMcInfo = [&](const std::any& l, const std::string& t) {
    labels.push_back(*std::any_cast<std::string>(&l) + ":" + t);
  };
  // The login needs loadResourceOk, and the event supplies the label that setLoadMcInfo is given.
  // State 1 is then entered anew.
  LoadConfig::loadResourceOk = true;
  GameDispatcher::getInstance().dispatch(EventName::RESOURCE_LOADED_FINISHED,
                                         ResourceLoadedParam{std::string("label")});
  sm().GotoState(1);
  EXPECT_EQ(log.logins, (std::vector<int32_t>{0}));
  EXPECT_EQ(labels, (std::vector<std::string>{"label:登录中"}));
}

TEST_F(StateMachine, GameEntryOpensTheMainScreenOnlyAfterACleanConnection) {
  sm().GotoState(6);
  EXPECT_EQ(log.calls, (std::vector<std::string>{"gotoMainScene", "guideStart", "removeSubT:loading_spritesheet"}));

  log.calls.clear();
  fail();
  // After a failure the active screen matters on return; here the battle barrier is reopened. The
  // entry clears isConnFaild, so the cross-server step below starts without a failure pending.
  log.activeScreen = "SCREEN_BATTLE_BARRIER";
  sm().GotoState(6);
  EXPECT_EQ(log.calls, (std::vector<std::string>{"openBarrier"}));
  EXPECT_FALSE(GameConfig::isConnFaild);

  // On a cross server: no main screen, the tutorial still starts.
  log.calls.clear();
  Order move(peer::Body().str("127.0.0.1").i32(1).u32(77).i32(0).bytes());
  move.MsgId = MsgKey::MsgId_Common_ChangeToCross;
  GameController::getInstance().dispatchMessageData(move);
  EXPECT_EQ(ProtocalLoginState::getInstance().fromWorldId(), 77);
  sm().GotoState(6);
  EXPECT_EQ(log.calls, (std::vector<std::string>{"guideStart", "removeSubT:loading_spritesheet"}));
}

TEST_F(StateMachine, UcChannelReportsTheRole) {
  std::vector<std::string> reports;
  SessionHooks::instance().setExtRoleData = [&](const std::string& id, const std::string& name, int32_t lv, int32_t b) {
    reports.push_back(id + "/" + name + "/" + std::to_string(lv) + "/" + std::to_string(b));
  };
  auto& p = PlayerCtrl::getInstance().playerData;
  p.Player_ActorId = 5001;
  p.Player_Name = "甲";
  p.Player_Level = 3;
  p.Player_Money = 40;
  sm().GotoState(6);
  EXPECT_TRUE(reports.empty());
  GameConfig::Platform = GameConfig::PLATFORM_UC_FOR_ANDROID;
  sm().GotoState(6);
  EXPECT_EQ(reports, (std::vector<std::string>{"5001/甲/3/40"}));
}

// Sends gains as server messages and reads the tick times. The period is 300000 ms at the base
// rate and shrinks as the gain, a percentage, grows: 300000 * 100 / 200 = 150000.
class StaminaTimer : public sessiontest::SessionFixture {
 protected:
  ProtocalBuffInfo& buff() { return ProtocalBuffInfo::getInstance(); }
  void prosperity(int32_t state, int32_t gain) {
    Order o(peer::Body().i8(state).i32(gain).bytes());
    o.MsgId = MsgKey::MsgId_Prosperity_UpdateState;
    GameController::getInstance().dispatchMessageData(o);
  }
  int64_t tickedAt() { return buff().lastTick().value_or(-1); }
};

TEST_F(StaminaTimer, BuildStateTicksEveryPeriod) {
  StateManager::Instance().GotoState(5);
  advance(299000, 1000);
  EXPECT_FALSE(buff().lastTick());
  advance(1000, 1000);
  EXPECT_EQ(tickedAt(), 300000);
  advance(300000, 1000);
  EXPECT_EQ(tickedAt(), 600000);
}

TEST_F(StaminaTimer, HigherGainShortensTheRunningPeriodFromTheLastTick) {
  StateManager::Instance().GotoState(5);
  advance(300000, 1000);
  ASSERT_EQ(tickedAt(), 300000);
  advance(100000, 1000);
  prosperity(1, 200);  // period 150000, counted from the last tick
  advance(49000, 1000);
  EXPECT_EQ(tickedAt(), 300000);
  advance(1000, 1000);
  EXPECT_EQ(tickedAt(), 450000);
  EXPECT_EQ(PlayerBuffModel::getInstance().gain, 200);

  // A period already over when the gain arrives: the tick comes at the next frame.
  advance(100000, 1000);
  // The last tick was at 450000, so this period ended at 470000 while the clock reads 550000. The
  // tick is not dated back: it gets the next frame's time, 550016.
  prosperity(1, 1500);  // period 20000
  advance(16);
  EXPECT_EQ(tickedAt(), 550016);
}

TEST_F(StaminaTimer, GainBeforeAnyTickArmsTheFullPeriod) {
  prosperity(1, 150);
  advance(199000, 1000);
  EXPECT_FALSE(buff().lastTick());
  advance(1000, 1000);
  EXPECT_EQ(tickedAt(), 200000);
}

TEST_F(StaminaTimer, GainOfZeroOrLessKeepsTheBaseRate) {
  // Dividing by such a gain would give no usable period, so no frame item is armed and the base
  // 300000 applies.
  for (int32_t gain : {0, -50}) {
    prosperity(0, gain);
    EXPECT_EQ(TimerManager::getInstance().frameItemCount(), 0u) << gain;
  }
  advance(5000, 1000);
  EXPECT_FALSE(buff().lastTick());
  advance(295000, 1000);
  EXPECT_EQ(tickedAt(), 300000);
  // The proportion alone would give 0.3 ms here, so the result is held at the minimum.
  EXPECT_EQ(ProtocalBuffInfo::periodOf(100000000), ProtocalBuffInfo::MIN_PERIOD_MS);
}

TEST_F(StaminaTimer, TipTellsTheRate) {
  std::vector<std::string> tips;
  SessionHooks::instance().setTipsData = [&](const std::shared_ptr<platform::DisplayObject>&, const TextTip& t) {
    tips.push_back(t.text);
    EXPECT_EQ(t.width, 200);
    EXPECT_EQ(t.paddings, 15);
  };
  prosperity(1, 150);
  EXPECT_TRUE(tips.empty()) << "no anchor yet";
  auto bar = std::make_shared<platform::Sprite>();
  bar->setVisible(false);
  // The message came before there was a display to attach to; its state and gain are shown once
  // the bar is given. State 0 then switches to the text without a rate.
  PlayerBuffCtrl::getInstance().writeBuffData(bar);
  EXPECT_TRUE(bar->visible());
  prosperity(0, 150);
  EXPECT_EQ(tips, (std::vector<std::string>{lan(1448, 150), lan(1447)}));
  EXPECT_NE(tips[0].find("150%"), std::string::npos);
}

}  // namespace
}  // namespace game
