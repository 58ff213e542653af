// The overlay: dim bands, border, tip, cursor, drag hint and skip button.
#include <gtest/gtest.h>

#include "GuideFixture.h"
#include "platform/display/TouchEvent.h"
#include "platform/tween/Juggler.h"
#include "uikit/alert/Alert.h"

namespace {

using game::GameLayerMgr;
using platform::Rectangle;

// The view under test is the fixture's own and is driven directly, without a guide deciding what
// to show. layer is only borrowed from GameLayerMgr.
class GuideViewTest : public guidetest::GuideFixture {
 protected:
  void SetUp() override {
    // The base fixture comes first, since the layer is taken from GameLayerMgr after it.
    // TearDown() goes the other way round and drops the view while the layer still stands.
    GuideFixture::SetUp();
    v = std::make_unique<game::GuideView>();
    layer = GameLayerMgr::newPlayerLayer.get();
  }
  void TearDown() override {
    v.reset();
    GuideFixture::TearDown();
  }
  static Rectangle rect(const platform::DisplayObject& o) { return {o.x(), o.y(), o.width(), o.height()}; }
  static void expectRect(const platform::DisplayObject& o, Rectangle r, const char* what) {
    EXPECT_EQ(rect(o), r) << what;
  }
  // A control under the overlay that counts the taps that reach it.
  std::shared_ptr<platform::Quad> target(double x, double y, double w, double h, int& taps) {
    auto q = std::make_shared<platform::Quad>(w, h, 0xff0000);
    q->setX(x);
    q->setY(y);
    // The listener holds a raw pointer: a shared one would make the quad own itself through its
    // listener. Counting the Ended phase alone makes one tap count once, and taps must outlive the
    // quad.
    q->addEventListener(platform::TouchEvent::TOUCH, [&taps, raw = q.get()](platform::Event& e) {
      if (static_cast<platform::TouchEvent&>(e).getTouch(raw, platform::TouchPhase::Ended)) ++taps;
    });
    show("X")->addChild(q);
    return q;
  }

  std::unique_ptr<game::GuideView> v;
  platform::DisplayObjectContainer* layer = nullptr;
};

TEST_F(GuideViewTest, BandsAndBorderSurroundTheHoleAndRepeatsAreFree) {
  // The hole ends at x 300 and y 130. On the 960 by 640 stage that leaves 660 to the right and 510
  // below. The side bands take the full height, the other two just the hole's width, so no two
  // bands overlap.
  v->showMask(layer, 100, 50, 200, 80);
  const auto& q = v->masklayers();
  expectRect(*q[0], {0, 0, 100, 640}, "left");
  expectRect(*q[1], {100, 0, 200, 50}, "above");
  expectRect(*q[2], {300, 0, 660, 640}, "right");
  expectRect(*q[3], {100, 130, 200, 510}, "below");
  // The border reaches 10 beyond the hole at the sides and 7 above and below: 200 + 20 and 80 +
  // 14.
  expectRect(*v->border(), {90, 43, 220, 94}, "border");
  EXPECT_EQ(layer->getChildAt(layer->numChildren() - 1), v->border()) << "the border on top of the bands";
  for (const auto& quad : q) EXPECT_EQ(quad->parent(), layer);

  // A width of 5 is a mark. A new layout would set it back to 100, so it shows whether the
  // repeated call did any work.
  q[0]->setWidth(5);
  v->showMask(layer, 100, 50, 200, 80);
  EXPECT_EQ(q[0]->width(), 5) << "the same rectangle lays nothing out";
  v->removeMask();
  EXPECT_FALSE(q[0]->parent());
  EXPECT_FALSE(v->border()->parent());
  // removeMask() must forget the last rectangle. Otherwise this call would count as a repeat and
  // leave the stage undimmed.
  v->showMask(layer, 100, 50, 200, 80);
  EXPECT_EQ(q[0]->width(), 100) << "after a remove the same rectangle is drawn again";
}

TEST_F(GuideViewTest, NoHoleDimsTheWholeStageWithoutABorder) {
  v->showMask(layer, 100, 50, 200, 80);
  // Width and height 0 mean no hole, and the position 300,200 is then ignored. The bands and
  // border of the mask before have to go.
  v->showMask(layer, 300, 200, 0, 0);
  const auto& q = v->masklayers();
  expectRect(*q[0], {0, 0, 960, 640}, "whole stage");
  EXPECT_EQ(q[0]->parent(), layer);
  for (int i = 1; i < 4; ++i) EXPECT_FALSE(q[i]->parent()) << i;
  EXPECT_FALSE(v->border()->parent());
}

TEST_F(GuideViewTest, BracketedWordsAreRedAndOtherTextIsPlain) {
  v->showMsg(layer, "点击【布阵】再点【菜单】", 10, 20, false);
  EXPECT_TRUE(v->label()->isHtmlText());
  EXPECT_EQ(v->label()->htmlText(),
            "点击<font color='#ff0000'>【布阵】</font>再点<font color='#ff0000'>【菜单】</font>");
  EXPECT_EQ(v->tip()->x(), 10);
  EXPECT_EQ(v->tip()->y(), 20);
  // The label was in HTML mode from the first text and has to leave it again for one without
  // brackets.
  v->showMsg(layer, "开始战斗吧！", 10, 20, false);
  EXPECT_FALSE(v->label()->isHtmlText());
  EXPECT_EQ(v->label()->text(), "开始战斗吧！");
  auto& skip = *v->skipBtn();
  EXPECT_EQ(skip.parent(), layer) << "the skip button comes with every tip";
  // The button keeps 20 points from the right and bottom edges, whatever its size.
  EXPECT_EQ(skip.x(), 960 - skip.width() - 20);
  EXPECT_EQ(skip.y(), 640 - skip.height() - 20);
  v->removeMsg();
  EXPECT_FALSE(skip.parent());
  EXPECT_FALSE(v->tip()->parent());
}

TEST_F(GuideViewTest, QuadsGoBelowATipOnTopAndTheUsualOrderStacksBottomToTop) {
  v->showMsg(layer, "先说话", 0, 0, false);
  // Adding a child again moves it to the top. The mask drawn next must still slip in below it, or
  // the talk would be dimmed.
  layer->addChild(v->tip());  // the tip the topmost child
  v->showMask(layer, 100, 50, 200, 80);
  EXPECT_LT(layer->getChildIndex(v->masklayers()[0].get()), layer->getChildIndex(v->tip().get()));
  v->removeMsg();
  v->removeMask();

  v->showMask(layer, 100, 50, 200, 80);
  v->showMsg(layer, "说话", 0, 0, false);
  v->showCursor(layer, 260, 90);
  // The order from bottom to top is read off the layer itself, so a stray extra child would fail
  // the comparison as well.
  std::vector<const platform::DisplayObject*> order;
  for (int i = 0; i < layer->numChildren(); ++i) order.push_back(layer->getChildAt(i).get());
  const auto& q = v->masklayers();
  EXPECT_EQ(order, (std::vector<const platform::DisplayObject*>{q[0].get(), q[1].get(), q[2].get(), q[3].get(),
                                                                v->border().get(), v->tip().get(), v->skipBtn().get(),
                                                                v->cursor().get()}));
}

TEST_F(GuideViewTest, QuadsTakeTouchesTheHoleLetsThemThroughAndTipBorderAndCursorPassThem) {
  int inHole = 0, behindDim = 0, behindTip = 0;
  // Three places are covered: within the hole, under the left band, and under the right band where
  // tip and cursor lie on top.
  target(150, 80, 20, 20, inHole);
  target(20, 300, 20, 20, behindDim);
  target(320, 400, 20, 20, behindTip);  // right of the hole, under the tip and the cursor
  v->showMask(layer, 100, 50, 200, 80);
  v->showMsg(layer, "说话", 300, 380, false);
  v->showCursor(layer, 310, 390);
  tap(160, 90);
  tap(30, 310);
  tap(330, 410);
  EXPECT_EQ(inHole, 1);
  EXPECT_EQ(behindDim, 0) << "the dim layer takes it";
  EXPECT_EQ(behindTip, 0) << "tip and cursor let it through to the dim band beneath";
  // The tip and the cursor are still showing. Taking only the bands away proves that it was the
  // band that stopped the tap.
  v->removeMask();
  tap(330, 410);
  EXPECT_EQ(behindTip, 1) << "without the bands the tip and cursor hide nothing";
  int underBorder = 0;
  target(95, 45, 4, 4, underBorder);  // under the border's top-left corner, inside no band
  v->showMask(layer, 99, 49, 200, 80);
  tap(97, 47);
  EXPECT_EQ(underBorder, 0) << "that spot is covered by the left band";
}

TEST_F(GuideViewTest, TapsAskForAPassOnlyWhileListeningAndNeverOnTheDialog) {
  auto& engine = ctrl();
  v->showMask(layer);
  v->showMsg(layer, "说话", 50, 100, false);
  tap(400, 300);
  EXPECT_EQ(engine.trigger(), 0) << "not listening";
  // The same text at the same place, now with listening on, so the flag must take effect even when
  // nothing else changes.
  v->showMsg(layer, "说话", 50, 100, true);
  EXPECT_TRUE(v->listening());
  tap(400, 300);
  EXPECT_EQ(engine.trigger(), game::GuideTrigger::TOUCH_GUIDE);
  EXPECT_TRUE(engine.passPending());

  // The trigger is set back to 0 so that the next check sees a new one and not the one left from
  // the last tap.
  engine.consumeTrigger();
  tapOn(*v->skipBtn());
  EXPECT_EQ(engine.trigger(), game::GuideTrigger::TOUCH_GUIDE) << "the skip button's tap counts as a tap too";
  EXPECT_TRUE(game::Alert::isOpen());
  advance(400);
  // The skip button's own trigger is cleared before the dialog is tapped, so any value found
  // afterwards must come from those taps.
  engine.consumeTrigger();
  // 480,320 is the middle of the stage, where the dialog stands.
  tap(480, 320);
  tapOn(*game::Alert::cancelButton());
  EXPECT_EQ(engine.trigger(), 0) << "taps on the dialog are the dialog's";
  advance(400);
  EXPECT_FALSE(game::Alert::isOpen());
  EXPECT_FALSE(model().allDone()) << "cancel only closes";

  v->removeMsg();
  EXPECT_FALSE(v->listening());
  tap(400, 300);
  EXPECT_EQ(engine.trigger(), 0);
}

TEST_F(GuideViewTest, SkipAfterConfirmationEndsTheTutorial) {
  // The progress has to be read before add(1), since nothing opens earlier.
  player().Player_Guide = "";
  model().context();
  model().add(1);
  v->showMsg(layer, "说话", 50, 100, false);
  tapOn(*v->skipBtn());
  ASSERT_TRUE(game::Alert::isOpen());
  EXPECT_EQ(game::Alert::okButton()->label(), "跳过");
  EXPECT_EQ(game::Alert::cancelButton()->label(), "取消");
  advance(400);
  // The tutorial ends through this button alone; the tap on the skip button above did no more than
  // open the dialog.
  tapOn(*game::Alert::okButton());
  advance(400);
  EXPECT_TRUE(model().allDone());
  EXPECT_TRUE(openIds().empty());
}

TEST_F(GuideViewTest, TheDragHintSlidesRestartsOnNewPointsAndTheCursorEndsIt) {
  // The drag hint and the plain cursor share this one object, so showing one has to end the other.
  auto& cur = *v->cursor();
  v->showMove(layer, 10, 20, 110, 220);
  EXPECT_EQ(cur.parent(), layer);
  EXPECT_EQ(cur.x(), 10);
  EXPECT_EQ(cur.y(), 20);
  advance(500);
  const double mid = cur.x();
  EXPECT_GT(mid, 10);
  EXPECT_LT(mid, 110);
  // Passes repeat the same call all the time. If that restarted the slide, the hint would never
  // get far from its first point.
  v->showMove(layer, 10, 20, 110, 220);
  EXPECT_EQ(cur.x(), mid) << "same points: the slide goes on";
  // 1200 in all since the start is more than one slide takes, so the cursor is on its way again
  // and nearer to the first point than at 500.
  advance(700);
  EXPECT_LT(cur.x(), mid) << "each pass starts again at the first point";
  v->showMove(layer, 300, 300, 400, 400);
  EXPECT_EQ(cur.x(), 300) << "new points restart at the new start";
  v->showCursor(layer, 5, 6);
  EXPECT_FALSE(v->moveShowing());
  // Had the slide been left running, it would have carried the cursor away from 5 in this time.
  advance(500);
  EXPECT_EQ(cur.x(), 5) << "the slide has stopped";
  v->removeCursor();
  EXPECT_FALSE(cur.parent());
}

}  // namespace
