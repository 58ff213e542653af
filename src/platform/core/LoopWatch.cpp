/*
 * Reports loop turns that run too long and ends the process when a stop signal is not acted on.
 * The loop side publishes its turn mark and current work in atomics, and the signal handler stores
 * the signal number in another; check() reads them, normally from the watch thread. These are
 * shared by all LoopWatch objects. A stop is first left to the input hook, which calls
 * App::quit(), and check() steps in only after the grace time.
 */
#include "platform/core/LoopWatch.h"

#include <fmt/format.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>

#include "platform/core/App.h"
#include "platform/core/Log.h"

namespace platform {

namespace {

// What the loop is on, readable from any thread. The turn mark is odd while a turn runs and grows with each one.
std::atomic<uint64_t> turnMark{0};
std::atomic<const char*> workLabel{"start-up"};
// A negative detail means there is none, and workText() then gives the label alone.
std::atomic<int64_t> workDetail{-1};

// A signal handler may only store a lock-free atomic.
std::atomic<int> stopNoted{0};
static_assert(std::atomic<int>::is_always_lock_free);
struct sigaction previousTerm {
}, previousInt{};
bool caught = false;

void noteStop(int sig) { stopNoted.store(sig); }

const char* signalName(int sig) { return sig == SIGINT ? "SIGINT" : sig == SIGTERM ? "SIGTERM" : "a signal"; }

std::string workText() {
  const char* label = workLabel.load();
  const int64_t detail = workDetail.load();
  return detail >= 0 ? fmt::format("{} {}", label, detail) : std::string(label);
}

int64_t steadyMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

void LoopWatch::catchStopSignals() {
  // A second call would save noteStop itself as the previous handler, and releaseStopSignals()
  // could then not restore the real one.
  if (caught) return;
  struct sigaction a {};
  a.sa_handler = noteStop;
  sigemptyset(&a.sa_mask);
  // Interrupted system calls that can be restarted carry on instead of failing with EINTR.
  a.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &a, &previousTerm);
  sigaction(SIGINT, &a, &previousInt);
  caught = true;
}

int LoopWatch::stopSignal() { return stopNoted.load(); }

void LoopWatch::releaseStopSignals() {
  if (caught) {
    sigaction(SIGTERM, &previousTerm, nullptr);
    sigaction(SIGINT, &previousInt, nullptr);
    caught = false;
  }
  stopNoted.store(0);
}

void LoopWatch::turnBegins() {
  // From 0 the mark becomes 3, turnEnds() makes it 2, and the next turn makes it 5. A turn that
  // begins without the last one having ended still gets a new odd mark.
  turnMark.store((turnMark.load() | 1) + 2);
  workLabel.store("the turn's start");
  workDetail.store(-1);
}

void LoopWatch::turnEnds() {
  turnMark.store(turnMark.load() & ~uint64_t{1});
  workLabel.store("waiting for the next turn");
  workDetail.store(-1);
}

void LoopWatch::setWork(const char* label, int64_t detail) {
  // Only the pointer is kept, so the text must outlive its use here; a string literal does.
  workLabel.store(label);
  workDetail.store(detail);
}

LoopWatch::LoopWatch(App& app, std::function<std::string()> screen) : LoopWatch(app, std::move(screen), Options{}) {}

LoopWatch::LoopWatch(App& app, std::function<std::string()> screen, Options options)
    : app_(app), screenFn_(std::move(screen)), options_(std::move(options)) {
  // _exit skips static destructors and atexit handlers, which could wait on or disturb a loop that
  // is still stuck.
  if (!options_.exit) options_.exit = [](int code) { ::_exit(code); };
  if (!options_.now) options_.now = steadyMs;
  // Each turn: the screen for the lines of the watch, and a noted stop honoured.
  hook_ = app_.addHook(App::Phase::Input, [this] {
    refreshScreen();
    if (stopSignal() && !app_.quitRequested()) {
      log::info("quit: {} received; the client stops", signalName(stopSignal()));
      app_.quit(0);
    }
  });
  if (options_.thread) thread_ = std::thread([this] { run(); });
}

LoopWatch::~LoopWatch() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Set under the lock, so the thread cannot miss the wake-up between testing stopping_ and
    // starting to wait.
    stopping_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
  // The app may be gone or replaced by now; a hook id means something only to the app that gave
  // it.
  if (App::exists() && &App::instance() == &app_) app_.removeHook(hook_);
}

void LoopWatch::refreshScreen() {
  if (!screenFn_) return;
  // Called outside the lock, so a slow screenFn_ does not hold up check().
  std::string screen = screenFn_();
  std::lock_guard<std::mutex> lock(mutex_);
  if (screen != screen_) screen_ = std::move(screen);
}

void LoopWatch::run() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (!stopping_) {
    wake_.wait_for(lock, std::chrono::milliseconds(options_.pollMs));
    if (stopping_) break;
    // check() takes mutex_ itself, and a std::mutex must not be locked twice by one thread.
    lock.unlock();
    check();
    lock.lock();
  }
}

void LoopWatch::report(const std::string& line) const {
  if (thread_.joinable() && std::this_thread::get_id() == thread_.get_id())
    log::writeOffLoop(log::Level::Warn, line);
  else
    log::write(log::Level::Warn, line);
}

void LoopWatch::check() {
  const int64_t now = options_.now();
  std::string screen;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    screen = screen_.empty() ? "no screen" : screen_;
  }
  const uint64_t mark = turnMark.load();
  if (mark & 1) {
    // Timing starts when a check first sees the mark, so the reported time can fall short of the
    // real one. With longTurnMs at 500, a turn first seen at 1000 is reported by the first check
    // at 1500 or later, and only once, since reportedMark_ then holds its mark.
    if (mark != timedMark_) {
      timedMark_ = mark;
      timedSince_ = now;
    } else if (now - timedSince_ >= options_.longTurnMs && reportedMark_ != mark) {
      reportedMark_ = mark;
      report(fmt::format("loop: a turn has run {} ms on {}, at {}", now - timedSince_, screen, workText()));
    }
  }
  const int sig = stopSignal();
  if (!sig) return;
  // The grace time runs from the first check that sees the signal, not from its arrival.
  if (stopSeenAt_ < 0) {
    stopSeenAt_ = now;
    return;
  }
  if (now - stopSeenAt_ < options_.graceMs) return;
  report(fmt::format("quit: {} not honoured within {} ms ({}, at {}); the process ends", signalName(sig),
                     options_.graceMs, screen, workText()));
  // The shell convention for death by signal: SIGINT (2) gives 130 and SIGTERM (15) gives 143.
  options_.exit(128 + sig);
  stopSeenAt_ = now;  // an exit that returns (tests) waits another grace
}

}  // namespace platform
