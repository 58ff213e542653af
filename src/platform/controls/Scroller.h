#pragma once
// Base of everything that scrolls (lists, scroll containers, scroll texts): a view of the content clipped to
// the control, moved by touch drags past a threshold, thrown with deceleration on release (on the app clock,
// through the main juggler), optionally snapping to pages, with elastic edges and scroll bars.
//
// Events: "scrollStart" when a drag or an animated scroll begins, "scroll" on every change of a scroll
// position (drag, throw or code), "scrollComplete" when scrolling has come to rest.
//
// A drag claims its touch (TouchClaims), so a button or cell under the finger gives no tap.
//   list->setVerticalScrollPosition(300);        // raises "scroll"; clamped to the content at validation
//   list->scrollToPosition(NAN, 0, 0.3);          // animated; NaN keeps an axis
//   list->setSnapToPages(true);  list->verticalPageIndex();
#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "platform/controls/Control.h"
#include "platform/controls/ScrollBar.h"
#include "platform/display/TouchEvent.h"

namespace platform {

enum class ScrollPolicy { Auto, On, Off };
// Fixed bars stand beside the content; floating ones lie over it and show only while scrolling.
enum class ScrollBarDisplayMode { Float, Fixed, None };

class Scroller : public Control {
 public:
  static constexpr const char* SCROLL_START = "scrollStart";
  static constexpr const char* SCROLL = "scroll";
  static constexpr const char* SCROLL_COMPLETE = "scrollComplete";
  using ScrollBarFactory = std::function<ScrollBarPtr()>;

  Scroller();
  ~Scroller() override;

  // --- position --------------------------------------------------------------------------------------------
  double horizontalScrollPosition() const { return hPos_; }
  void setHorizontalScrollPosition(double v);
  double verticalScrollPosition() const { return vPos_; }
  void setVerticalScrollPosition(double v);
  // As of the last validation.
  double minHorizontalScrollPosition() const { return 0; }
  double maxHorizontalScrollPosition() const { return maxH_; }
  double minVerticalScrollPosition() const { return 0; }
  double maxVerticalScrollPosition() const { return maxV_; }
  // NaN keeps an axis where it is; seconds <= 0 jumps.
  void scrollToPosition(double h, double v, double seconds = 0);
  // -1 keeps an axis.
  void scrollToPageIndex(int h, int v, double seconds = -1);
  // Ends a drag's effect or an animation where the content stands now (then back inside the edges).
  void stopScrolling();
  bool isScrolling() const { return scrolling_; }
  bool isDragging() const { return draggingH_ || draggingV_; }

  // --- behaviour -------------------------------------------------------------------------------------------
  ScrollPolicy horizontalScrollPolicy() const { return hPolicy_; }
  void setHorizontalScrollPolicy(ScrollPolicy p);
  ScrollPolicy verticalScrollPolicy() const { return vPolicy_; }
  void setVerticalScrollPolicy(ScrollPolicy p);
  bool hasElasticEdges() const { return elastic_; }
  void setHasElasticEdges(bool on) { elastic_ = on; }
  // Share of a drag past an edge that moves the content.
  void setElasticity(double e) { elasticity_ = std::clamp(e, 0.0, 1.0); }
  // Share of a throw's overshoot past an edge that is kept before snapping back.
  void setThrowElasticity(double e) { throwElasticity_ = std::clamp(e, 0.0, 1.0); }
  void setElasticSnapDuration(double seconds) { elasticSnap_ = std::max(0.0, seconds); }
  // Share of the velocity kept per millisecond of a throw (0.998 by default).
  double decelerationRate() const { return decel_; }
  void setDecelerationRate(double r);
  // Pixels a touch must move before it becomes a drag (10 by default).
  double minimumDragDistance() const { return minDrag_; }
  void setMinimumDragDistance(double px) { minDrag_ = std::max(0.0, px); }
  // Scroll-bar and keyboard step; 0 for none. Stored for the screens that set it.
  double horizontalScrollStep() const { return hStep_; }
  void setHorizontalScrollStep(double s) { hStep_ = s; }
  double verticalScrollStep() const { return vStep_; }
  void setVerticalScrollStep(double s) { vStep_ = s; }

  // --- pages -----------------------------------------------------------------------------------------------
  bool snapToPages() const { return snapToPages_; }
  void setSnapToPages(bool on);
  // 0: the view's size.
  void setPageWidth(double w) { pageW_ = std::max(0.0, w); }
  void setPageHeight(double h) { pageH_ = std::max(0.0, h); }
  double pageWidth() const;
  double pageHeight() const;
  int horizontalPageIndex() const;
  int verticalPageIndex() const;
  int horizontalPageCount() const;
  int verticalPageCount() const;
  void setPageThrowDuration(double seconds) { pageThrow_ = std::max(0.0, seconds); }
  // Release speed (px per ms) from which a throw moves on to the next page instead of the nearest one.
  void setMinimumPageThrowVelocity(double v) { minPageVelocity_ = std::max(0.0, v); }

  // --- scroll bars -----------------------------------------------------------------------------------------
  void setHorizontalScrollBarFactory(ScrollBarFactory f);
  void setVerticalScrollBarFactory(ScrollBarFactory f);
  ScrollBarDisplayMode scrollBarDisplayMode() const { return barMode_; }
  void setScrollBarDisplayMode(ScrollBarDisplayMode m);
  const ScrollBarPtr& horizontalScrollBar() const { return hBar_; }
  const ScrollBarPtr& verticalScrollBar() const { return vBar_; }

  // --- view ------------------------------------------------------------------------------------------------
  void setPadding(double all) { setPaddings(all, all, all, all); }
  void setPaddings(double top, double right, double bottom, double left);
  // The visible area of the content as of the last validation.
  double viewWidth() const { return viewW_; }
  double viewHeight() const { return viewH_; }

  DisplayObject* hitTest(Point local) override;
  void dispose() override;

 protected:
  // Lays the content out for a view of viewW x viewH at the current scroll positions and reports the content's
  // size. NaN on an axis: the scroller has no size there yet and will be as large as the content.
  virtual void refreshViewPort(double viewW, double viewH, double& contentW, double& contentH) = 0;
  // What moves: the subclass's content goes in here, at content coordinates.
  const std::shared_ptr<Sprite>& viewPort() const { return content_; }
  void draw() override;
  // Where an item must come to be in view (used by lists), clamped.
  double clampH(double v) const { return std::clamp(v, 0.0, maxH_); }
  double clampV(double v) const { return std::clamp(v, 0.0, maxV_); }
  bool canScrollH() const;
  bool canScrollV() const;

 private:
  class Animation;
  struct Sample {
    int64_t ms;
    double x, y;
  };
  void onTouch(Event& e);
  void onClaim(Event& e);
  void onRemovedFromStage(Event& e);
  void beginTracking(const Touch& t);
  void endTracking(bool released);
  void dragTo(Point p);
  void setPositionsInternal(double h, double v);
  void startScrolling();
  void completeScrolling();
  void finishScrolling();
  void throwAxis(bool horizontal, double velocity);
  void animateAxis(bool horizontal, double to, double seconds, bool decelerate);
  void stopAnimation();
  bool isAnimating() const;
  void onAxisDone(bool horizontal);
  void refreshBars();
  void ensureBars();

  double hPos_ = 0, vPos_ = 0;
  double maxH_ = 0, maxV_ = 0;
  double contentW_ = 0, contentH_ = 0;
  double viewW_ = 0, viewH_ = 0;
  double padTop_ = 0, padRight_ = 0, padBottom_ = 0, padLeft_ = 0;
  ScrollPolicy hPolicy_ = ScrollPolicy::Auto, vPolicy_ = ScrollPolicy::Auto;
  bool elastic_ = true;
  double elasticity_ = 0.33, throwElasticity_ = 0.05, elasticSnap_ = 0.5;
  double decel_ = 0.998;
  double minDrag_ = 10;
  double hStep_ = 0, vStep_ = 0;
  bool snapToPages_ = false;
  double pageW_ = 0, pageH_ = 0, pageThrow_ = 0.5, minPageVelocity_ = 0.3;

  ScrollBarFactory hBarFactory_, vBarFactory_;
  bool barsDirty_ = false;
  ScrollBarDisplayMode barMode_ = ScrollBarDisplayMode::Float;
  ScrollBarPtr hBar_, vBar_;

  std::shared_ptr<Sprite> holder_, content_;

  int touchId_ = -1;
  Point touchStart_;
  double startH_ = 0, startV_ = 0;
  bool draggingH_ = false, draggingV_ = false;
  bool scrolling_ = false;
  std::vector<Sample> samples_;
  std::shared_ptr<Animation> anim_;
  bool internalSet_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform
