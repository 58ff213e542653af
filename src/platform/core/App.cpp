/*
 * Drives the main loop. A turn runs the input and I/O hooks, posted calls, due timers, the frame
 * event, then the display and render hooks, in that order. run() repeats turns until quit() and
 * paces them, while advance() steps a manual clock and runs turns from the caller. The posted
 * queue is guarded by a mutex; the hook list has no lock.
 */
#include "platform/core/App.h"

#include <time.h>

#include <chrono>

#include "platform/core/LoopWatch.h"
#include "platform/core/Singleton.h"

namespace platform {

App& App::instance() { return Singleton<App>::getInstance(); }
bool App::exists() { return Singleton<App>::exists(); }

App::App() : clock_(std::make_shared<RealClock>()), timers_(clock_.get()), loopThread_(std::this_thread::get_id()) {}

App::~App() = default;

void App::setClock(std::shared_ptr<Clock> clock) {
  clock_ = std::move(clock);
  manual_ = dynamic_cast<ManualClock*>(clock_.get());
  timers_.setClock(clock_.get());
  // Restarts the measurement on the new clock; otherwise the next frame event would carry the
  // difference between two unrelated clocks.
  lastTurn_ = clock_->appMs();
}

ManualClock& App::useManualClock() {
  if (!manual_) setClock(std::make_shared<ManualClock>());
  return *manual_;
}

int App::addHook(Phase phase, std::function<void()> fn) {
  int id = nextHook_++;
  hooks_.push_back({id, phase, std::make_shared<const std::function<void()>>(std::move(fn))});
  return id;
}

void App::removeHook(int id) {
  for (auto it = hooks_.begin(); it != hooks_.end(); ++it) {
    if (it->id == id) {
      hooks_.erase(it);
      return;
    }
  }
}

void App::post(std::function<void()> fn) {
  std::lock_guard<std::mutex> lock(postMutex_);
  posted_.push_back(std::move(fn));
}

void App::runPhase(Phase phase) {
  // Hooks may add or remove hooks; run the ones present at the start that are still registered. The ids of the
  // usual few sit on the stack: a turn runs four phases and should not allocate for them.
  constexpr size_t kInline = 16;
  int inlineIds[kInline];
  std::vector<int> more;
  size_t n = 0;
  for (auto& h : hooks_) {
    if (h.phase != phase) continue;
    if (n < kInline)
      inlineIds[n] = h.id;
    else
      more.push_back(h.id);
    ++n;
  }
  for (size_t i = 0; i < n; ++i) {
    // With 18 hooks in this phase, the first 16 ids come from the array and i = 17 reads more[1].
    const int id = i < kInline ? inlineIds[i] : more[i - kInline];
    for (auto& h : hooks_) {
      if (h.id == id) {
        // Shares ownership for the length of the call, so a hook that removes itself does not
        // destroy the function being run.
        const auto fn = h.fn;
        (*fn)();
        // Leaving the loop here matters: the call may have changed hooks_, which makes the loop's
        // iterators invalid.
        break;
      }
    }
  }
}

namespace {
int64_t threadCpuUs() {
  timespec ts{};
  if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts) != 0) return 0;
  return static_cast<int64_t>(ts.tv_sec) * 1000000 + ts.tv_nsec / 1000;
}
}  // namespace

void App::runOnce() {
  if (!turnObserver_) {
    runTurn();
    return;
  }
  const auto wall = std::chrono::steady_clock::now();
  const int64_t cpu = threadCpuUs();
  runTurn();
  TurnTimes t;
  // Read after the turn, which raises frames_, so this is the number of the turn just measured.
  t.frame = frames_;
  t.wallUs = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - wall).count();
  t.cpuUs = threadCpuUs() - cpu;
  // A copy: the observer may replace itself.
  auto observer = turnObserver_;
  observer(t);
}

void App::runTurn() {
  if (fixedStep_ > 0 && manual_) manual_->advance(fixedStep_);
  ++frames_;
  // What each step is on, for the watch of long turns.
  LoopWatch::turnBegins();
  LoopWatch::setWork("input");
  runPhase(Phase::Input);
  LoopWatch::setWork("network");
  runPhase(Phase::Io);
  std::vector<std::function<void()>> posted;
  {
    std::lock_guard<std::mutex> lock(postMutex_);
    // Taken out under the lock but run without it, so a posted function can call post() without a
    // deadlock; what it adds waits for the next turn.
    posted.swap(posted_);
  }
  LoopWatch::setWork("posted calls");
  for (auto& fn : posted) fn();
  LoopWatch::setWork("timers");
  timers_.runDue();
  int64_t now = clock_->appMs();
  int64_t elapsed = now - lastTurn_;
  lastTurn_ = now;
  LoopWatch::setWork("frame event");
  runtime_.dispatchEventWith(ENTER_FRAME, false, elapsed);
  LoopWatch::setWork("display frame");
  runPhase(Phase::DisplayFrame);
  LoopWatch::setWork("render");
  runPhase(Phase::Render);
  LoopWatch::turnEnds();
}

int App::run() {
  // Clears an earlier quit, so the loop can be run again.
  quit_ = false;
  loopThread_ = std::this_thread::get_id();
  auto next = std::chrono::steady_clock::now();
  while (!quit_) {
    runOnce();
    if (quit_) break;
    if (fixedStep_ > 0) {
      std::this_thread::yield();
      continue;
    }
    if (frameMs_ > 0) {
      // The target moves on from the previous target, not from the present time, so small sleep
      // errors do not add up. After an overlong turn it is reset to now, and the lost frames are
      // not made up.
      next += std::chrono::microseconds(static_cast<int64_t>(frameMs_ * 1000));
      auto now = std::chrono::steady_clock::now();
      if (next < now)
        next = now;
      else
        std::this_thread::sleep_until(next);
    }
  }
  return exitCode_;
}

void App::quit(int code) {
  quit_ = true;
  exitCode_ = code;
}

void App::setFixedStep(int64_t ms) {
  fixedStep_ = ms > 0 ? ms : 0;
  if (fixedStep_ > 0) useManualClock();
}

void App::advance(int64_t ms, int64_t frameMs) {
  ManualClock& c = useManualClock();
  if (frameMs <= 0) frameMs = 16;
  while (ms > 0) {
    // The last step takes what is left: advance(40, 16) steps by 16, 16 and 8, with a turn after
    // each.
    int64_t step = std::min(ms, frameMs);
    c.advance(step);
    ms -= step;
    runOnce();
  }
}

}  // namespace platform
