#pragma once
// Runs a script against the running client, one step after another on the app's loop. Touches go through the
// display runtime's pointer input (as the window delivers them), keys and text through its key and text input.
// Steps run in the input phase of each turn. A step that gives input ends the turn, so the step after it sees
// the frame that processed the input; checks, screenshots and satisfied waits run on within the same turn.
//
//   ScriptRunner runner(script.steps, {.app = &app, .runtime = &rt, .activeScreen = probe,
//                                      .screenshot = shoot, .scriptName = "road.txt"});
//   runner.start();
//   int code = app.run();                 // 0 when every step passed; kFailed with the step named on `err`
//   if (!runner.finished()) code = runner.interrupted();
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/script/Script.h"
#include "platform/display/TouchEvent.h"

namespace platform {
class App;
class DisplayRuntime;
}  // namespace platform

namespace script {

struct RunnerEnv {
  platform::App* app = nullptr;
  platform::DisplayRuntime* runtime = nullptr;
  // The navigator's active screen id; empty when no screen is shown.
  std::function<std::string()> activeScreen;
  // Writes the stage to a file; false with a reason when it cannot.
  std::function<bool(const std::filesystem::path&, std::string& why)> screenshot;
  // Real time in ms for the limits of the waits (a steady clock when empty): the client's own time runs on a
  // fixed step and says nothing about how long a peer may take.
  std::function<int64_t()> waitClock;
  // Where a failure is reported (std::cerr when null).
  std::ostream* err = nullptr;
  std::string scriptName = "script";
};

class ScriptRunner {
 public:
  static constexpr int kFailed = 1;
  // Scripted touches use the mouse's touch id.
  static constexpr int kTouchId = 0;

  ScriptRunner(std::vector<Step> steps, RunnerEnv env);
  ~ScriptRunner();
  ScriptRunner(const ScriptRunner&) = delete;
  ScriptRunner& operator=(const ScriptRunner&) = delete;

  // Runs the steps from the next turn's input phase on; quits the app when the script ends (0) or a step fails.
  void start();
  bool finished() const { return finished_; }
  bool failed() const { return !failure_.empty(); }
  // The report of the failing step; empty when none failed.
  const std::string& failure() const { return failure_; }
  // For a loop that ended before the script did: reports the step in progress and returns kFailed.
  int interrupted();

 private:
  enum class Outcome { Pending, Done, DoneYield, Failed };
  void turn();
  Outcome run(const Step& s);
  Outcome fail(const Step& s, const std::string& why);
  void finish(int code);
  std::string screen() const;
  int64_t waitNow() const;
  // Visible text fields of the stage, topmost last.
  std::vector<std::string> visibleTexts() const;
  void touch(platform::TouchPhase phase, double stageX, double stageY);
  std::ostream& err() const;

  std::vector<Step> steps_;
  RunnerEnv env_;
  size_t index_ = 0;
  bool begun_ = false;  // the current step has had its first turn
  int stage_ = 0;       // progress inside a touch step
  int64_t startMs_ = 0;
  int64_t waitStartMs_ = 0;
  bool finished_ = false;
  std::string failure_;
  int hook_ = 0;
};

// Prints "screen ID" on `out` each time the active screen changes (checked at the end of every turn).
class ScreenLog {
 public:
  ScreenLog(platform::App& app, std::function<std::string()> activeScreen, std::ostream& out);
  ~ScreenLog();
  ScreenLog(const ScreenLog&) = delete;
  ScreenLog& operator=(const ScreenLog&) = delete;

 private:
  void poll();
  platform::App& app_;
  std::function<std::string()> activeScreen_;
  std::ostream& out_;
  std::string last_;
  int hook_ = 0;
};

}  // namespace script
