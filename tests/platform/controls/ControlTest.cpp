/*
 * Pins down the life cycle shared by the controls: initialization on joining the stage, drawing
 * when the validation queue runs, sizing, theming, and the swapping of screens by the navigator.
 * Probe and TrackedScreen write down what their overridden hooks experience, and the tests compare
 * those records with the expected order. Work on the stage waits for frame() unless a test calls
 * validate() itself, whereas theme styling and screen changes are checked straight after the call
 * that causes them.
 */
#include <gtest/gtest.h>

#include "ControlsFixture.h"
#include "platform/controls/ScreenNavigator.h"
#include "platform/controls/ThemeHook.h"

namespace controls_test {
namespace {

using namespace platform;

// Records what its hooks saw.
class Probe : public Control {
 public:
  int initialized = 0, draws = 0;
  // Holds the flags of the latest draw, not a history, since draw() clears it first.
  std::vector<std::string> seen;
  double measureW = 30, measureH = 20;
  // Borrowed and optional. The vector has to outlive any draw of the probe; when null, nothing is
  // logged.
  std::vector<std::string>* order = nullptr;
  std::string tag;

 protected:
  void initialize() override { ++initialized; }
  void draw() override {
    ++draws;
    seen.clear();
    // The flags are asked for inside draw(), while they describe this pass. They are recorded in
    // this fixed order, whatever order they were raised in.
    for (const char* f : {INVALIDATION_FLAG_DATA, INVALIDATION_FLAG_SELECTED, INVALIDATION_FLAG_SIZE})
      if (isInvalid(f)) seen.push_back(f);
    if (order) order->push_back(tag);
    // Reports the measured size. A width or height set explicitly still takes precedence over it.
    setSizeInternal(measureW, measureH, false);
  }
};

using ControlTest = ControlsFixture;

TEST_F(ControlTest, InitializesOnceAndDrawsOnlyWhatWasInvalidated) {
  auto p = std::make_shared<Probe>();
  stage->addChild(p);
  EXPECT_EQ(p->initialized, 1);
  EXPECT_EQ(p->draws, 0);  // not before the frame's validation
  frame();
  EXPECT_EQ(p->draws, 1);
  EXPECT_TRUE(p->isCreated());

  p->invalidate(Control::INVALIDATION_FLAG_DATA);
  // Two invalidations before a frame merge into one draw.
  p->invalidate(Control::INVALIDATION_FLAG_DATA);
  frame();
  EXPECT_EQ(p->draws, 2);
  EXPECT_EQ(p->seen, std::vector<std::string>{"data"});

  frame();
  EXPECT_EQ(p->draws, 2) << "nothing invalid, nothing drawn";

  p->invalidate(Control::INVALIDATION_FLAG_SELECTED);
  p->validate();  // on demand
  EXPECT_EQ(p->draws, 3);
  EXPECT_EQ(p->seen, std::vector<std::string>{"selected"});

  // Leaving and rejoining the stage must not run initialize() again.
  p->removeFromParent();
  stage->addChild(p);
  EXPECT_EQ(p->initialized, 1);
}

TEST_F(ControlTest, ExplicitSizeWinsOverMeasuredSize) {
  auto p = std::make_shared<Probe>();
  // The probe is never put on the stage, so no frame would validate it and the test does so by
  // hand.
  p->validate();
  EXPECT_EQ(p->width(), 30);
  EXPECT_EQ(p->height(), 20);
  p->setWidth(100);
  p->validate();
  EXPECT_EQ(p->width(), 100);
  EXPECT_EQ(p->height(), 20);
  // NAN means that no width is set, so the next validation takes the measured 44 again. With a
  // scale of 2, width() then reports 44 * 2 = 88.
  p->setWidth(NAN);  // back to measuring
  p->measureW = 44;
  p->validate();
  EXPECT_EQ(p->width(), 44);
  p->setScale(2);
  EXPECT_EQ(p->width(), 88);
}

TEST_F(ControlTest, QueueValidatesParentsBeforeChildrenAndOffStageControlsWait) {
  std::vector<std::string> order;
  auto parent = std::make_shared<Probe>();
  auto child = std::make_shared<Probe>();
  parent->order = child->order = &order;
  parent->tag = "parent";
  child->tag = "child";
  parent->addChild(child);
  stage->addChild(parent);
  frame();
  EXPECT_EQ(order, (std::vector<std::string>{"parent", "child"}));

  order.clear();
  // The child is invalidated first on purpose: the queue must go by depth in the tree, not by the
  // order of arrival.
  child->invalidate(Control::INVALIDATION_FLAG_DATA);
  parent->invalidate(Control::INVALIDATION_FLAG_DATA);
  frame();
  EXPECT_EQ(order, (std::vector<std::string>{"parent", "child"}));

  // Without a stage the control is left undrawn, even though it has been invalidated.
  auto loose = std::make_shared<Probe>();
  loose->invalidate();
  frame();
  EXPECT_EQ(loose->draws, 0);
}

TEST_F(ControlTest, ChangesMadeByTouchesAreDrawnInTheSameFrame) {
  // The queue may exist before the display hooks itself in; it still runs after the frame's touches.
  runtime->detach();
  // Asking for the instance here, while the runtime is detached, sets up the order of creation
  // that the test is about.
  ValidationQueue::getInstance();
  runtime->attach(app());
  frame();
  auto p = std::make_shared<Probe>();
  // The probe has no children to be touched, so its own area, 30 by 20 as measured, has to accept
  // the touch at (5, 5).
  p->setQuickHitAreaEnabled(true);
  stage->addChild(p);
  frame();
  p->addEventListener(TouchEvent::TOUCH, [&](Event&) { p->invalidate(Control::INVALIDATION_FLAG_DATA); });
  const int before = p->draws;
  touch->down(5, 5);
  // No frame() stands between the touch and this check, so the draw must come from the frame that
  // handled the touch.
  EXPECT_EQ(p->draws, before + 1);
}

TEST_F(ControlTest, ThemeStylesNestedControlsOnceBeforeTheirFirstDraw) {
  struct Styled : Probe {};
  ThemeHook theme(stage);
  int plain = 0, named = 0;
  bool drawnBeforeStyled = false;
  theme.setInitializer<Styled>([&](Styled& s) {
    ++plain;
    drawnBeforeStyled |= s.draws > 0;
  });
  // An initializer registered under a style name replaces the plain one for controls carrying that
  // name. This is why plain ends at 1 and not 2, although both controls are of type Styled.
  theme.setInitializer<Styled>([&](Styled&) { ++named; }, "special");

  auto holder = std::make_shared<Sprite>();
  auto a = std::make_shared<Styled>();
  auto b = std::make_shared<Styled>();
  b->addStyleName("special");
  // Has no initializer for its type, though it is the base of Styled, and so stays unstyled.
  auto other = std::make_shared<Probe>();
  holder->addChild(a);
  holder->addChild(b);
  holder->addChild(other);
  stage->addChild(holder);  // a whole subtree at once
  EXPECT_EQ(plain, 1);
  EXPECT_EQ(named, 1);
  EXPECT_FALSE(drawnBeforeStyled);
  EXPECT_FALSE(other->isStyled());

  holder->removeFromParent();
  stage->addChild(holder);
  EXPECT_EQ(plain, 1) << "styled once";
}

TEST_F(ControlTest, ThemeWithSubclassesReachesDerivedScreens) {
  struct MyScreen : Screen {};
  ThemeHook theme(stage);
  int n = 0;
  // The empty name selects the default style, and the final true extends the initializer to
  // derived types. MyScreen has none of its own and is reached through Screen.
  theme.setInitializer<Screen>(
      [&](Screen& s) {
        s.setOriginalDPI(96);
        ++n;
      },
      {}, true);
  stage->addChild(std::make_shared<MyScreen>());
  EXPECT_EQ(n, 1);
}

// --- screen navigator ----------------------------------------------------------------------------------------

class TrackedScreen : public Screen {
 public:
  // The log is borrowed and written to from dispose(), so it must outlive the screen. The tests
  // declare it before the navigator, which makes it the last to be destroyed.
  explicit TrackedScreen(std::vector<std::string>* log) : log_(log) {
    child = std::make_shared<Sprite>();
    addChild(child);
  }
  void dispose() override {
    // The entry is written before the base class does its disposal, so the log shows when disposal
    // begins and the id is read beforehand.
    log_->push_back("dispose " + screenID());
    Screen::dispose();
  }
  std::shared_ptr<Sprite> child;

 private:
  std::vector<std::string>* log_;
};

TEST_F(ControlTest, NavigatorSwapsScreensAndFiresBothEventsInsideTheShow) {
  std::vector<std::string> log;
  auto nav = std::make_shared<ScreenNavigator>();
  stage->addChild(nav);
  int built = 0;
  // The factory runs when the screen is shown, not when it is registered, and the count of builds
  // relies on that.
  nav->addScreen("A", [&] {
    ++built;
    return std::make_shared<TrackedScreen>(&log);
  });
  nav->addScreen("B", [&] { return std::make_shared<TrackedScreen>(&log); });
  nav->addEventListener(ScreenNavigator::TRANSITION_START,
                        [&](Event&) { log.push_back("start " + nav->activeScreenID()); });
  nav->addEventListener(ScreenNavigator::TRANSITION_COMPLETE, [&](Event&) { log.push_back("complete"); });

  auto a = nav->showScreen("A");
  EXPECT_EQ(log, (std::vector<std::string>{"start A", "complete"}));
  // Keeping this pointer lets the test inspect the screen after the navigator has dropped it. It
  // also keeps the address in use, so the later comparison with a new instance cannot match by
  // chance.
  auto first = std::static_pointer_cast<TrackedScreen>(a);
  EXPECT_EQ(first->owner(), nav.get());

  log.clear();
  EXPECT_EQ(nav->showScreen("A"), a) << "the active id again keeps the screen";
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(built, 1);

  nav->showScreen("B");
  // The old screen is disposed before the new one is announced, and the active id is already B
  // when the start event fires.
  EXPECT_EQ(log, (std::vector<std::string>{"dispose A", "start B", "complete"}));
  EXPECT_TRUE(first->isDisposed());
  EXPECT_TRUE(first->child->isDisposed());
  EXPECT_EQ(first->parent(), nullptr);

  log.clear();
  nav->showScreen("A");
  EXPECT_EQ(built, 2) << "an instance is never shown twice";
  EXPECT_NE(nav->activeScreen(), a);

  // An unknown id leaves the current screen in place and logs a warning, which the fixture's sink
  // collects.
  nav->showScreen("nope");
  EXPECT_EQ(nav->activeScreenID(), "A");
  EXPECT_FALSE(warnings.empty());

  nav->clearScreen();
  EXPECT_EQ(nav->activeScreen(), nullptr);
  EXPECT_EQ(nav->activeScreenID(), "");
  frame();
  // The navigator takes the stage's width even with no screen to measure.
  EXPECT_EQ(nav->width(), 960);
}

TEST_F(ControlTest, NavigatorSizesControlScreensToTheStage) {
  std::vector<std::string> log;
  auto nav = std::make_shared<ScreenNavigator>();
  stage->addChild(nav);
  nav->addScreen("A", [&] { return std::make_shared<TrackedScreen>(&log); });
  auto s = std::static_pointer_cast<Control>(nav->showScreen("A"));
  frame();
  EXPECT_EQ(s->width(), 960);
  EXPECT_EQ(s->height(), 640);
}

}  // namespace
}  // namespace controls_test
