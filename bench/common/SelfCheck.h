#pragma once
// What every bench shares around its figures: its own options, and the self-check that proves the timed work was
// done before any figure is printed. A bench states after timing what its frames must have done (drawn and not
// skipped as repeats, moved by the distance asked, the named screen up, the records read) and, when any of it
// failed, exits with kSelfCheckFailed naming what failed instead of printing a figure.
//
//   BENCHMARK(BM_Frame)->Repetitions(5)->Apply(benchsupport::SelfCheck::shortened);
//   int main(int argc, char** argv) {
//     auto& check = benchsupport::SelfCheck::begin("item_bag", argc, argv);   // before benchmark::Initialize
//     ...
//     if (!check.passed()) return check.fail();
//
// Options, taken out of the command line before Google Benchmark reads it:
//   --quick              every benchmark runs a few iterations once: the suite's run, whose figures mean nothing
//   --break-first-frame  the first timed step does not do its work (a tap where a move was meant, a frame the
//                        reader drops), so the steps after it repeat nothing: the run the self-check must refuse
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace benchsupport {

// The exit status of a bench whose timed work was not done.
inline constexpr int kSelfCheckFailed = 3;
// Iterations of each benchmark in a --quick run.
inline constexpr int kQuickIterations = 3;

// A figure for a failure's message: "8", "0.5", "1234.5".
inline std::string figure(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.6g", v);
  return buf;
}

class SelfCheck {
 public:
  static SelfCheck& get() {
    static SelfCheck check;
    return check;
  }
  static SelfCheck& begin(const char* name, int& argc, char** argv) {
    SelfCheck& c = get();
    c.name_ = name;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
      if (std::strcmp(argv[i], "--quick") == 0)
        c.quick_ = true;
      else if (std::strcmp(argv[i], "--break-first-frame") == 0)
        c.broken_ = true;
      else
        argv[kept++] = argv[i];
    }
    argc = kept;
    argv[argc] = nullptr;
    if (c.quick_)
      for (auto* b : c.registered_) b->Iterations(kQuickIterations)->Repetitions(1);
    return c;
  }
  // For Apply on a registration: a --quick run shortens it (registrations run before main reads the options).
  static void shortened(benchmark::internal::Benchmark* b) {
    SelfCheck& c = get();
    if (c.quick_)
      b->Iterations(kQuickIterations)->Repetitions(1);
    else
      c.registered_.push_back(b);
  }

  bool quick() const { return quick_; }
  // Whether the bench is to break its first timed step (tests of this check).
  bool broken() const { return broken_; }
  // Notes `what` as failed unless `ok`; the same failure is noted once however many runs meet it.
  bool expect(bool ok, const std::string& what) {
    if (!ok) {
      bool seen = false;
      for (const auto& f : failures_) seen = seen || f == what;
      if (!seen) failures_.push_back(what);
    }
    return ok;
  }
  bool passed() const { return failures_.empty(); }
  // Names every failure on standard error; the bench's exit status.
  int fail() const {
    for (const auto& f : failures_) std::fprintf(stderr, "%s: self-check failed: %s\n", name_.c_str(), f.c_str());
    std::fprintf(stderr, "%s: no figure printed: the timed work was not the work measured\n", name_.c_str());
    return kSelfCheckFailed;
  }

 private:
  std::string name_ = "bench";
  bool quick_ = false, broken_ = false;
  std::vector<benchmark::internal::Benchmark*> registered_;
  std::vector<std::string> failures_;
};

}  // namespace benchsupport
