#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace platform {

class App;

// Watches the main loop from a thread of its own. A turn that runs longer than a second is logged once, with the
// screen and the work it is on; a stop signal (SIGTERM, SIGINT) makes the loop quit at its next turn, and when
// the loop has not honoured it within three seconds the process ends there (stored files are written whole or
// not at all, so nothing is lost).
//   LoopWatch watch(app, [] { return activeScreenId(); });   // for the life of the run
//
// The loop tells what it is on through the static calls below; they cost an atomic store each and keep working
// whether or not a watch exists.
class LoopWatch {
 public:
  struct Options {
    int64_t longTurnMs = 1000;
    int64_t graceMs = 3000;
    int64_t pollMs = 100;
    // False: no thread; whoever owns the watch calls check() (tests).
    bool thread = true;
    // How the process ends when a stop is not honoured.
    std::function<void(int code)> exit;
    // Milliseconds of a monotonic clock.
    std::function<int64_t()> now;
  };

  LoopWatch(App& app, std::function<std::string()> screen);
  LoopWatch(App& app, std::function<std::string()> screen, Options options);
  ~LoopWatch();
  LoopWatch(const LoopWatch&) = delete;
  LoopWatch& operator=(const LoopWatch&) = delete;

  // SIGTERM and SIGINT only note themselves from now on; the watch acts on them. Until then they act as before.
  static void catchStopSignals();
  // The stop signal noted so far, 0 for none.
  static int stopSignal();
  // Tests: forgets a noted signal and gives SIGTERM and SIGINT back their previous handling.
  static void releaseStopSignals();

  // The loop's side. Labels are string literals; detail is a number that goes with the label (a message id),
  // -1 for none.
  static void turnBegins();
  static void turnEnds();
  static void setWork(const char* label, int64_t detail = -1);

  // One look at the loop: a long turn gets its line, an unhonoured stop ends the process.
  void check();

 private:
  void run();
  void report(const std::string& line) const;
  void refreshScreen();

  App& app_;
  std::function<std::string()> screenFn_;
  Options options_;
  int hook_ = 0;

  // Seen by check(): the turn being timed and since when, the turn already reported, when the stop was seen.
  uint64_t timedMark_ = 0;
  int64_t timedSince_ = 0;
  uint64_t reportedMark_ = 0;
  int64_t stopSeenAt_ = -1;

  mutable std::mutex mutex_;
  std::string screen_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace platform
