/*
 * Checks what is laid over the stage: pop-ups with their overlays, callouts opened beside a
 * button, and drags that carry an avatar. Callouts are pop-ups as well, so the same manager holds
 * a modal callout's overlay and decides which pop-up is on top. The managers are single shared
 * instances, reached through getInstance(). Touches and keys are simulated, while listeners count
 * or log the resulting events, so that a close or drop that is missing or happens twice is
 * noticed.
 */
#include <gtest/gtest.h>

#include "ControlsFixture.h"
#include "platform/controls/Button.h"
#include "platform/controls/Callout.h"
#include "platform/controls/DragDropManager.h"
#include "platform/controls/List.h"
#include "platform/controls/PopUpManager.h"

namespace controls_test {
namespace {

using namespace platform;

using PopUpTest = ControlsFixture;

// A control of a fixed size.
class Panel : public Control {
 public:
  Panel(double w, double h) : w_(w), h_(h) { addChild(box(w, h, 0x336699)); }

 protected:
  // The size is known once the control is validated, and it is the one given at construction.
  void draw() override { setSizeInternal(w_, h_, false); }

 private:
  double w_, h_;
};

TEST_F(PopUpTest, AModalPopUpBlocksTouchesBeneathAndTakesItsOverlayAlongWhenDisposed) {
  auto button = std::make_shared<Button>();
  // The button covers the whole stage, so a touch that gets past an overlay always triggers it.
  button->setDefaultSkin(box(960, 640));
  stage->addChild(button);
  EventCounter triggered;
  button->addEventListener(Button::TRIGGERED, triggered.listener());
  auto layer = std::make_shared<Sprite>();
  // Added after the button and therefore above it, as an overlay must be to catch the touches.
  stage->addChild(layer);
  PopUpManager& pm = PopUpManager::getInstance();
  pm.setRoot(layer);

  auto panel = std::make_shared<Panel>(200, 100);
  pm.addPopUp(panel, /*isModal=*/true, /*isCentered=*/true);
  EXPECT_EQ(panel->parent(), layer.get());
  // Centred on the stage at once, without a frame: (960 - 200) / 2 = 380 and (640 - 100) / 2 =
  // 270.
  EXPECT_EQ(panel->x(), 380);
  EXPECT_EQ(panel->y(), 270);
  auto overlay = pm.overlayOf(panel.get());
  ASSERT_NE(overlay, nullptr);
  // The overlay sits directly beneath its panel, so it covers what is below without covering the
  // panel.
  EXPECT_EQ(layer->getChildIndex(overlay.get()), layer->getChildIndex(panel.get()) - 1);
  EXPECT_EQ(overlay->width(), 960);
  frame();
  touch->tap(20, 20);  // on the overlay, not on the button
  EXPECT_EQ(triggered.count, 0);

  // The manager is not called here; it has to notice the disposal itself and take the overlay off,
  // or the button would stay blocked.
  panel->dispose();  // disposed in place
  EXPECT_FALSE(pm.isPopUp(panel.get()));
  EXPECT_EQ(overlay->parent(), nullptr);
  EXPECT_EQ(panel->parent(), nullptr);
  touch->tap(20, 20);
  EXPECT_EQ(triggered.count, 1);

  auto again = std::make_shared<Panel>(50, 50);
  // With the flags left out the pop-up is modal, since an overlay is expected for it.
  pm.addPopUp(again);
  // Fetched before the removal, because the manager forgets the pop-up and its overlay with it.
  auto overlay2 = pm.overlayOf(again.get());
  again->removeFromParent(true);  // or taken off its parent
  EXPECT_EQ(overlay2->parent(), nullptr);
  EXPECT_EQ(pm.popUpCount(), 0);
}

TEST_F(PopUpTest, TheTopLevelPopUpIsTheLastOneAdded) {
  PopUpManager& pm = PopUpManager::getInstance();
  auto a = std::make_shared<Panel>(10, 10), b = std::make_shared<Panel>(10, 10);
  pm.addPopUp(a, false, false);
  pm.addPopUp(b, false, false);
  EXPECT_FALSE(pm.isTopLevelPopUp(a.get()));
  EXPECT_TRUE(pm.isTopLevelPopUp(b.get()));
  // Taking the top one off makes the one below it the top again.
  pm.removePopUp(b.get());
  EXPECT_TRUE(pm.isTopLevelPopUp(a.get()));
  EXPECT_EQ(pm.overlayOf(a.get()), nullptr);
  // The factory's overlay is 10 x 10, so a width of 960 can only come from stretching.
  pm.setOverlayFactory([] { return box(10, 10, 0xFF0000); });
  pm.addPopUp(b, true, false);
  EXPECT_EQ(pm.overlayOf(b.get())->width(), 960) << "a custom overlay is stretched over the stage";
}

// --- callout -------------------------------------------------------------------------------------------------

class CalloutTest : public ControlsFixture {
 protected:
  void SetUp() override {
    ControlsFixture::SetUp();
    origin = std::make_shared<Button>();
    origin->setDefaultSkin(box(50, 50, 0x00FF00));
    origin->setPosition(400, 300);
    stage->addChild(origin);
    // The button needs its size before a callout can be placed beside it.
    frame();
  }
  // All callouts opened in a test report to the same counter, so expected counts add up from one
  // callout to the next.
  std::shared_ptr<Callout> open(CalloutDirection d = CalloutDirection::Down, bool modal = false) {
    auto c = Callout::show(std::make_shared<Panel>(100, 60), origin, d, modal);
    c->addEventListener(Callout::CLOSE, closes.listener());
    return c;
  }
  std::shared_ptr<Button> origin;
  EventCounter closes;
};

TEST_F(CalloutTest, OpensBesideItsOriginWithItsArrowAndPaddings) {
  auto c = open();
  c->setTopArrowSkin(box(20, 10));
  // The width becomes 100 + 14 + 14 = 128, and the height 60 + 12 + 12 plus the arrow's 10.
  c->setPaddings(12, 14, 12, 14);
  c->validate();
  EXPECT_EQ(c->actualDirection(), CalloutDirection::Down);
  EXPECT_EQ(c->width(), 128);
  EXPECT_EQ(c->height(), 10 + 84);
  // The callout starts where the button ends, at 300 + 50, and is centred on the button's middle,
  // 400 + 25.
  EXPECT_EQ(c->y(), 350);
  EXPECT_EQ(c->x(), 425 - 64);
  EXPECT_EQ(c->content()->x(), 14);
  EXPECT_EQ(c->content()->y(), 10 + 12);

  // The button now ends at 650, below the stage's 640, so the callout goes above and its bottom
  // edge meets the button's top.
  origin->setY(600);  // no room below any more
  c->setDirection(CalloutDirection::Any);
  frame();
  EXPECT_EQ(c->actualDirection(), CalloutDirection::Up);
  EXPECT_EQ(c->y() + c->height(), 600);
}

// A callout asked for one side opens there while it has room; without, it takes the opposite side when that has
// more, and it never reaches past the stage.
TEST_F(CalloutTest, ASideWithoutRoomGivesWayToTheOppositeOneAndTheCalloutStaysOnTheStage) {
  struct Case {
    CalloutDirection asked;
    double x, y;
    CalloutDirection opened;
  } cases[] = {
      {CalloutDirection::Up, 400, 300, CalloutDirection::Up},
      {CalloutDirection::Up, 400, 20, CalloutDirection::Down},
      {CalloutDirection::Down, 400, 600, CalloutDirection::Up},
      {CalloutDirection::Left, 20, 300, CalloutDirection::Right},
      {CalloutDirection::Right, 900, 300, CalloutDirection::Left},
  };
  // With the button at y 20, the 60 px panel does not fit above, but 570 px are free below. With
  // it at x 900, the button ends at 950 and leaves 10 px to the right for a panel 100 wide.
  for (const auto& c : cases) {
    origin->setPosition(c.x, c.y);
    frame();
    auto callout = open(c.asked);
    callout->validate();
    EXPECT_EQ(callout->actualDirection(), c.opened) << c.x << ", " << c.y;
    // Taken in the stage's coordinates, so that the limits 960 and 640 apply directly.
    const Rectangle b = callout->getBounds(stage.get());
    EXPECT_GE(b.x, 0);
    EXPECT_GE(b.y, 0);
    EXPECT_LE(b.right(), 960);
    EXPECT_LE(b.bottom(), 640);
    // Closed before the next case, so that every callout opens alone.
    callout->close(true);
  }
}

TEST_F(CalloutTest, ClosesOnATouchOutsideButNotInside) {
  auto c = open();
  frame();
  EXPECT_TRUE(c->isReadyToClose());
  // The middle of the 100 x 60 panel, which is inside the callout.
  touch->tap(c->x() + 50, c->y() + 30);
  EXPECT_EQ(closes.count, 0);
  touch->tap(50, 50);
  EXPECT_EQ(closes.count, 1);
  EXPECT_EQ(c->stage(), nullptr);
  EXPECT_TRUE(c->isDisposed()) << "closing by itself disposes it";
}

TEST_F(CalloutTest, TheTouchThatOpenedItDoesNotCloseItOnRelease) {
  std::shared_ptr<Callout> c;
  origin->addEventListener(TouchEvent::TOUCH, [&](Event& e) {
    // The test for an empty `c` keeps later touches on the button from opening a second callout.
    if (!c && static_cast<TouchEvent&>(e).getTouch(origin.get(), TouchPhase::Began)) c = open();
  });
  touch->down(420, 320);
  ASSERT_NE(c, nullptr);
  touch->move(40, 40);
  // This release belongs to the touch that opened the callout. It must not count as a touch
  // outside; the fresh tap below does.
  touch->up(40, 40);  // released outside
  EXPECT_EQ(closes.count, 0);
  touch->tap(40, 40);
  EXPECT_EQ(closes.count, 1);
}

TEST_F(CalloutTest, TheBackKeyCloseAndRemovalEachCloseItOnce) {
  auto c = open();
  frame();
  runtime->key(Keyboard::ESCAPE, true);  // the desktop's back key
  EXPECT_EQ(closes.count, 1);
  EXPECT_FALSE(c->isOpen());
  // With the callout closed, a second press has nothing to close and the count stays.
  runtime->key(Keyboard::ESCAPE, true);
  EXPECT_EQ(closes.count, 1);

  auto d = open();
  d->close();
  EXPECT_EQ(closes.count, 2);
  // A close() without an argument leaves the callout usable, unlike closing by an outside touch.
  EXPECT_FALSE(d->isDisposed());

  auto e = open(CalloutDirection::Down, /*modal=*/true);
  auto overlay = PopUpManager::getInstance().overlayOf(e.get());
  ASSERT_NE(overlay, nullptr);
  // Removal from the parent counts as a close too, and must take the overlay along.
  e->removeFromParent();
  EXPECT_EQ(closes.count, 3);
  EXPECT_EQ(overlay->parent(), nullptr);
}

TEST_F(CalloutTest, ACalloutUnderAnotherPopUpIgnoresOutsideTouches) {
  auto c = open();
  auto dialog = std::make_shared<Panel>(100, 100);
  PopUpManager::getInstance().addPopUp(dialog, false, false);
  frame();
  // The dialog stands at 0, 0 and covers this point. It is outside the callout, which would close
  // if it were the top pop-up.
  touch->tap(30, 30);  // on the dialog
  EXPECT_EQ(closes.count, 0);
  PopUpManager::getInstance().removePopUp(dialog.get(), true);
  touch->tap(700, 30);
  EXPECT_EQ(closes.count, 1);
}

// --- drag and drop -------------------------------------------------------------------------------------------

class DragTest : public ControlsFixture {
 protected:
  void SetUp() override {
    ControlsFixture::SetUp();
    source = box(100, 100, 0x00FF00);
    target = box(100, 100, 0xFF0000);
    // The target spans 300 to 400 across, clear of the source at 0 to 100, so a touch is over one
    // or the other.
    target->setX(300);
    stage->addChild(source);
    stage->addChild(target);
    avatar = box(40, 40, 0x0000FF);
    source->addEventListener(TouchEvent::TOUCH, [this](Event& e) {
      // The drag starts on the press itself, with no distance to cover first.
      if (const Touch* t = static_cast<TouchEvent&>(e).getTouch(source.get(), TouchPhase::Began)) {
        DragData bag;
        bag.setDataForFormat(format, std::string("card 7"));
        // The offsets are added to the touch: a press at 50 puts the avatar at 40.
        DragDropManager::getInstance().startDrag(source, *t, bag, avatar, -10, -10);
      }
    });
    source->addEventListener(DragDropEvent::DRAG_COMPLETE,
                             [this](Event& e) { completes.push_back(static_cast<DragDropEvent&>(e).isDropped()); });
    for (const char* type :
         {DragDropEvent::DRAG_ENTER, DragDropEvent::DRAG_MOVE, DragDropEvent::DRAG_EXIT, DragDropEvent::DRAG_DROP})
      target->addEventListener(type, [this, type](Event& e) {
        auto& d = static_cast<DragDropEvent&>(e);
        log.push_back(type);
        // The target accepts when the data has the format in `accepts`. A test that changes that
        // string gets a target that is entered but refuses.
        if (std::string(type) == DragDropEvent::DRAG_ENTER && d.dragData().hasDataForFormat(accepts))
          DragDropManager::getInstance().acceptDrag(target.get());
        if (std::string(type) == DragDropEvent::DRAG_DROP) dropped = *d.dragData().getAs<std::string>(format);
      });
  }
  // Equal by default, so drags are accepted unless a test says otherwise.
  std::string format = "avatar-drag-format", accepts = "avatar-drag-format";
  std::shared_ptr<Quad> source, target, avatar;
  std::vector<std::string> log;
  std::vector<bool> completes;
  std::string dropped;
};

TEST_F(DragTest, AnAcceptedDragDropsOnItsTarget) {
  touch->down(50, 50);
  EXPECT_TRUE(DragDropManager::getInstance().isDragging());
  EXPECT_EQ(avatar->parent(), stage.get());
  EXPECT_EQ(avatar->x(), 40);
  touch->move(320, 50);
  touch->move(330, 60);
  // The avatar follows the touch with the same offset: 330 - 10 = 320.
  EXPECT_EQ(avatar->x(), 320);
  EXPECT_EQ(DragDropManager::getInstance().acceptedTarget(), target.get());
  touch->up(330, 60);
  EXPECT_EQ(log, (std::vector<std::string>{"dragEnter", "dragMove", "dragMove", "dragDrop"}));
  EXPECT_EQ(dropped, "card 7");
  EXPECT_EQ(completes, std::vector<bool>{true});
  EXPECT_EQ(avatar->parent(), nullptr) << "the avatar is taken off, not disposed";
  EXPECT_FALSE(avatar->isDisposed());
  // The avatar is handed back able to take touches, ready for use in another drag.
  EXPECT_TRUE(avatar->touchable());
  EXPECT_FALSE(DragDropManager::getInstance().isDragging());
}

TEST_F(DragTest, ADragThatIsRefusedOrLeavesCompletesWithoutADrop) {
  accepts = "other-format";
  touch->drag({50, 50}, {320, 50}, 3);
  // A target that did not accept hears of the entry and nothing more, neither moves nor an exit or
  // a drop.
  EXPECT_EQ(log, std::vector<std::string>{"dragEnter"});
  EXPECT_EQ(completes, std::vector<bool>{false});

  accepts = format;
  // The log is cleared but `completes` is not, so the last check expects the refused drag's false
  // as well as this one's.
  log.clear();
  touch->down(50, 50);
  touch->move(320, 50);
  // 600 is past the target's right edge at 400, so the accepted target is left before the release.
  touch->move(600, 50);
  touch->up(600, 50);
  EXPECT_EQ(log, (std::vector<std::string>{"dragEnter", "dragExit"}));
  EXPECT_EQ(completes, (std::vector<bool>{false, false}));
}

TEST_F(DragTest, ADragTakesItsTouchFromAScrollingList) {
  auto list = std::make_shared<List>();
  std::vector<DataItem> rows;
  for (int i = 0; i < 50; ++i) rows.emplace_back(std::to_string(i));
  list->setDataProvider(std::make_shared<ListCollection>(rows));
  list->setSize(200, 400);
  list->setY(200);
  stage->addChildAt(list, 0);
  // The source moves from the stage into the list, which stands at y 200, so the touch at 50, 250
  // lands on it.
  list->addChild(source);  // a source inside the list: its drag must not scroll the list
  frame();
  // A drag of 150 px would scroll the 50 rows if the list still followed this touch.
  touch->drag({50, 250}, {50, 100}, 8);
  EXPECT_EQ(list->verticalScrollPosition(), 0);
  EXPECT_EQ(completes.size(), 1u);
}

}  // namespace
}  // namespace controls_test
