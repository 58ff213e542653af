#pragma once
#include <functional>

#include "platform/core/EventDispatcher.h"

namespace platform {

// A call that runs at most once per loop turn, at the turn's frame event: request() marks it due however often
// it is asked, the frame runs it once. A flood of messages in one turn then costs one redraw (or one log line),
// not one per message. flush() runs a due call at once, for readers that need its effect now.
//   FrameCall redraw_{[this] { rebuildList(); }};
//   model.onChange -> redraw_.request();   list() -> redraw_.flush(), then the list
class FrameCall {
 public:
  explicit FrameCall(std::function<void()> fn);
  ~FrameCall();
  FrameCall(const FrameCall&) = delete;
  FrameCall& operator=(const FrameCall&) = delete;

  void request();
  void flush();
  // Forgets a due call without running it.
  void cancel();
  bool pending() const { return pending_; }

 private:
  void onFrame(Event& e);
  void unhook();
  std::function<void()> fn_;
  bool pending_ = false;
};

}  // namespace platform
