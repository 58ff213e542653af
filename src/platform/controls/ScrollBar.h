#pragma once
// A simple scroll bar: a thumb (any display object, typically a three-slice image) whose length shows the
// visible share of the content and whose place shows the scroll position. Scrollers make one through their
// scroll-bar factories and keep its range and value in step; it takes no touches.
#include <memory>

#include "platform/controls/Control.h"

namespace platform {

class ScrollBar : public Control {
 public:
  explicit ScrollBar(Direction direction = Direction::Vertical);

  Direction direction() const { return direction_; }
  void setDirection(Direction d);
  double minimum() const { return minimum_; }
  double maximum() const { return maximum_; }
  double value() const { return value_; }
  // The visible amount, in the same units as the range.
  double page() const { return page_; }
  void setRange(double minimum, double maximum, double page);
  void setValue(double value);

  void setThumbSkin(DisplayObjectPtr skin);
  const DisplayObjectPtr& thumbSkin() const { return thumb_; }
  // Shortest the thumb gets along its axis.
  void setMinimumThumbLength(double length);
  void setPaddings(double top, double right, double bottom, double left);

 protected:
  void draw() override;

 private:
  Direction direction_;
  double minimum_ = 0, maximum_ = 0, value_ = 0, page_ = 0;
  DisplayObjectPtr thumb_;
  double thumbW_ = 0, thumbH_ = 0;  // the skin's own size
  double minThumb_ = 0;
  double padTop_ = 0, padRight_ = 0, padBottom_ = 0, padLeft_ = 0;
};

using ScrollBarPtr = std::shared_ptr<ScrollBar>;

}  // namespace platform
