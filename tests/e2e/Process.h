#pragma once
// A child process with its standard output and error captured, for driving the real binaries. Every wait has
// a wall-clock limit; a child still running at the limit, or when the object goes, is killed.
//   Process p;
//   p.start(exe, {"--video", "offscreen"}, workDir);
//   auto r = p.finish(60000);   // r.exitCode, r.out, r.err
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace e2e {

class Process {
 public:
  struct Result {
    int exitCode = -1;  // 128 + the signal when a signal ended it
    bool timedOut = false;
    std::string out, err;
  };

  Process() = default;
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  // false with the reason when it cannot be started.
  bool start(const std::filesystem::path& exe, const std::vector<std::string>& args,
             const std::filesystem::path& workDir, std::string* error);
  bool running() const { return pid_ > 0; }
  // Reads output until a standard-output line contains `text`; false when the process ends or the time is up.
  bool waitForLine(const std::string& text, int timeoutMs);
  // Waits for the end; kills the process when it outlives the limit.
  Result finish(int timeoutMs);
  // Asks it to stop (SIGTERM), then finish().
  Result stop(int timeoutMs);
  const std::string& out() const { return result_.out; }

 private:
  // Reads what is there within the time left; false once both streams are closed.
  bool pump(int timeoutMs);
  pid_t pid_ = -1;
  int outFd_ = -1, errFd_ = -1;
  Result result_;
};

}  // namespace e2e
