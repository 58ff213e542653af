/*
 * Drives the message service with simulated time and checks its three outlets: rising toasts, the
 * scrolling marquee and server alerts. Messages asked for before the main scene is entered are
 * held in bounded queues, and the entry event releases them. The fixture plays the part of the
 * client by answering which screen is active and by dispatching that event, and the tests then
 * step the clock and compare positions, opacity and queue lengths with the expected timeline.
 */
#include <gtest/gtest.h>

#include "UiKitFixture.h"
#include "shell/events/EventName.h"
#include "shell/events/GameDispatcher.h"
#include "uikit/UiKitHooks.h"
#include "uikit/alert/Alert.h"
#include "uikit/notify/MessageCtrl.h"
#include "uikit/widgets/MyLabel.h"

namespace {

using game::MessageCtrl;

class NotificationsTest : public uikittest::UiKitFixture {
 protected:
  void SetUp() override {
    withTables = false;
    UiKitFixture::SetUp();
    // The hook reads the member at each call, so a test changes the active screen by assigning to
    // it.
    game::UiKitHooks::instance().activeScreenID = [this] { return screen; };
    // As the wiring does at start-up; the service itself is made at its first use.
    MessageCtrl::watchMainScene();
  }
  MessageCtrl& msg() { return MessageCtrl::getInstance(); }
  void enterMainScene() {
    // The screen changes before the event goes out, so a handler that asks for the active screen
    // gets the new one.
    screen = "MAINUI_SCREEN";
    game::GameDispatcher::getInstance().dispatch(game::EventName::INTOSCENE_IMMEDIATELY);
  }
  // Steps ms in frames of 5 ms and notes the app time at which each toast was shown.
  std::vector<int64_t> runToasts(int64_t ms) {
    std::vector<int64_t> at;
    // Toasts shown before the call are not counted. Times are read once per 5 ms frame, which is
    // why the tests allow a tolerance of 10 ms.
    size_t seen = msg().messageBox()->shown().size();
    for (int64_t t = 0; t < ms; t += 5) {
      advance(5, 5);
      for (size_t n = msg().messageBox()->shown().size(); seen < n; ++seen) at.push_back(app().now());
    }
    return at;
  }
  std::string screen = "LOADING_SCREEN";
};

TEST_F(NotificationsTest, ToastsAskedBeforeTheMainScreenWaitAndTheOldestFourAreLost) {
  for (int i = 0; i < 25; ++i) msg().showMessage("提示" + std::to_string(i));
  advance(1000);
  EXPECT_TRUE(msg().messageBox()->shown().empty()) << "nothing shows before the main screen";
  // Of 25 toasts the numbers 0 to 3 are gone, so 21 wait and number 4 is the first to show.
  EXPECT_EQ(msg().messageBox()->waiting(), 21u);
  const int64_t entry = app().now();
  enterMainScene();
  // One toast starts every 340 ms, the first of them 340 ms after the entry, so the last is due at
  // 21 * 340 = 7140 ms. The extra 400 ms leaves room for it.
  auto at = runToasts(21 * 340 + 400);
  ASSERT_EQ(at.size(), 21u);
  for (size_t i = 0; i < at.size(); ++i)
    EXPECT_NEAR(static_cast<double>(at[i] - entry), 340.0 * static_cast<double>(i + 1), 10) << "toast " << i;
  const auto& shown = msg().messageBox()->shown();
  EXPECT_NE(shown.front().find("提示4"), std::string::npos);
  EXPECT_NE(shown.back().find("提示24"), std::string::npos);
  EXPECT_EQ(shown.front(), "<b><font color='#ffff00'>提示4</font></b>");
  // A toast is gone within about 2100 ms and a new one starts every 340 ms, so at most seven
  // overlap.
  EXPECT_LE(msg().messageBox()->rising(), 7u);
}

TEST_F(NotificationsTest, AnIdleBoxShowsAToastAtOnceAndTheNextOneATickLater) {
  enterMainScene();
  advance(100);
  const int64_t t0 = app().now();
  msg().showMessage("复制成功");
  EXPECT_EQ(msg().messageBox()->shown().size(), 1u);
  EXPECT_TRUE(msg().messageBox()->parent()) << "the box is on the message layer while toasts play";
  advance(100, 5);
  // Asked for about 100 ms after the first toast, this one still appears 340 ms after it, since
  // the tick counts from the first toast and not from the request.
  msg().showMessage("选择阵营成功", 1, "00ff00");
  auto at = runToasts(400);
  ASSERT_EQ(at.size(), 1u);
  EXPECT_NEAR(static_cast<double>(at[0] - t0), 340, 10);
  advance(2600);
  EXPECT_EQ(msg().messageBox()->rising(), 0u);
  EXPECT_FALSE(msg().messageBox()->parent()) << "an idle box leaves the display";
}

TEST_F(NotificationsTest, ARisingToastFadesInRisesAndLeaves) {
  enterMainScene();
  msg().showMessage("升起");
  // Index -1 fetches the last child, which is the toast just added.
  auto label = std::dynamic_pointer_cast<game::MyLabel>(msg().messageBox()->getChildAt(-1));
  ASSERT_TRUE(label);
  EXPECT_EQ(label->y(), 180);
  EXPECT_EQ(label->alpha(), 0);
  advance(1000, 10);
  EXPECT_NEAR(label->y(), 120, 2);
  EXPECT_EQ(label->alpha(), 1);
  advance(1100, 10);
  EXPECT_FALSE(label->parent());
}

TEST_F(NotificationsTest, OnlyTypesZeroOneAndFourDoAnything) {
  enterMainScene();
  msg().showMessage("二", 2);
  msg().showMessage("三", 3);
  // This is longer than the 340 ms tick, so a toast that had merely been queued would have shown
  // by now.
  advance(500);
  EXPECT_TRUE(msg().messageBox()->shown().empty());
  EXPECT_EQ(msg().marquee()->waiting(), 0u);
  EXPECT_FALSE(msg().marquee()->playing());
}

class MarqueeTest : public NotificationsTest {
 protected:
  game::MessageMarquee& bar() { return *msg().marquee(); }
  // The label moves in steps of 25: at 25 it is below the window, at 0 its first line is in view,
  // and at -25 its second.
  double labelY() { return bar().label()->y(); }
};

TEST_F(MarqueeTest, SitsOnTheMessageLayerAndQueuesAHundredBeforeTheMainScreen) {
  EXPECT_EQ(bar().parent(), game::GameLayerMgr::msgLayer.get());
  EXPECT_EQ(bar().x(), 117.5);
  EXPECT_EQ(bar().y(), 64);
  for (int i = 0; i < 101; ++i) msg().showMessage("公告" + std::to_string(i), MessageCtrl::MESSAGE_LEFT_ROLL);
  // Unlike the toasts, the marquee refuses the newest text when full and keeps the oldest, so
  // number 0 plays first.
  EXPECT_EQ(bar().waiting(), 100u) << "the 101st is dropped";
  EXPECT_FALSE(bar().playing());
  enterMainScene();
  EXPECT_TRUE(bar().playing());
  EXPECT_NE(bar().current()->text.find("公告0"), std::string::npos);
  EXPECT_FALSE(bar().touchable());
}

TEST_F(MarqueeTest, AOneLineTextStaysReadableForFourSeconds) {
  enterMainScene();
  msg().showMessage("服务器将于今晚维护", MessageCtrl::MESSAGE_LEFT_ROLL);
  EXPECT_EQ(labelY(), 25) << "the line starts below the window";
  EXPECT_EQ(bar().background()->alpha(), 0);
  // Measured from the request, the background is opaque by 400 ms and the line is in place by 710.
  // It is still there at 4660, hidden by 5060, and the background is gone by 5510.
  advance(400, 10);
  EXPECT_EQ(bar().background()->alpha(), 1);
  advance(310, 10);
  EXPECT_EQ(labelY(), 0);
  advance(3950, 10);
  EXPECT_EQ(labelY(), 0) << "still in the window 4 s after it arrived there";
  advance(400, 10);
  EXPECT_FALSE(bar().label()->visible()) << "done after the second slide";
  advance(450, 10);
  EXPECT_FALSE(bar().playing());
  EXPECT_FALSE(bar().background()->visible());
}

TEST_F(MarqueeTest, TallerTextsShowTheirFurtherLinesInTurn) {
  enterMainScene();
  msg().showMessage("第一行<br>第二行<br>第三行", MessageCtrl::MESSAGE_LEFT_ROLL);
  const double h = bar().label()->height();
  ASSERT_GT(h, 60) << "three lines";
  // Each further line adds about 4300 ms, a 4000 ms stay and a 300 ms slide. The second line is in
  // place by 5010 ms and the third by 9310. At 13460 the last slide is under way, and by 13660 it
  // is over.
  advance(710 + 4000 + 300, 10);
  EXPECT_EQ(labelY(), -25);
  advance(4300, 10);
  EXPECT_EQ(labelY(), -50);
  advance(4150, 10);
  EXPECT_LT(labelY(), -50) << "a fourth line only slides in at the very end";
  advance(200, 10);
  EXPECT_FALSE(bar().label()->visible()) << "and is hidden at once";
}

TEST_F(MarqueeTest, ATextArrivingDuringTheFadeOutPlaysAfterItWithANewFadeIn) {
  enterMainScene();
  msg().showMessage("第一条", MessageCtrl::MESSAGE_LEFT_ROLL);
  // At 5030 ms the text has just finished and the background is fading out, so no text is current
  // although the bar is still busy.
  advance(710 + 4000 + 320, 10);
  ASSERT_FALSE(bar().current());
  advance(100, 10);
  msg().showMessage("第二条", MessageCtrl::MESSAGE_LEFT_ROLL);
  EXPECT_FALSE(bar().current()) << "it waits for the fade";
  advance(400, 10);
  ASSERT_TRUE(bar().current());
  EXPECT_NE(bar().current()->text.find("第二条"), std::string::npos);
  EXPECT_LT(bar().background()->alpha(), 0.5) << "a new fade-in";
}

TEST_F(NotificationsTest, ServerAlertsWaitForTheMainScreenAndAreBounded) {
  // Twelve alerts are two more than the queue holds, so numbers 0 and 1 are lost and number 2
  // opens first.
  for (int i = 0; i < 12; ++i) msg().showMessage("警告" + std::to_string(i), MessageCtrl::MESSAGE_ALERT);
  EXPECT_EQ(msg().alerts().held().size(), game::MessageAlert::HOLD_LIMIT) << "the oldest are dropped";
  enterMainScene();
  EXPECT_FALSE(game::Alert::isOpen()) << "offered 2 s after the entry";
  advance(2100);
  ASSERT_TRUE(game::Alert::isOpen());
  EXPECT_NE(game::Alert::message()->text().find("警告2"), std::string::npos);
  // The whole queue is handed over in one go, and the later alerts then open one after another as
  // each is closed.
  EXPECT_TRUE(msg().alerts().held().empty());
  advance(400);
  tapOn(*game::Alert::okButton());
  advance(400);
  EXPECT_NE(game::Alert::message()->text().find("警告3"), std::string::npos) << "then the next one";
}

TEST_F(NotificationsTest, ServerAlertsOffTheMainScreenAreDroppedAfterAFewOffers) {
  enterMainScene();
  screen = "ARENA_SCREEN";
  msg().showMessage("离开主界面", MessageCtrl::MESSAGE_ALERT);
  for (int i = 0; i < game::MessageAlert::OFFER_LIMIT + 1; ++i) {
    // The event is dispatched directly because enterMainScene would set the screen back to the
    // main one. Each round outlasts the 2 s delay, so each event leads to an offer of its own.
    game::GameDispatcher::getInstance().dispatch(game::EventName::INTOSCENE_IMMEDIATELY);
    advance(2100);
  }
  EXPECT_TRUE(msg().alerts().held().empty()) << "not kept for ever";
  // Together with the empty queue this shows that the alert was dropped, not displayed.
  EXPECT_FALSE(game::Alert::isOpen());
}

}  // namespace
