/*
 * Runs the built quor_devserver as a child process and checks what its caller sees: the ready line
 * on standard output, exit status 0 after SIGINT or SIGTERM, and a nonzero status with a reason on
 * standard error when it cannot start. Process owns the child and the read ends of its two pipes.
 * A test checks started() first, then reads the ready line or waits for the exit, and reads the
 * error text last. Waits for output and for the exit have a time limit, so a silent server fails
 * the test instead of hanging it.
 */
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "DevServerFixture.h"

extern char** environ;

namespace devservertest {
namespace {

using Clock = std::chrono::steady_clock;

// quor_devserver run as scripts/run runs it, with its standard output and error read through pipes.
class Process {
 public:
  // A pipe that cannot be made leaves pid_ at -1, so started() is false and the destructor has no
  // child to kill.
  explicit Process(std::vector<std::string> args) {
    std::string exe = (testsupport::binaryDir() / "tools/devserver/quor_devserver").string();
    args.insert(args.begin(), exe);
    int out[2], err[2];
    if (pipe(out) != 0 || pipe(err) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, err[0]);
    std::vector<char*> argv;
    // argv points into the strings of args, so args must stay unchanged until posix_spawn has
    // returned.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, exe.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    // The parent gives up its write ends; while it held them, a read would not see end of file
    // after the child exits.
    close(out[1]);
    close(err[1]);
    out_ = out[0];
    err_ = err[0];
  }
  ~Process() {
    // A child already reaped by waitExit is not signalled again, because its process id may belong
    // to another process by then.
    if (pid_ > 0 && !exited_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (out_ >= 0) close(out_);
    if (err_ >= 0) close(err_);
  }
  bool started() const { return pid_ > 0; }

  // Standard output up to its first line end (waiting on the pipe, within the limit).
  std::string firstLine(std::chrono::seconds limit = std::chrono::seconds(20)) {
    std::string text;
    auto end = Clock::now() + limit;
    while (text.find('\n') == std::string::npos && Clock::now() < end) {
      pollfd p{out_, POLLIN, 0};
      // Polling in slices of 100 ms lets the loop look at the deadline again even when nothing
      // arrives.
      if (poll(&p, 1, 100) <= 0) continue;
      char buf[256];
      ssize_t n = read(out_, buf, sizeof buf);
      if (n <= 0) break;
      text.append(buf, static_cast<size_t>(n));
    }
    return text.substr(0, text.find('\n'));
  }

  // The exit status, or -1 when the process is still running at the limit.
  int waitExit(std::chrono::seconds limit = std::chrono::seconds(20)) {
    auto end = Clock::now() + limit;
    while (Clock::now() < end) {
      int status = 0;
      pid_t r = waitpid(pid_, &status, WNOHANG);
      if (r == pid_) {
        exited_ = true;
        // Death by a signal gives 128 plus its number, 137 for SIGKILL, so it cannot pass for a
        // clean exit with 0.
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      // Waiting on the error pipe keeps the loop from spinning and collects what the process says.
      pollfd p{err_, POLLIN, 0};
      if (poll(&p, 1, 50) > 0) drainErr();
    }
    return -1;
  }
  std::string errText() {
    drainErr();
    return err_text_;
  }
  void signal(int sig) { kill(pid_, sig); }

 private:
  void drainErr() {
    for (;;) {
      pollfd p{err_, POLLIN, 0};
      // The zero timeout takes what is in the pipe now and returns without waiting for more.
      if (poll(&p, 1, 0) <= 0) return;
      char buf[512];
      ssize_t n = read(err_, buf, sizeof buf);
      if (n <= 0) return;
      err_text_.append(buf, static_cast<size_t>(n));
    }
  }

  pid_t pid_ = -1;
  int out_ = -1;
  int err_ = -1;
  bool exited_ = false;
  std::string err_text_;
};

// Port 0 lets the system choose a free port. The order of the list matters: the taken port test
// overwrites element 5, the value of --game-port.
std::vector<std::string> freePorts() {
  return {"--pack", packDir().string(), "--web-port", "0", "--game-port", "0", "--policy-port", "0"};
}

TEST(DevServerExecutable, PrintsItsReadyLineAndStopsCleanlyOnSignals) {
  for (int sig : {SIGINT, SIGTERM}) {
    Process p(freePorts());
    ASSERT_TRUE(p.started());
    std::string line = p.firstLine();
    int web = 0, game = 0, policy = 0, cross = 0, used = 0;
    // %n stores the number of characters read and is not counted in the result, so 4 means that
    // all four ports were read, and used equal to the line's length means that nothing follows
    // them.
    ASSERT_EQ(std::sscanf(line.c_str(), "devserver ready: web %d, game %d, policy %d, cross %d%n", &web, &game, &policy,
                          &cross, &used),
              4)
        << line << "\n"
        << p.errText();
    EXPECT_EQ(static_cast<size_t>(used), line.size()) << line;
    EXPECT_GT(web, 0);
    EXPECT_NE(game, policy);
    EXPECT_GT(cross, 0);
    EXPECT_NE(cross, game);
    p.signal(sig);
    EXPECT_EQ(p.waitExit(), 0) << p.errText();
  }
}

TEST(DevServerExecutable, TakenPortOrBadArgumentsExitWithAReason) {
  devserver::DevServer::Options o;
  o.pack = packDir();
  o.webPort = o.gamePort = o.policyPort = 0;
  o.sink = [](const std::string&) {};
  // The holder keeps its game port bound for the whole test, which is what makes the first case
  // fail in the child.
  devserver::DevServer holder(o);
  std::string error;
  ASSERT_TRUE(holder.start(&error)) << error;

  struct Case {
    std::vector<std::string> args;
    int status;
    const char* says;
  };
  auto taken = freePorts();
  taken[5] = std::to_string(holder.gamePort());
  const Case cases[] = {
      {taken, 1, "(game port): Address already in use"},
      {{"--web-port", "0"}, 2, "--pack DIR is required"},
      {{"--pack", packDir().string(), "--game-port", "70000"}, 2, "is not a port"},
      {{"--pack", packDir().string(), "--verbose"}, 2, "unknown argument"},
      {{"--pack", packDir().string(), "--push", "parade:5"},
       2,
       "no event \"parade\" (known: resfight, worldboss, campwar, qualify, chat, burnboss, homecampwar, ladder, "
       "warreplace, warwatch, formation)"},
      {{"--pack", packDir().string(), "--push", "resfight:-1"}, 2, "is not a number of seconds"},
      {{"--pack", packDir().string(), "--push", "resfight"}, 2, "is not EVENT:SECONDS"},
      {{"--pack", packDir().string(), "--role-stamina", "-1"}, 2, "--role-stamina: \"-1\" is not an amount"},
      {{"--pack", packDir().string(), "--role-cleared", "5x"}, 2, "--role-cleared: \"5x\" is not a number"},
      {{"--pack", packDir().string(), "--role-camp", "3"}, 2, "--role-camp: \"3\" is not a camp"},
  };
  for (const auto& c : cases) {
    Process p(c.args);
    ASSERT_TRUE(p.started());
    // Waiting for the exit comes before the error text is searched: by then the child has written
    // all it will write.
    EXPECT_EQ(p.waitExit(), c.status) << c.says;
    EXPECT_NE(p.errText().find(c.says), std::string::npos) << p.errText();
  }
}

}  // namespace
}  // namespace devservertest
