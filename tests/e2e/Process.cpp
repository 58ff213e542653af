/*
 * Runs a child process with its standard output and error on two pipes and gathers both into one
 * result. start() sets the pid and the two read ends, and pump() is the one place that reads them,
 * so waitForLine() and finish() both go through it. pid_ above 0 means a child not yet reaped, and
 * a descriptor of -1 means a closed stream. finish() reaps the child and clears pid_, after which
 * it and stop() just return the stored result.
 */
#include "Process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

extern char** environ;

namespace e2e {

namespace {

using Clock = std::chrono::steady_clock;

int msLeft(Clock::time_point deadline) {
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  // Never below 0, because poll() takes a negative timeout as no limit at all.
  return left > 0 ? static_cast<int>(left) : 0;
}

void closeFd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

}  // namespace

Process::~Process() {
  if (pid_ > 0) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  closeFd(outFd_);
  closeFd(errFd_);
}

bool Process::start(const std::filesystem::path& exe, const std::vector<std::string>& args,
                    const std::filesystem::path& workDir, std::string* error) {
  int out[2], err[2];
  // Close-on-exec keeps the pipe ends themselves out of the child; the copies dup2 makes on
  // descriptors 1 and 2 lack that flag and stay open.
  if (::pipe2(out, O_CLOEXEC) != 0) return *error = std::strerror(errno), false;
  if (::pipe2(err, O_CLOEXEC) != 0) {
    ::close(out[0]);
    ::close(out[1]);
    return *error = std::strerror(errno), false;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
  posix_spawn_file_actions_addchdir_np(&actions, workDir.c_str());

  std::vector<std::string> argvStore;
  argvStore.push_back(exe.string());
  argvStore.insert(argvStore.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // These pointers go into argvStore's strings, so argvStore must not change until the spawn is
  // done.
  for (auto& a : argvStore) argv.push_back(a.data());
  argv.push_back(nullptr);

  pid_t pid = -1;
  // The error number is the return value, not errno. A relative exe is looked up from workDir,
  // since the file actions run before the exec.
  int rc = ::posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  ::close(err[1]);
  if (rc != 0) {
    ::close(out[0]);
    ::close(err[0]);
    *error = "cannot start " + exe.string() + ": " + std::strerror(rc);
    return false;
  }
  pid_ = pid;
  outFd_ = out[0];
  errFd_ = err[0];
  result_ = {};
  return true;
}

bool Process::pump(int timeoutMs) {
  pollfd fds[2];
  nfds_t n = 0;
  if (outFd_ >= 0) fds[n++] = {outFd_, POLLIN, 0};
  if (errFd_ >= 0) fds[n++] = {errFd_, POLLIN, 0};
  if (n == 0) return false;
  int ready = ::poll(fds, n, timeoutMs);
  if (ready < 0 && errno != EINTR) return false;
  for (nfds_t i = 0; i < n && ready > 0; ++i) {
    if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
    char buf[4096];
    ssize_t got = ::read(fds[i].fd, buf, sizeof buf);
    // Compared by descriptor, not index: once output is closed, the error stream moves to fds[0].
    bool isOut = fds[i].fd == outFd_;
    if (got > 0) {
      (isOut ? result_.out : result_.err).append(buf, static_cast<size_t>(got));
    } else if (got == 0 || errno != EINTR) {
      closeFd(isOut ? outFd_ : errFd_);
    }
  }
  return outFd_ >= 0 || errFd_ >= 0;
}

bool Process::waitForLine(const std::string& text, int timeoutMs) {
  auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  size_t searched = 0;
  while (true) {
    // Only whole lines count.
    size_t end = result_.out.rfind('\n');
    // With "a\nbc" read, "a\n" is searched and searched becomes 2; "bc" waits until its newline
    // arrives.
    if (end != std::string::npos && end + 1 > searched) {
      if (result_.out.substr(searched, end + 1 - searched).find(text) != std::string::npos) return true;
      searched = end + 1;
    }
    if (outFd_ < 0 || msLeft(deadline) == 0) return false;
    pump(msLeft(deadline));
  }
}

Process::Result Process::finish(int timeoutMs) {
  auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  while (pid_ > 0 && (outFd_ >= 0 || errFd_ >= 0) && msLeft(deadline) > 0) pump(msLeft(deadline));
  if (pid_ > 0 && (outFd_ >= 0 || errFd_ >= 0)) {
    result_.timedOut = true;
    ::kill(pid_, SIGKILL);
  }
  if (pid_ > 0) {
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    // A child ended by SIGKILL (9) gives 137.
    result_.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  // Whatever was written before the end; a descendant holding the pipes open does not hold us.
  auto drain = Clock::now() + std::chrono::milliseconds(1000);
  while ((outFd_ >= 0 || errFd_ >= 0) && msLeft(drain) > 0) pump(msLeft(drain));
  closeFd(outFd_);
  closeFd(errFd_);
  return result_;
}

Process::Result Process::stop(int timeoutMs) {
  if (pid_ > 0) ::kill(pid_, SIGTERM);
  return finish(timeoutMs);
}

}  // namespace e2e
