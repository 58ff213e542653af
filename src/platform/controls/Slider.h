#pragma once
// A value between a minimum and a maximum, set by touching or dragging along the track. The track is one skin,
// or two (the minimum track from the start to the value, the maximum track from the value to the end); the
// thumb is optional. Raises "change" when the value changes (from a touch or from code).
//   slider->setRange(0, 100); slider->setStep(1);
//   slider->setMinimumTrackSkin(fill); slider->setMaximumTrackSkin(rest); slider->setThumbVisible(false);
#include <functional>
#include <memory>
#include <vector>

#include "platform/controls/Control.h"
#include "platform/display/TouchEvent.h"

namespace platform {

enum class TrackLayoutMode { Single, MinMax };

class Slider : public Control {
 public:
  static constexpr const char* CHANGE = "change";
  Slider();

  double minimum() const { return minimum_; }
  double maximum() const { return maximum_; }
  void setRange(double minimum, double maximum);
  double value() const { return value_; }
  // Clamped to the range and rounded to the step.
  void setValue(double v);
  double step() const { return step_; }
  void setStep(double s);
  Direction direction() const { return direction_; }
  void setDirection(Direction d);

  // A second track skin switches to the two-part layout.
  void setMinimumTrackSkin(DisplayObjectPtr skin);
  void setMaximumTrackSkin(DisplayObjectPtr skin);
  TrackLayoutMode trackLayoutMode() const { return trackMode_; }
  void setTrackLayoutMode(TrackLayoutMode m);
  void setThumbSkin(DisplayObjectPtr skin);
  bool isThumbVisible() const { return thumbVisible_; }
  void setThumbVisible(bool on);
  const DisplayObjectPtr& thumbSkin() const { return thumb_; }
  const DisplayObjectPtr& minimumTrackSkin() const { return minTrack_; }
  const DisplayObjectPtr& maximumTrackSkin() const { return maxTrack_; }

 protected:
  void draw() override;

 private:
  void onTouch(Event& e);
  void valueFromTouch(const Touch& t);
  double ratio() const;
  double minimum_ = 0, maximum_ = 1, value_ = 0, step_ = 0;
  Direction direction_ = Direction::Horizontal;
  TrackLayoutMode trackMode_ = TrackLayoutMode::Single;
  DisplayObjectPtr minTrack_, maxTrack_, thumb_;
  double minTrackW_ = 0, minTrackH_ = 0, thumbW_ = 0, thumbH_ = 0;
  bool thumbVisible_ = true;
  int touchId_ = -1;
};

}  // namespace platform
