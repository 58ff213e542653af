/*
 * Plays both ends of the gift traffic. Hand-built message bodies go through the game's dispatcher,
 * and the tests then read the singleton models they fill and count the events raised on the town's
 * bus; in the other direction, the senders are called and the bytes reaching the scripted server
 * are compared. Listeners, hooks and the log capture are set up before the first message, because
 * several events are raised while the message is still being handled. The last suite drives the
 * spend-gift clock by choosing the server time and start time inside a 643 body.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ShopFixture.h"
#include "platform/core/Log.h"
#include "session/net/MsgKey.h"
#include "shop/ShopHooks.h"
#include "shop/gift/ColorfulModel.h"
#include "shop/gift/FirstPayModel.h"
#include "shop/gift/LimitationModel.h"
#include "shop/gift/ProtocalActiviData.h"
#include "shop/gift/WeekGiftModel.h"
#include "support/LogCapture.h"
#include "town/MainUICtrl.h"

namespace shoptest {
namespace {

using game::ColorfulModel;
using game::FirstPayModel;
using game::LimitationModel;
using game::ProtocalActiviData;
using game::WeekGiftModel;
using K = game::MsgKey;

// A 643 body: daily state, 18 spend states, open state, total, claims left, spent, now, deadline start.
Bytes allStates(int daily, std::vector<int> spend, int open, int32_t pay, int left, int32_t spent, int32_t now,
                int32_t start) {
  Body b;
  b.i8(daily);
  // Fills the missing spend states with 1, so a test names only the leading ones: {3, 2} becomes
  // 3, 2 and sixteen 1s. The body thus keeps its fixed 37 bytes (1 + 18 + 1 + 4 + 1 + 4 + 4 + 4).
  spend.resize(18, 1);
  for (int s : spend) b.i8(s);
  b.i8(open).i32(pay).i8(left).i32(spent).i32(now).i32(start);
  return b.bytes();
}

class GiftMessages : public ShopFixture {
 protected:
  static constexpr const char* ICON = game::MainUICtrl::UPDATE_ICON_STATE;
  static constexpr const char* COLORFUL = game::MainUICtrl::UPDATE_COLORFUL_ICON_STATE;
};

// Each state message fills its model and raises the town's event; 627 only after its 500 ms.
TEST_F(GiftMessages, StateMessagesFillTheModelsAndRaiseTheTownEvents) {
  // The references point into the fixture's map, so they stay valid while other counters are added
  // and show the running totals after each dispatch.
  int& icon = busCount(ICON);
  int& colorful = busCount(COLORFUL);
  // The model starts at 3, so the 2 read after the dispatch can only come from the message.
  EXPECT_EQ(FirstPayModel::getInstance().firstState, 3);
  dispatch(K::MsgId_ColorfulGift_SynFirState, Body().i8(2).bytes());
  EXPECT_EQ(FirstPayModel::getInstance().firstState, 2);
  EXPECT_EQ(icon, 1);

  auto& lim = LimitationModel::getInstance();
  // The states 1, 3, 3 contain no 2 and leave canGet false. The next body has a 2 in the middle,
  // which lands in giftLocalData[1] and turns canGet true. Both raise the icon event, taking the
  // count from 1 to 3.
  dispatch(K::MsgId_ServerStart_GiftLimitAccept, Body().i8(1).i8(3).i8(3).i32(1800000000).bytes());
  EXPECT_FALSE(lim.canGet);
  dispatch(K::MsgId_ServerStart_GiftLimitAccept, Body().i8(3).i8(2).i8(1).i32(1800000001).bytes());
  EXPECT_TRUE(lim.canGet);
  EXPECT_EQ(lim.giftLocalData[1].state, 2);
  EXPECT_DOUBLE_EQ(lim.endTime, 1800000001);
  EXPECT_EQ(icon, 3);

  // Three pairs, of which only the second number counts towards the surplus: 4 + 0 + 1 = 5. The
  // model is filled at once; only the event waits.
  dispatch(K::MsgId_SecondGift_Stat, Body().i32(10).i32(4).i32(10).i32(0).i32(10).i32(1).bytes());
  EXPECT_DOUBLE_EQ(lim.allSurplus, 5);
  EXPECT_DOUBLE_EQ(lim.__giftLocalData[0].surplus, 4);
  // One millisecond short of the delay nothing may have been raised; 2 ms more make 501 and the
  // event is out.
  advance(499);
  EXPECT_EQ(icon, 3);
  advance(2);
  EXPECT_EQ(icon, 4);

  // Four pairs this time, giving 1 + 2 + 0 + 3 = 6, and the event comes without a delay.
  dispatch(K::MsgId_WeekGift_Stat, Body().i32(9).i32(1).i32(9).i32(2).i32(9).i32(0).i32(9).i32(3).bytes());
  EXPECT_DOUBLE_EQ(WeekGiftModel::getInstance().allSurplus, 6);
  EXPECT_EQ(icon, 5);
  Body contents;
  // Five numbers for each gift, the second being its gold, so the last gift holds 100 * 3 = 300.
  for (int i = 0; i < 4; ++i) contents.i32(i).i32(100 * i).i32(2).i32(3).i32(4);
  dispatch(K::MsgId_WeekGift_Info, contents.bytes());
  ASSERT_EQ(WeekGiftModel::getInstance().giftLocalObj.size(), 4u);
  EXPECT_EQ(WeekGiftModel::getInstance().giftLocalObj[3].gold, 300);

  dispatch(K::MsgId_LimitGift_Stat, Body().i32(1234).bytes());
  EXPECT_DOUBLE_EQ(lim._endTime, 1234);

  auto& c = ColorfulModel::getInstance();
  dispatch(K::MsgId_ColorfulGift_AllGiftState, allStates(2, {3, 2}, 5, 650, 6, 900, 1800000000, 1799000000));
  EXPECT_EQ(c.degreeState, 2);
  EXPECT_EQ(c.accumulatedGiftData[0].state, 3);
  EXPECT_EQ(c.accumulatedGiftData[1].state, 2);
  EXPECT_EQ(c.accumulatedGiftData[17].state, 1);
  EXPECT_EQ(c.openGiftState, 5);
  EXPECT_EQ(c.playerPay, 650);
  EXPECT_EQ(c.nowDegree, 6);
  EXPECT_EQ(c.playerConsum, 900);
  EXPECT_DOUBLE_EQ(c._serverCurTime, 1800000000);
  EXPECT_DOUBLE_EQ(c.createOTime, 1799000000);
  // The server time is 1,000,000 s after the start, about 11.6 days and well before the 25-day
  // end, so the clock has to run.
  EXPECT_TRUE(c.clockRunning());
  EXPECT_EQ(colorful, 1);
  // Still 5: the gift contents, the limit end time and 643 have added nothing to the icon count,
  // and 643 has raised the colorful event instead.
  EXPECT_EQ(icon, 5);
}

// A body shorter than its fields changes no model and raises nothing.
TEST_F(GiftMessages, ShortBodiesChangeNothing) {
  int& icon = busCount(ICON);
  int& colorful = busCount(COLORFUL);
  testsupport::LogCapture log;
  // Bodies just short of complete, such as 36 bytes of 37, 23 of 24, 31 of 32 and 79 of 80; the
  // limit states come without their end time. The filler differs from the starting values where it
  // matters: a partial read of 643 would set degreeState to 2 instead of 1.
  const std::pair<int32_t, Bytes> cases[] = {
      {K::MsgId_ColorfulGift_SynFirState, {}},
      {K::MsgId_ColorfulGift_AllGiftState, Bytes(36, 2)},
      {K::MsgId_ServerStart_GiftLimitAccept, Body().i8(2).i8(2).i8(2).bytes()},
      {K::MsgId_SecondGift_Stat, Bytes(23, 1)},
      {K::MsgId_WeekGift_Stat, Bytes(31, 1)},
      {K::MsgId_WeekGift_Info, Bytes(79, 1)},
      {K::MsgId_LimitGift_Stat, Bytes(3, 1)},
  };
  for (const auto& [id, body] : cases) dispatch(id, body);
  // Longer than the 500 ms delay of 627, so an event wrongly scheduled by the short body would
  // have shown up by now.
  advance(600);
  EXPECT_EQ(FirstPayModel::getInstance().firstState, 3);
  EXPECT_EQ(ColorfulModel::getInstance().degreeState, 1);
  EXPECT_FALSE(ColorfulModel::getInstance().clockRunning());
  EXPECT_FALSE(LimitationModel::getInstance().canGet);
  EXPECT_EQ(LimitationModel::getInstance().giftLocalData[0].state, 1);
  EXPECT_DOUBLE_EQ(LimitationModel::getInstance().allSurplus, 0);
  EXPECT_DOUBLE_EQ(WeekGiftModel::getInstance().allSurplus, 0);
  EXPECT_TRUE(WeekGiftModel::getInstance().giftLocalObj.empty());
  EXPECT_DOUBLE_EQ(LimitationModel::getInstance()._endTime, 0);
  EXPECT_EQ(icon, 0);
  EXPECT_EQ(colorful, 0);
  // At least one log line for each of the seven bodies, so a message ignored without a trace fails
  // too.
  EXPECT_GE(log.count("dropped"), 7u);
}

// 621 and 622 reach the ranking event's hooks unread.
TEST_F(GiftMessages, RankingMessagesReachShopHooksUnread) {
  std::vector<std::pair<int32_t, size_t>> seen;
  auto& hooks = game::ShopHooks::instance();
  // The hook records how much is left to read. 621 carries 1 + 4 + 4 = 9 bytes and 622 carries 4,
  // so a smaller number would mean something had read from the order first.
  hooks.getActiviTime = [&](game::Order& o) { seen.emplace_back(621, o.bytesAvailable()); };
  hooks.getActiviList = [&](game::Order& o) { seen.emplace_back(622, o.bytesAvailable()); };
  dispatch(K::MsgId_ServerStart_OpenTime, Body().i8(3).i32(1386288000).i32(1386300000).bytes());
  dispatch(K::MsgId_ServerStart_RankingInfo, Body().i32(0).bytes());
  EXPECT_EQ(seen, (std::vector<std::pair<int32_t, size_t>>{{621, 9}, {622, 4}}));
}

// Every sender's id and body, byte for byte.
TEST_F(GiftMessages, SendersWriteTheirBodies) {
  // The activation code goes out behind a two-byte length, low byte first, which counts the
  // closing zero: "AB" gives 3.
  auto& p = ProtocalActiviData::getInstance();
  struct Case {
    std::function<void()> send;
    int32_t id;
    Bytes body;
  } cases[] = {
      {[&] { p.sendActiveCodeRequst("AB"); }, K::MsgId_ActiveCode_Active, {3, 0, 'A', 'B', 0}},
      {[&] { p.sendActiviRequst(); }, K::MsgId_ServerStart_RankingInfo, {}},
      {[&] { p.obtainGiftLimit(3); }, K::MsgId_ServerStart_GiftLimitAccept, {3}},
      {[&] { p.obtainJoinGiftLimit(0); }, K::MsgId_LimitGift_Get, {0}},
      {[&] { p.obtainFinitudeGiftLimit(2); }, K::MsgId_SecondGift_Get, {2}},
      {[&] { p.sendObtainWeekGiftRequst(3); }, K::MsgId_WeekGift_Get, {3}},
      {[&] { p.sendObtainFirstGiftRequst(); }, K::MsgId_ColorfulGift_GainFir, {}},
      {[&] { p.sendGetSevenAndAccGiftRequst(); }, K::MsgId_ColorfulGift_AllGiftState, {}},
      {[&] { p.sendGetAccGiftRequst(1, 17, 0); }, K::MsgId_ColorfulGift_GainGift, {1, 17, 0}},
      {[&] { p.getPlayPay(); }, K::MsgId_ColorfulGift_UpdatePay, {}},
  };
  for (const auto& c : cases) {
    // Counting from what the server already has makes the check ask for exactly one new message,
    // whatever was sent earlier.
    const size_t before = server.count(c.id);
    c.send();
    // Has to stop the test on failure: lastBody returns an empty body when no message came, which
    // would match the senders that expect one.
    ASSERT_TRUE(got(c.id, before + 1)) << c.id;
    EXPECT_EQ(lastBody(c.id), c.body) << c.id;
  }
}

class ColorfulClock : public ShopFixture {};

// The clock runs on the app clock from the server's time and stops once the 18th deadline has passed; the next
// 643 starts it again.
TEST_F(ColorfulClock, TicksAndStopsAfterTheLastDeadline) {
  auto& c = ColorfulModel::getInstance();
  std::vector<double> times;
  // Added before the dispatch, since 643 itself raises the first time event, before any tick.
  c.addEventListener(ColorfulModel::UPDATE_TIME,
                     [&](platform::Event& e) { times.push_back(std::any_cast<double>(e.data())); });
  const int32_t end = 25 * 86400;  // PickedGiftDeadline18
  // Sets the server time 2 s before the last deadline, so a few one-second ticks are enough to
  // cross it.
  dispatch(K::MsgId_ColorfulGift_AllGiftState, allStates(1, {}, 1, 0, 7, 0, 1000 + end - 2, 1000));
  ASSERT_EQ(times.size(), 1u);
  EXPECT_DOUBLE_EQ(times[0], 1000 + end - 2);
  // The limit of ten ticks keeps a clock that fails to stop from hanging the test.
  for (int i = 0; i < 10 && c.clockRunning(); ++i) advance(1000);
  EXPECT_FALSE(c.clockRunning());
  // The first event, a tick before the end and the pair at the end make four; the checks below
  // index back three places and need them.
  ASSERT_GE(times.size(), 4u);
  // The tick that reaches the end raises it twice, then the clock stops.
  EXPECT_GE(times.back(), 1000 + end);
  EXPECT_DOUBLE_EQ(times[times.size() - 2], times.back());
  EXPECT_LT(times[times.size() - 3], 1000 + end);
  const size_t stopped = times.size();
  advance(5000);
  EXPECT_EQ(times.size(), stopped);
  // Only 1000 s after the start, so there are deadlines ahead again.
  dispatch(K::MsgId_ColorfulGift_AllGiftState, allStates(1, {}, 1, 0, 7, 0, 2000, 1000));
  EXPECT_TRUE(c.clockRunning());
}

// The spend gifts' sort groups: claimable, not activated, expired, claimed, pending; a claimable gift whose
// deadline passed falls among the expired.
TEST_F(ColorfulClock, SortGroupsFollowStateAndDeadline) {
  auto& c = ColorfulModel::getInstance();
  // Gift 0's deadline is 8 days after the start, gift 1's 9 days.
  dispatch(K::MsgId_ColorfulGift_AllGiftState,
           allStates(1, {2, 2, 1, 3, 4, 5}, 1, 0, 7, 0, 1000 + 8 * 86400 + 10, 1000));
  // Called after 643, so the states and the server time are already in the model. The time lies 10
  // s past gift 0's deadline: its state 2 falls into group 3, while gift 1, also in state 2, has
  // almost a day left and gets group 1. States 1, 3, 4 and 5 give groups 2, 4, 3 and 5.
  c.initData();
  std::vector<int> groups;
  for (int i = 0; i < 6; ++i) groups.push_back(c.accumulatedGiftData[static_cast<size_t>(i)].firstValue);
  EXPECT_EQ(groups, (std::vector<int>{3, 1, 2, 4, 3, 5}));
  EXPECT_EQ(c.accumulatedGiftData[0].paynum, 200);
  EXPECT_EQ(c.accumulatedGiftData[1].time, 9);
}

}  // namespace
}  // namespace shoptest
