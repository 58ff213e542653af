#pragma once
// The root of the display tree: a logical stage (960 x 640 for the game) whatever the window size. The
// display runtime fits it into the window. Keys and text input are raised on it (KeyboardEvent.h).
//   stage->stageWidth();  stage->addChild(gameRoot);
#include "platform/display/DisplayObjectContainer.h"

namespace platform {

class Stage : public DisplayObjectContainer {
 public:
  Stage(double width, double height, uint32_t color = 0x000000);

  double stageWidth() const { return width_; }
  double stageHeight() const { return height_; }
  // Raises "resize" when the size changes.
  void setStageSize(double width, double height);
  // Colour the stage is cleared to each frame (0xRRGGBB).
  uint32_t color() const { return color_; }
  void setColor(uint32_t c) { color_ = c; }

  // Inside the stage rectangle a point that hits nothing else hits the stage itself; outside it, nothing.
  DisplayObject* hitTest(Point local) override;
  // The stage rectangle, whatever its children cover.
  Rectangle boundsIn(const Matrix& toSpace) const override;

  // The stage's position cannot change: these are ignored with a log line.
  void setWidth(double) override;
  void setHeight(double) override;

 private:
  double width_, height_;
  uint32_t color_;
};

using StagePtr = std::shared_ptr<Stage>;

}  // namespace platform
