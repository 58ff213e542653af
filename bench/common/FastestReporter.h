#pragma once
#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace benchsupport {

// The fastest repetition of each benchmark: on a busy machine the minimum is the fair figure.
class Fastest : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& run : runs) {
      if (run.run_type != Run::RT_Iteration) continue;
      const std::string name = run.run_name.function_name;
      auto it = best.find(name);
      if (it == best.end())
        best.emplace(name, run);
      else if (run.GetAdjustedCPUTime() < it->second.GetAdjustedCPUTime())
        it->second = run;
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, Run> best;

  // The fastest run's CPU time in microseconds (the runs' unit is ns), or none when it did not run.
  std::optional<double> micros(const std::string& name) const {
    auto it = best.find(name);
    if (it == best.end()) return std::nullopt;
    return it->second.GetAdjustedCPUTime() / 1000;
  }
};

// A user counter of a run, 0 when the run has none.
inline double counter(const benchmark::BenchmarkReporter::Run& run, const char* name) {
  auto it = run.counters.find(name);
  return it == run.counters.end() ? 0.0 : it->second.value;
}

}  // namespace benchsupport
