#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Timers.h"

namespace platform {

// The one main loop. Each turn runs, in order: input hooks (SDL events), I/O hooks (socket and HTTP polling),
// posted calls, due timeouts and timers, the runtime frame event, display-frame hooks (the display tree's
// frame event and its juggler; they stop while the tree is stopped), then render hooks.
class App {
 public:
  enum class Phase { Input, Io, DisplayFrame, Render };
  // Name of the runtime's own frame event on runtime(); its data is the int64_t ms since the previous turn.
  static constexpr const char* ENTER_FRAME = "enterFrame";

  static App& instance();
  static bool exists();
  App();
  ~App();

  Clock& clock() { return *clock_; }
  // A manual clock when the app runs on one (tests, fixed-step runs), else nullptr.
  ManualClock* manualClock() { return manual_; }
  void setClock(std::shared_ptr<Clock> clock);
  // Switches to a manual clock and returns it (tests).
  ManualClock& useManualClock();
  int64_t now() const { return clock_->appMs(); }
  int64_t wallNow() const { return clock_->wallMs(); }

  TimerQueue& timers() { return timers_; }
  EventDispatcher& runtime() { return runtime_; }

  int addHook(Phase phase, std::function<void()> fn);
  void removeHook(int id);

  // Runs fn on the loop at the start of the next turn's timer phase. Callable from any thread.
  void post(std::function<void()> fn);

  void runOnce();
  // Runs turns until quit(); paces real-clock runs to the frame rate. Returns the exit code.
  int run();
  void quit(int code = 0);
  bool quitRequested() const { return quit_; }
  int exitCode() const { return exitCode_; }

  // Fixed-step mode: the app clock advances exactly ms per turn and turns are not paced.
  void setFixedStep(int64_t ms);
  void setFrameRate(int fps) { frameMs_ = fps > 0 ? 1000.0 / fps : 0; }
  uint64_t frameCount() const { return frames_; }

  // Tests: advances the manual clock by ms in steps of frameMs, running one turn per step.
  void advance(int64_t ms, int64_t frameMs = 16);

  bool isLoopThread() const { return std::this_thread::get_id() == loopThread_; }

  // What one turn took: wall time and the loop thread's CPU time, in microseconds.
  struct TurnTimes {
    uint64_t frame = 0;
    int64_t wallUs = 0;
    int64_t cpuUs = 0;
  };
  // Called at the end of every turn (frame-time logs); empty for none, which costs nothing.
  void setTurnObserver(std::function<void(const TurnTimes&)> observer) { turnObserver_ = std::move(observer); }

 private:
  std::shared_ptr<Clock> clock_;
  ManualClock* manual_ = nullptr;
  TimerQueue timers_;
  EventDispatcher runtime_;
  struct Hook {
    int id;
    Phase phase;
    // Counted, so that a hook that removes itself while it runs stays whole until it returns.
    std::shared_ptr<const std::function<void()>> fn;
  };
  std::vector<Hook> hooks_;
  int nextHook_ = 1;
  std::mutex postMutex_;
  std::vector<std::function<void()>> posted_;
  bool quit_ = false;
  int exitCode_ = 0;
  int64_t fixedStep_ = 0;
  double frameMs_ = 1000.0 / 60;
  int64_t lastTurn_ = 0;
  uint64_t frames_ = 0;
  std::thread::id loopThread_;
  std::function<void(const TurnTimes&)> turnObserver_;
  void runPhase(Phase phase);
  void runTurn();
};

}  // namespace platform
