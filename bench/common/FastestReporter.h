#pragma once
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace benchsupport {

// The fastest repetition of each benchmark: on a busy machine the minimum is the fair figure. The console table is
// held until print(): a run whose self-check fails prints no figure at all.
class Fastest : public benchmark::ConsoleReporter {
 public:
  bool ReportContext(const Context& context) override {
    context_.emplace(context);
    return true;
  }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
      const std::string name = run.run_name.function_name;
      // The most draws of a timed frame is a figure of every run, not of the fastest alone.
      if (auto c = run.counters.find("most_draws"); c != run.counters.end())
        mostDraws[name] = std::max(mostDraws[name], c->second.value);
      auto it = best.find(name);
      if (it == best.end())
        best.emplace(name, run);
      else if (time(run) < time(it->second))
        it->second = run;
    }
    held_.push_back(runs);
  }
  // The console table of every run, once the self-check has passed.
  void print() {
    if (context_) ConsoleReporter::ReportContext(*context_);
    for (const auto& runs : held_) ConsoleReporter::ReportRuns(runs);
    held_.clear();
  }
  std::map<std::string, Run> best;
  // The largest "most_draws" counter of each benchmark's runs.
  std::map<std::string, double> mostDraws;

  // A run's time per iteration: the time the bench measured itself (UseManualTime), else the CPU time.
  static double time(const Run& run) {
    return run.run_name.time_type == "manual_time" ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime();
  }
  // The fastest run's time in microseconds (the runs' unit is ns), or none when it did not run.
  std::optional<double> micros(const std::string& name) const {
    auto it = best.find(name);
    if (it == best.end()) return std::nullopt;
    return time(it->second) / 1000;
  }
  // A rate counter of the fastest run ("bytes_per_second", "items_per_second"), 0 when it has none.
  double rate(const std::string& name, const char* counter = "bytes_per_second") const {
    auto it = best.find(name);
    if (it == best.end()) return 0;
    auto c = it->second.counters.find(counter);
    return c == it->second.counters.end() ? 0 : c->second.value;
  }
  // Seconds per item of the fastest run (from items_per_second), 0 when it has none.
  double perItem(const std::string& name) const {
    const double r = rate(name, "items_per_second");
    return r > 0 ? 1 / r : 0;
  }

 private:
  std::optional<Context> context_;
  std::vector<std::vector<Run>> held_;
};

// A user counter of a run, 0 when the run has none.
inline double counter(const benchmark::BenchmarkReporter::Run& run, const char* name) {
  auto it = run.counters.find(name);
  return it == run.counters.end() ? 0.0 : it->second.value;
}

// The summary lines of a frame timed beside the render-only frame of the same trees: that frame, the ratio of
// the two (of the fastest run) and the most draw calls of a timed frame (of every run).
inline void printBesideRenderOnly(const Fastest& reporter, const benchmark::BenchmarkReporter::Run& run) {
  const double t = run.GetAdjustedRealTime(), r = counter(run, "render_only_us");
  std::printf("render-only frame of the same trees: %.2f us\n", r);
  std::printf("ratio %.2f\n", r > 0 ? t / r : 0);
  auto most = reporter.mostDraws.find(run.run_name.function_name);
  std::printf("draws %.0f\n", most == reporter.mostDraws.end() ? 0.0 : most->second);
}

}  // namespace benchsupport
