/*
 * Checks what each incoming session message does to configuration, state, alerts and hooks. A test
 * writes a body field by field, dispatch() hands it to GameController under a message id, and the
 * effect is read from the fixture's log, from a hook the test replaced, or from a global object.
 * Fields are positional, so their order and width in Body must match what the handler reads.
 * Delayed effects appear after the manual clock has been advanced.
 */
#include <gtest/gtest.h>

#include "SessionFixture.h"
#include "peer/PeerFrames.h"
#include "session/models/ModenManager.h"
#include "session/net/GameController.h"
#include "session/net/MsgKey.h"
#include "session/protocal/ProtocalCommonInfo.h"
#include "session/protocal/ProtocalCreateRoleInfo.h"
#include "session/protocal/ProtocalLoginState.h"
#include "session/protocal/ProtocalMessageInfo.h"
#include "session/protocal/ProtocalRandInfo.h"
#include "session/state/StateManager.h"
#include "tables/text/KeyWord.h"

namespace game {
namespace {

using peer::Body;

class SessionMessages : public sessiontest::SessionFixture {
 protected:
  void dispatch(int32_t id, const peer::Bytes& payload = {}) {
    Order o(payload);
    o.MsgId = id;
    GameController::getInstance().dispatchMessageData(o);
  }
};

TEST_F(SessionMessages, HandshakeSeedsTheGuardsAndJudgesTheVersion) {
  // This body ends after the seed and the world id. Without a version code the client is accepted,
  // and lowestVersion being true means just that: the version is high enough.
  dispatch(1, Body().i32(4242).i32(957));
  EXPECT_EQ(GameConfig::worldId, 957);
  EXPECT_TRUE(GameConfig::lowestVersion);
  EXPECT_EQ(Connection::getInstance().random().state(), 4242);

  struct Case {
    int32_t code;
    const char* version;
    bool accepted;
  } cases[] = {
      {100, "1.1.0702", true}, {102, "1.1.0702", false}, {1203, "1.1.0702", false}, {1001, "1.1.0702", false},
      {12, "1.1.0702", true},  {105, "1.5.0", true},     {106, "1.5.0", false},     {1203, "12.3.1", true},
      {1204, "12.3.1", false}, {100, "x.y", true},
  };
  // The rows with numeric versions fit a limit of major * 100 + minor: 1.5.0 gives 105, so code
  // 105 passes and 106 does not, and 12.3.1 gives 1203. A version that is not numeric is accepted.
  for (const auto& c : cases)
    EXPECT_EQ(ProtocalRandInfo::versionAccepted(c.code, c.version), c.accepted) << c.code << " " << c.version;

  dispatch(1, Body().i32(1).i32(2).i32(102));
  EXPECT_FALSE(GameConfig::lowestVersion);
  // With the version refused, a login attempt raises the alert that asks for an update.
  ProtocalLoginState::getInstance().requestLoginServerWithServer(3, "u", 1, "h", 1, "s", "s", 1, 1, 1, 0, 1);
  ASSERT_EQ(log.alerts.size(), 1u);
  EXPECT_EQ(log.alerts[0].text, "您当前版本过低，请更新最新版，才能正常游戏！");
}

TEST_F(SessionMessages, SwitchStateEntersTheStateTheServerNames) {
  log.activeScreen = "LOGIN_SCREEN";
  dispatch(83, Body().i32(2));
  EXPECT_EQ(StateManager::Instance().getCurState(), 2);
  EXPECT_EQ(log.count("openCreateRole"), 1u);
  EXPECT_EQ(log.debugLines.back(), "state is 2 info:>>>>2");
  dispatch(83, Body().i32(12));
  // State 12 is not entered, so the state set by the previous message stays.
  EXPECT_EQ(StateManager::Instance().getCurState(), 2);
}

TEST_F(SessionMessages, LoginAnswersShowTheirTextOrRetryABoundedNumberOfTimes) {
  dispatch(84, Body().i32(999).str("账号已封停"));
  ASSERT_EQ(log.alerts.size(), 1u);
  EXPECT_EQ(log.alerts[0].text, "账号已封停");
  EXPECT_EQ(log.alerts[0].type, 1);
  EXPECT_EQ(log.debugLines.back(), "登录反馈:账号已封停");

  // Code 1000 retries the login silently about 300 ms after the answer: after 290 ms the number of
  // logins is still i - 1, and 20 ms later it is i. Each round must finish before the next answer
  // is sent, or the counts would not line up.
  for (int i = 1; i <= ProtocalLoginState::MAX_HIDDEN_RETRIES; ++i) {
    dispatch(84, Body().i32(1000).str("排队中"));
    advance(290);
    EXPECT_EQ(log.logins.size(), static_cast<size_t>(i - 1));
    advance(20);
    EXPECT_EQ(log.logins.size(), static_cast<size_t>(i));
  }
  EXPECT_EQ(log.alerts.size(), 1u);
  dispatch(84, Body().i32(1000).str("排队中"));
  advance(400);
  // The loop used up the five hidden retries, so a sixth identical answer becomes visible and
  // causes no further login.
  EXPECT_EQ(log.logins.size(), 5u) << "the answer is shown instead of another silent retry";
  ASSERT_EQ(log.alerts.size(), 2u);
  EXPECT_EQ(log.alerts[1].text, "排队中");
  // The count starts again.
  dispatch(84, Body().i32(1001).str("x"));
  advance(400);
  // Code 1001 is retried in the same way, and showing the answer has cleared the count, so this is
  // login number six.
  EXPECT_EQ(log.logins.size(), 6u);
}

TEST_F(SessionMessages, PriceSwitchAndClockSync) {
  // Flag 1 turns the switch off, while 0 and 2 turn it on. The second 1 shows that it can be
  // turned off again after a 2.
  for (auto [flag, gold] : {std::pair{0, true}, std::pair{1, false}, std::pair{2, true}, std::pair{1, false}}) {
    dispatch(128, Body().i8(flag));
    EXPECT_EQ(GameConfig::ISNEEDCHANGE, gold) << flag;
  }
  dispatch(86, Body().i32(1000).i32(400));
  // The interval is the second value minus the first: 400 - 1000 = -600.
  EXPECT_EQ(GameConfig::clientServerTimeInterval, -600);
}

TEST_F(SessionMessages, CampAndInviteAnswers) {
  std::vector<int32_t> camps;
  SessionHooks::instance().showCamp = [&](int32_t c) { camps.push_back(c); };
  // The first byte reports success and the second names the camp. On 0 neither a message nor the
  // camp hook follows, which is why camps holds a single entry after both answers.
  dispatch(364, Body().i8(0).i8(2));
  EXPECT_TRUE(log.messages.empty());
  dispatch(364, Body().i8(1).i8(2));
  ASSERT_EQ(log.messages.size(), 1u);
  EXPECT_EQ(log.messages[0], (std::pair<std::string, int32_t>{"选择阵营成功", 1}));
  EXPECT_EQ(camps, (std::vector<int32_t>{2}));

  auto& checks = listen(ProtocalCreateRoleInfo::CHECK_INVITE_ID);
  dispatch(87, Body().i8(1));
  ASSERT_EQ(checks.size(), 1u);
  EXPECT_EQ(std::any_cast<int32_t>(checks[0]), 1);
}

TEST_F(SessionMessages, ActivityStatesGoToTheirModels) {
  std::vector<std::pair<int32_t, int32_t>> campWar;
  std::vector<int32_t> worldBoss, burnBoss;
  SessionHooks::instance().campWarSetStateType = [&](int32_t t, int32_t s) { campWar.emplace_back(t, s); };
  SessionHooks::instance().worldBossSetState = [&](int32_t s) { worldBoss.push_back(s); };
  std::vector<std::pair<int32_t, int32_t>> activity;
  SessionHooks::instance().setActivityData = [&](int32_t id, int32_t s) { activity.emplace_back(id, s); };
  SessionHooks::instance().burnBossSetState = [&](int32_t s) { burnBoss.push_back(s); };
  dispatch(118, Body().i32(6).i32(1));
  dispatch(118, Body().i32(1).i32(1));
  dispatch(118, Body().i32(5).i32(1));
  // Id 9 is known to none of the special models, so its state 2 shows up in the general activity
  // list alone. That list receives all five messages in order.
  dispatch(118, Body().i32(9).i32(2));
  dispatch(118, Body().i32(2).i32(1));
  EXPECT_EQ(campWar, (std::vector<std::pair<int32_t, int32_t>>{{6, 1}, {2, 1}}))
      << "both camp wars, each by its own id";
  EXPECT_EQ(worldBoss, (std::vector<int32_t>{1}));
  EXPECT_EQ(burnBoss, (std::vector<int32_t>{1}));
  EXPECT_EQ(activity, (std::vector<std::pair<int32_t, int32_t>>{{6, 1}, {1, 1}, {5, 1}, {9, 2}, {2, 1}}));
}

TEST_F(SessionMessages, OpeningAndCombineTimes) {
  auto& common = ProtocalCommonInfo::getInstance();
  EXPECT_EQ(common.serverOpenDays(), 0) << "nothing before 90";
  // Opening times are whole seconds, so they are derived from the manual wall clock to make the
  // day boundary exact.
  const int32_t now = static_cast<int32_t>(clock->wallMs() / 1000);
  // One second short of a full day still counts as 0 days; the 86400 seconds of the next message
  // give 1.
  dispatch(90, Body().i32(now - 86399).i32(0));
  EXPECT_EQ(common.serverOpenDays(), 0) << "days follow the server clock, not the body's own time";
  dispatch(90, Body().i32(now - 86400).i32(now));
  EXPECT_EQ(common.serverOpenDays(), 1);
  EXPECT_EQ(common.openTime, now - 86400);
  // No new message is sent here. The days are worked out when asked for, so one day plus seven
  // gives 8.
  clock->advance(7 * 86400 * 1000LL);
  EXPECT_EQ(common.serverOpenDays(), 8);
  dispatch(90, Body().i32(-2147483647).i32(2147483647));
  EXPECT_EQ(common.serverOpenDays(), 0) << "an opening time before the epoch counts as none";
  dispatch(635, Body().i32(77));
  EXPECT_EQ(ProtocalCommonInfo::getInstance().combineTime, 77);
}

TEST_F(SessionMessages, SystemTipsFollowTheirPositionBits) {
  std::vector<ChatLine> chat;
  std::vector<std::string> tips;
  SessionHooks::instance().chatGetMessage = [&](const ChatLine& l) { chat.push_back(l); };
  SessionHooks::instance().chatSetTip = [&](const std::string& t) { tips.push_back(t); };

  // The second field is a set of bits. 16 and 32 each raise their own toast, so the same text
  // appears twice with type 1.
  dispatch(103, Body().i32(0).i32(16 | 32).str("hello"));
  EXPECT_EQ(log.messages, (std::vector<std::pair<std::string, int32_t>>{{"hello", 1}, {"hello", 1}}));
  EXPECT_EQ(log.colors, (std::vector<std::string>{"ffff00", "ffff00"}));

  log.messages.clear();
  log.colors.clear();
  dispatch(103, Body().i32(0).i32(8).str("quiet"));
  EXPECT_TRUE(log.messages.empty());

  // The text lan(692) is a special case: besides the usual outputs it opens an alert with
  // different text, whose OK button leads to payforweb.
  dispatch(103, Body().i32(0).i32(1 | 2 | 4 | 16 | 32).str(lan(692)));
  ASSERT_EQ(log.alerts.size(), 1u);
  EXPECT_EQ(log.alerts[0].text, lan(693));
  EXPECT_EQ(log.alerts[0].okLabel, std::optional<std::string>(lan(1023)));
  EXPECT_EQ(log.alerts[0].noLabel, std::optional<std::string>(lan(437)));
  log.alerts[0].okFunction();
  EXPECT_EQ(log.count("payforweb"), 1u);
  // Box (type 4, default colour) and marquee (type 0, the lowest bit's colour); no toast of bits 16 and 32.
  EXPECT_EQ(log.messages, (std::vector<std::pair<std::string, int32_t>>{{lan(692), 4}, {lan(692), 0}}));
  EXPECT_EQ(log.colors, (std::vector<std::string>{"ffff00", "66ff00"}));
  ASSERT_EQ(chat.size(), 1u);
  EXPECT_EQ(chat[0].channel, 5);
  EXPECT_EQ(chat[0].color, "66ff00");
  EXPECT_EQ(tips.size(), 1u);

  std::vector<std::tuple<int32_t, int32_t, std::string>> dida;
  SessionHooks::instance().setDidaDate = [&](int32_t k, int32_t s, const std::string& t) {
    dida.emplace_back(k, s, t);
  };
  // Message 121 passes two small numbers and a text on to setDidaDate; the test checks the text.
  dispatch(121, Body().i8(4).i8(1).str("notice"));
  ASSERT_EQ(dida.size(), 1u);
  EXPECT_EQ(std::get<2>(dida[0]), "notice");
}

TEST_F(SessionMessages, TipColourIsThatOfTheLowestBit) {
  // With several bits set the lowest one decides: 8 | 16 takes the colour of 8, and 4 | 16 that of
  // 4. With no bit set, or with 64 alone, the result is 66ff00.
  struct Case {
    int32_t bits;
    const char* color;
  } cases[] = {{0, "66ff00"},  {8, "ffffff"},      {8 | 16, "ffffff"}, {16, "ffff00"},
               {32, "ffff00"}, {4 | 16, "66ff00"}, {64, "66ff00"},     {2, "66ff00"}};
  for (const auto& c : cases) EXPECT_EQ(ProtocalMessageInfo::colorOf(c.bits), c.color) << c.bits;
}

}  // namespace
}  // namespace game
