// The client's start-up as whole processes, beside a floor program that opens the same offscreen window and GL
// context, swaps one cleared frame and exits. The programs run in alternation, so that the machine's load
// falls on each alike. Figures: the first frame (a one-frame screenshot run, start to exit), the login screen
// up on the real clock (start to the screen log's line), the peak RSS to the login screen (the child's rusage)
// and the CPU of one frame at the login screen over all threads (two fixed-step runs that differ by 125 frames).
// With --versus a second client (another build) takes its turn in every round as well, so two builds are compared
// under the same load; each gets its own table beside the one floor.
// Then the memory of fights (unless --fights 0): the client plays N campaign fights (default 10) through the dev
// servers, each from the town and back to it, with --log-textures; figures: the peak RSS of the whole run beside the
// login screen's, and the resident set at the town after the last fight beside after the first; and, from
// --frame-times, the loop's wall time over each fight's first 60 frames on the battle screen and its worst frame.
//   bench_startup [--runs N] [--first-launch] [--pack DIR] [--client FILE] [--versus FILE] [--floor FILE]
//                 [--fights N] [--quick] [--break-first-frame]
// --quick: one round, no warm-up and no fights. --break-first-frame: the client's script quits before the login
// screen shows.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../common/SelfCheck.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kLimitMs = 60000;
constexpr int kExtraFrames = 125;  // 2000 ms more at the login screen, on a 16 ms fixed step

struct Run {
  std::string out;  // standard output
  bool ok = false;
  double lineMs = -1;  // until a standard-output line held the marker
  double exitMs = 0;   // until the process ended
  double cpuMs = 0;    // user + system over all its threads
  double peakMb = 0;
};

// The resident set at each showing of a screen, from the client's "rss SCREEN: N kB" lines, in MB.
std::vector<double> rssAt(const std::string& text, const std::string& screen) {
  std::vector<double> out;
  const std::string key = "rss " + screen + ": ";
  for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1))
    out.push_back(std::atof(text.c_str() + at + key.size()) / 1024.0);
  return out;
}

// The battle screen's first frames of each fight, from a --frame-times file.
struct Opening {
  double sumMs = 0, worstMs = 0;
};
std::vector<Opening> fightOpenings(const fs::path& file) {
  constexpr int kFrames = 60;
  std::vector<Opening> out;
  std::ifstream in(file);
  std::string line, last;
  int seen = 0;
  while (std::getline(in, line)) {
    long long frame = 0, wall = 0, cpu = 0;
    char screen[64] = {};
    if (std::sscanf(line.c_str(), "%lld\t%lld\t%lld\t%63s", &frame, &wall, &cpu, screen) != 4) continue;
    const bool battle = std::strcmp(screen, "SCREEN_BATTLE_BARRIER") == 0;
    if (battle && last != screen) {
      out.push_back({});
      seen = 0;
    }
    last = screen;
    if (battle && seen++ < kFrames) {
      out.back().sumMs += wall / 1000.0;
      out.back().worstMs = std::max(out.back().worstMs, wall / 1000.0);
    }
  }
  return out;
}

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

// Starts exe with args, its standard output on `readEnd` and its standard error dropped; -1 when it cannot start.
pid_t launch(const std::string& exe, const std::vector<std::string>& args, int& readEnd) {
  int out[2];
  if (pipe(out) != 0) return -1;
  pid_t pid = fork();
  if (pid < 0) {
    close(out[0]);
    close(out[1]);
    return -1;
  }
  if (pid == 0) {
    dup2(out[1], STDOUT_FILENO);
    int null = open("/dev/null", O_WRONLY);
    if (null >= 0) dup2(null, STDERR_FILENO);
    close(out[0]);
    close(out[1]);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(exe.c_str()));
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(exe.c_str(), argv.data());
    _exit(127);
  }
  close(out[1]);
  readEnd = out[0];
  return pid;
}

// Runs exe with args to its end; the time of the first output line holding `marker` is noted.
Run spawn(const std::string& exe, const std::vector<std::string>& args, const std::string& marker,
          int limitMs = kLimitMs) {
  Run r;
  int output = -1;
  const auto start = Clock::now();
  pid_t pid = launch(exe, args, output);
  if (pid < 0) return r;
  std::string text;
  for (;;) {
    const int left = limitMs - static_cast<int>(msSince(start));
    if (left <= 0) {
      kill(pid, SIGKILL);
      break;
    }
    pollfd p{output, POLLIN, 0};
    if (poll(&p, 1, left) <= 0) continue;
    char buf[4096];
    ssize_t n = read(output, buf, sizeof buf);
    if (n <= 0) break;
    text.append(buf, static_cast<size_t>(n));
    if (r.lineMs < 0 && !marker.empty() && text.find(marker) != std::string::npos) r.lineMs = msSince(start);
  }
  close(output);
  r.out = std::move(text);
  int status = 0;
  rusage use{};
  wait4(pid, &status, 0, &use);
  r.exitMs = msSince(start);
  r.cpuMs = (use.ru_utime.tv_sec + use.ru_stime.tv_sec) * 1e3 + (use.ru_utime.tv_usec + use.ru_stime.tv_usec) / 1e3;
  r.peakMb = use.ru_maxrss / 1024.0;
  r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && (marker.empty() || r.lineMs >= 0);
  return r;
}

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

double minimum(const std::vector<double>& v) { return v.empty() ? 0 : *std::min_element(v.begin(), v.end()); }

bool writeFile(const fs::path& file, const std::string& text) {
  std::ofstream o(file);
  o << text;
  return static_cast<bool>(o);
}

struct Series {
  std::vector<double> v;
  void add(double x) { v.push_back(x); }
  double med() const { return median(v); }
};

// One client's figures over the rounds.
struct ClientSeries {
  std::string exe;
  Series firstMs, loginMs, loginExitMs, loginMb, frameCpu;
};

// The dev servers in the background until stopped; the ready line names their ports.
struct Servers {
  pid_t pid = -1;
  int output = -1;  // kept open: a server writing to a closed pipe would die of it
  int policyPort = 0;
  bool start(const std::string& exe, const fs::path& pack, int stamina) {
    pid = launch(exe,
                 {"--pack", pack.string(), "--web-port", "0", "--game-port", "0", "--policy-port", "0",
                  "--guide-progress", "allDone", "--role-stamina", std::to_string(stamina)},
                 output);
    if (pid < 0) return false;
    std::string text;
    const auto begin = Clock::now();
    while (text.find('\n', text.find("devserver ready")) == std::string::npos && msSince(begin) < 30000) {
      pollfd p{output, POLLIN, 0};
      if (poll(&p, 1, 1000) <= 0) continue;
      char buf[1024];
      ssize_t n = read(output, buf, sizeof buf);
      if (n <= 0) break;
      text.append(buf, static_cast<size_t>(n));
    }
    const auto at = text.find("policy ");
    policyPort = at == std::string::npos ? 0 : std::atoi(text.c_str() + at + 7);
    return policyPort > 0;
  }
  ~Servers() {
    if (pid > 0) {
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
    }
    if (output >= 0) close(output);
  }
};

// A new account through the login to the town, then `fights` campaign fights, each from the town's gate through the
// newest dungeon's open stage and its help-battle list, tapping the next-wave control through the waves, to the result
// and back to the town (the steps of the campaign road).
std::string fightsScript(int fights) {
  std::string s =
      "wait-screen LOGIN_SCREEN 10000\nwait-text \"登录账号\" 10000\nwait 1500\ntap 448 355\nwait-text \"注册账号\"\n"
      "tap 500 280\nwait-focus\ntext \"benchfights\"\ntap 500 380\nwait-focus\ntext \"secret\"\ntap 448 505\n"
      "wait-text \"本地开发服\" 15000\ntap 448 505\nwait-screen LOADING_SCREEN 10000\nwait-screen CREATEROLE_SCREEN "
      "30000\n"
      "wait 500\ntap 483 574\nwait-screen MAINUI_SCREEN 15000\nwait 1500\n";
  for (int i = 0; i < fights; ++i) {
    // The stage opens the help-battle list first; 跳过 goes on without a helper.
    s += "tap 373 262\nwait-screen BARRIER_SCREEN 10000\nwait 1200\ntap 96 300\nwait 1200\ntap 96 300\n"
         "wait-screen HELPLIST_SCREEN 10000\nwait 800\ntap 755 68\nwait-screen SCREEN_BATTLE_BARRIER 20000\nwait "
         "2500\n";
    for (int t = 0; t < 22; ++t) s += "tap 480 320\nwait 1500\n";
    s += "wait-screen SCREEN_BATTLE_REPORT 60000\nwait 3000\ntap 705 512\nwait-screen BARRIER_SCREEN 15000\nwait 1500\n"
         "tap 45 35\nwait 1200\ntap 45 35\nwait-screen MAINUI_SCREEN 10000\nwait 1500\n";
  }
  return s + "quit\n";
}

}  // namespace

int main(int argc, char** argv) {
  auto& check = benchsupport::SelfCheck::begin("startup", argc, argv);
  int runs = check.quick() ? 1 : 7;
  int fights = check.quick() ? 0 : 10;
  std::string client = QUOR_STARTUP_CLIENT, versus, floorExe = QUOR_STARTUP_FLOOR;
  fs::path pack;
  bool firstLaunch = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--first-launch") {
      firstLaunch = true;
      continue;
    }
    if (i + 1 >= argc) break;
    std::string v = argv[++i];
    if (a == "--runs")
      runs = std::max(1, std::atoi(v.c_str()));
    else if (a == "--pack")
      pack = v;
    else if (a == "--client")
      client = v;
    else if (a == "--versus")
      versus = v;
    else if (a == "--floor")
      floorExe = v;
    else if (a == "--fights")
      fights = std::max(0, std::atoi(v.c_str()));
  }
  // The client's sound device opens at once, as on a machine with working sound. Without a sound server SDL
  // probes one first, which costs the client (not the floor) some 100 ms here; set SDL_AUDIODRIVER to measure it.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const fs::path root = fs::temp_directory_path() / ("quor-bench-startup-" + std::to_string(getpid()));
  fs::remove_all(root);
  fs::create_directories(root);
  if (pack.empty()) {
    pack = root / "pack";
    if (!spawn(QUOR_STARTUP_DEVPACK, {pack.string()}, "").ok) {
      std::fprintf(stderr, "bench_startup: the dev pack could not be built\n");
      return 1;
    }
  }
  const fs::path login = root / "login.txt", shortStay = root / "stay_short.txt", longStay = root / "stay_long.txt";
  writeFile(login, check.broken() ? "quit\n" : "wait-screen LOGIN_SCREEN 30000\nquit\n");
  writeFile(shortStay, "wait-screen LOGIN_SCREEN 30000\nwait 1000\nquit\n");
  writeFile(longStay, "wait-screen LOGIN_SCREEN 30000\nwait " + std::to_string(1000 + kExtraFrames * 16) + "\nquit\n");

  // A returning player's launch: the storage folder (settings and stores) is the one the warm-up round made.
  // With --first-launch every run starts from an empty one instead (its stores are created, synced to disk).
  int serial = 0;
  auto runClient = [&](const std::string& exe, std::vector<std::string> extra, const std::string& marker) {
    const fs::path storage = root / (firstLaunch ? "storage-" + std::to_string(serial++) : std::string("storage"));
    std::vector<std::string> args = {"--video",     "offscreen",     "--app-dir",
                                     pack.string(), "--storage-dir", storage.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    Run r = spawn(exe, args, marker);
    if (firstLaunch) fs::remove_all(storage);
    return r;
  };
  const std::string shot = (root / "first.png").string();
  std::error_code ec;
  auto floorRun = [&] { return spawn(floorExe, {}, "screen FLOOR"); };
  auto firstFrame = [&](const std::string& exe) { return runClient(exe, {"--screenshot", shot, "--frames", "1"}, ""); };
  auto loginUp = [&](const std::string& exe) {
    return runClient(exe, {"--script", login.string(), "--log-screens"}, "screen LOGIN_SCREEN");
  };
  auto stay = [&](const std::string& exe, const fs::path& script) {
    return runClient(exe, {"--script", script.string(), "--log-screens", "--fixed-step", "16"}, "screen LOGIN_SCREEN");
  };

  std::vector<ClientSeries> clients(1);
  clients[0].exe = client;
  if (!versus.empty()) {
    clients.emplace_back();
    clients[1].exe = versus;
  }
  // One round unmeasured: files in the page cache, the driver's shader cache filled.
  for (const auto& c : clients) {
    if (check.quick()) break;
    check.expect(floorRun().ok, "the floor program failed");
    check.expect(firstFrame(c.exe).ok && fs::file_size(shot, ec) > 0, "no first frame was written by " + c.exe);
    check.expect(loginUp(c.exe).ok, "the login screen did not come up in " + c.exe + " (pack " + pack.string() + ")");
  }
  if (!check.passed()) {
    fs::remove_all(root);
    return check.fail();
  }
  Series floorMs, floorMb;
  int failed = 0;
  for (int i = 0; i < runs; ++i) {
    Run f = floorRun();
    struct Turn {
      Run a, b, s, l;
    };
    std::vector<Turn> turns(clients.size());
    bool ok = f.ok;
    for (size_t j = 0; j < clients.size(); ++j) {
      const size_t k = i % 2 ? clients.size() - 1 - j : j;  // who goes first changes every round
      const std::string& exe = clients[k].exe;
      Turn& t = turns[k];
      t = {firstFrame(exe), loginUp(exe), stay(exe, shortStay), stay(exe, longStay)};
      ok = ok && t.a.ok && t.b.ok && t.s.ok && t.l.ok;
    }
    if (!ok) {
      ++failed;
      check.expect(f.ok, "the floor program failed");
      for (const auto& t : turns) {
        check.expect(t.a.ok && fs::file_size(shot, ec) > 0, "no first frame was written");
        check.expect(t.b.ok && t.s.ok && t.l.ok, "the login screen did not come up");
      }
      continue;
    }
    floorMs.add(f.exitMs);
    floorMb.add(f.peakMb);
    for (size_t k = 0; k < clients.size(); ++k) {
      auto& c = clients[k];
      const Turn& t = turns[k];
      c.firstMs.add(t.a.exitMs);
      c.loginMs.add(t.b.lineMs);
      c.loginExitMs.add(t.b.exitMs);
      c.loginMb.add(t.b.peakMb);
      c.frameCpu.add((t.l.cpuMs - t.s.cpuMs) / kExtraFrames);
    }
  }
  // The memory of fights: one run of the first client through the dev servers on a copy of the pack (the servers
  // rewrite its server files to the ports they bind), on a fixed step, with the ledger and resident set logged.
  Run fightRun;
  std::vector<double> townMb;
  std::vector<Opening> openings;
  if (fights > 0 && !floorMs.v.empty()) {
    const fs::path served = root / "served";
    fs::copy(pack, served, fs::copy_options::recursive, ec);
    Servers servers;
    const fs::path script = root / "fights.txt";
    writeFile(script, fightsScript(fights));
    // A stage takes 6 stamina: the role starts with enough for every fight (the level's limit runs out after 8).
    if (!ec && servers.start(QUOR_STARTUP_DEVSERVER, served, 6 * fights + 10)) {
      const fs::path storage = root / "storage-fights";
      fightRun =
          spawn(clients[0].exe,
                {"--video", "offscreen", "--app-dir", served.string(), "--storage-dir", storage.string(),
                 "--policy-port", std::to_string(servers.policyPort), "--script", script.string(), "--fixed-step", "16",
                 "--log-screens", "--log-textures", "--frame-times", (root / "frames.tsv").string()},
                "", 60000 * (2 + fights * 2));
      townMb = rssAt(fightRun.out, "MAINUI_SCREEN");
      openings = fightOpenings(root / "frames.tsv");
    } else {
      std::fprintf(stderr, "bench_startup: the dev servers did not come up; no fight figures\n");
    }
  }
  fs::remove_all(root);
  check.expect(failed == 0, std::to_string(failed) + " of " + std::to_string(runs) + " rounds failed");
  if (fights > 0)
    check.expect(fightRun.ok && townMb.size() == static_cast<size_t>(fights) + 1,
                 "the run of " + std::to_string(fights) + " fights did not finish (" + std::to_string(townMb.size()) +
                     " town showings logged)");
  if (!check.passed()) return check.fail();

  const double fl = floorMs.med(), flMb = floorMb.med();
  auto verdict = [](bool ok) { return ok ? "ok" : "MISSED"; };
  std::printf(
      "start-up on the dev pack, offscreen, %s: %zu rounds in alternation (%d failed); medians, fastest in ()\n",
      firstLaunch ? "first launches" : "returning launches", floorMs.v.size(), failed);
  for (const auto& c : clients) {
    if (clients.size() > 1) std::printf("client %s\n", c.exe.c_str());
    std::printf("%-34s %16s %16s %11s %14s\n", "figure", "floor", "client", "ratio", "target");
    std::printf("%-34s %8.1f (%5.1f) %8.1f (%5.1f) %9.2f x %14s %s\n", "first frame, whole process [ms]", fl,
                minimum(floorMs.v), c.firstMs.med(), minimum(c.firstMs.v), c.firstMs.med() / fl, "<= 2.0 x",
                verdict(c.firstMs.med() <= 2.0 * fl));
    std::printf("%-34s %8.1f (%5.1f) %8.1f (%5.1f) %9.2f x %14s %s\n", "login screen up, real clock [ms]", fl,
                minimum(floorMs.v), c.loginMs.med(), minimum(c.loginMs.v), c.loginMs.med() / fl, "<= 3.0 x",
                verdict(c.loginMs.med() <= 3.0 * fl));
    std::printf("%-34s %16s %8.1f (%5.1f) %9.2f x\n", "  the same run to its exit [ms]", "", c.loginExitMs.med(),
                minimum(c.loginExitMs.v), c.loginExitMs.med() / fl);
    std::printf("%-34s %8.1f (%5.1f) %8.1f (%5.1f) %+8.1f MB %14s %s\n", "peak RSS to the login screen [MB]", flMb,
                minimum(floorMb.v), c.loginMb.med(), minimum(c.loginMb.v), c.loginMb.med() - flMb, "<= floor + 45",
                verdict(c.loginMb.med() <= flMb + 45));
    std::printf("%-34s %16s %8.2f (%5.2f) %11s %14s %s\n", "frame at the login screen, CPU [ms]", "", c.frameCpu.med(),
                minimum(c.frameCpu.v), "", "<= 10 ms", verdict(c.frameCpu.med() <= 10));
  }
  if (fights > 0) {
    // Town showings: before the first fight, then after each fight.
    const size_t shown = townMb.size();
    if (!fightRun.ok || shown < 2) {
      std::printf("memory of fights: the run of %d fights did not finish (%zu town showings logged)\n", fights, shown);
    } else {
      const double loginMb = clients[0].loginMb.med();
      std::printf("memory of fights, %zu campaign fights through the dev servers (%s)\n", shown - 1,
                  clients[0].exe.c_str());
      std::printf("%-34s %16s %16s %11s %14s\n", "figure", "floor", "client", "ratio", "target");
      std::printf("%-34s %16.1f %16.1f %+8.1f MB %14s %s\n", "peak RSS over the fights [MB]", loginMb, fightRun.peakMb,
                  fightRun.peakMb - loginMb, "<= login + 80", verdict(fightRun.peakMb <= loginMb + 80));
      std::printf("%-34s %16.1f %16.1f %9.3f x %14s %s\n", "RSS at the town, last vs first [MB]", townMb[1],
                  townMb.back(), townMb.back() / townMb[1], "<= 1.05 x", verdict(townMb.back() <= 1.05 * townMb[1]));
      std::printf("%-34s", "  the town after each fight [MB]");
      for (size_t i = 1; i < shown; ++i) std::printf(" %.1f", townMb[i]);
      std::printf("  (before the first: %.1f)\n", townMb[0]);
      if (!openings.empty()) {
        Series sum, worst;
        for (const auto& o : openings) {
          sum.add(o.sumMs);
          worst.add(o.worstMs);
        }
        std::printf("%-34s %16s %8.1f (%5.1f)\n", "fight's first 60 frames, wall [ms]", "", sum.med(), minimum(sum.v));
        std::printf("%-34s %16s %8.1f (%5.1f)\n", "  worst of them [ms]", "", worst.med(), minimum(worst.v));
      }
    }
  }
  return 0;
}
