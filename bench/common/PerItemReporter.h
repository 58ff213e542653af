#pragma once
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace benchsupport {

// The console report, keeping each benchmark's seconds per item (from items_per_second) for the ratios a
// program prints after the run.
class PerItemReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> perItem;
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const auto& r : runs) {
      auto it = r.counters.find("items_per_second");
      if (it != r.counters.end() && it->second > 0) perItem[r.benchmark_name()] = 1 / it->second;
    }
  }
};

}  // namespace benchsupport
