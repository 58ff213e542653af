// The guide's dim bands around a hole that the scrolling town carries partly off the stage.
#include <gtest/gtest.h>

#include <algorithm>

#include "../uikit/UiKitFixture.h"
#include "platform/display/Quad.h"
#include "platform/display/TouchEvent.h"
#include "shell/root/GameLayerMgr.h"
#include "town/guide/GuideView.h"

namespace {

class GuideMaskTest : public uikittest::UiKitFixture {};

// The town scrolls the tower in from past the stage's edge: the hole follows it frame by frame, and the band
// beyond the hole has no room for a while before it grows again.
TEST_F(GuideMaskTest, AHoleScrolledInFromPastTheStageEdgeTakesTheTapWhereverItStops) {
  struct Case {
    const char* what;
    double x0, y0, x1, y1, w, h;
  };
  const Case cases[] = {
      {"in from the right", 1100, 200, 156, 200, 402, 120},
      {"in from the bottom", 300, 700, 300, 200, 200, 160},
      {"in from past both", 1000, 660, 400, 240, 400, 300},
      {"in from the left and top", -250, -150, 100, 60, 300, 200},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    game::GuideView v;
    auto* layer = game::GameLayerMgr::newPlayerLayer.get();
    int taps = 0, expected = 0;
    auto target = std::make_shared<platform::Quad>(4, 4, 0xff0000);
    target->addEventListener(platform::TouchEvent::TOUCH, [&taps, raw = target.get()](platform::Event& e) {
      if (static_cast<platform::TouchEvent&>(e).getTouch(raw, platform::TouchPhase::Ended)) ++taps;
    });
    stage().addChildAt(target, 0);
    const int steps = 8;
    for (int i = 0; i <= steps; ++i) {
      const double x = c.x0 + (c.x1 - c.x0) * i / steps, y = c.y0 + (c.y1 - c.y0) * i / steps;
      v.showMask(layer, x, y, c.w, c.h);
      for (const auto& q : v.masklayers()) {
        EXPECT_GE(q->scaleX(), 0) << "step " << i;
        EXPECT_GE(q->scaleY(), 0) << "step " << i;
      }
      // A spot of the hole that is on the stage, if any.
      const double px = std::max(x, 0.0) + 5, py = std::max(y, 0.0) + 5;
      if (px >= v.STAGE_W || py >= v.STAGE_H) continue;
      target->setX(px - 2);
      target->setY(py - 2);
      tap(px, py);
      EXPECT_EQ(taps, ++expected) << "step " << i << ": the control in the hole takes the tap";
    }
    EXPECT_GT(expected, 0);
    v.removeMask();
    target->removeFromParent();
  }
}

}  // namespace
