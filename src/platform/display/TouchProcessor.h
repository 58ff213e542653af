#pragma once
// Turns raw pointer input (stage coordinates) into touches and TouchEvents on the stage's tree. Input is
// queued and processed once per display frame (advanceTime); several inputs of one touch in a frame are
// processed in turn. Tests enqueue directly:
//   tp.enqueue(1, TouchPhase::Began, 100, 50); tp.advanceTime(0.016);
#include <deque>
#include <memory>
#include <vector>

#include "platform/display/TouchEvent.h"

namespace platform {

class Stage;

class TouchProcessor {
 public:
  explicit TouchProcessor(Stage* stage);

  void enqueue(int id, TouchPhase phase, double globalX, double globalY);
  // Ends every current touch (focus lost, window hidden): each gets an "ended" event at its last position.
  void cancelTouches();
  void advanceTime(double seconds);
  // Processes what is queued now, with the app clock's timestamp.
  void processQueue();

  bool multitouchEnabled() const { return multitouch_; }
  void setMultitouchEnabled(bool on) { multitouch_ = on; }
  // Two begins within this many seconds and 40 logical px make a double tap.
  double multitapTime() const { return multitapTime_; }
  void setMultitapTime(double s) { multitapTime_ = s; }
  const std::vector<std::shared_ptr<Touch>>& currentTouches() const { return current_; }

 private:
  struct Input {
    int id;
    TouchPhase phase;
    double x, y;
  };
  void processTouches(const std::vector<Input>& inputs, double now);
  std::shared_ptr<Touch> touchById(int id) const;

  Stage* stage_;
  std::deque<Input> queue_;
  std::vector<std::shared_ptr<Touch>> current_;
  std::vector<std::shared_ptr<Touch>> lastTaps_;
  bool multitouch_ = true;
  double multitapTime_ = 0.3;
  double elapsed_ = 0;
};

}  // namespace platform
