#pragma once
#include <cstddef>
#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace platform {

class DisplayRuntime;
class Quad;

// A frame-rate and texture-memory readout over a runtime's stage: two rows of segment digits (frames per
// second in green, megabytes of textures in yellow), held at a corner, above everything else.
//   StatsDisplay::show(runtime, StatsDisplay::Corner::TopRight, 2);   StatsDisplay::hide(runtime);
class StatsDisplay : public Sprite {
 public:
  enum class Corner { TopLeft, TopRight, BottomLeft, BottomRight };
  static constexpr const char* NAME = "statsDisplay";
  static constexpr double UPDATE_SECONDS = 0.5;

  // Shows the readout (or moves the shown one) at the corner and scale.
  static std::shared_ptr<StatsDisplay> show(DisplayRuntime& runtime, Corner corner, double scale);
  static void hide(DisplayRuntime& runtime);
  static std::shared_ptr<StatsDisplay> of(const DisplayRuntime& runtime);

  StatsDisplay();
  ~StatsDisplay() override;

  // What the rows show now.
  int fps() const { return fps_; }
  size_t memoryMB() const { return memoryMB_; }
  double readoutWidth() const;
  double readoutHeight() const;

  void place(Corner corner, double scale);
  void dispose() override;

 private:
  void onFrame(Event& event);
  void redraw();
  void drawNumber(size_t value, double y, uint32_t color);

  std::shared_ptr<Sprite> digits_;
  Corner corner_ = Corner::TopRight;
  double frames_ = 0, seconds_ = 0;
  int fps_ = 0;
  size_t memoryMB_ = 0;
};

}  // namespace platform
