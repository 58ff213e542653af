// Memory and frame pace of the client against hostile peers: a resource server whose files lie about their
// size, and a game server that floods and never reads.
#include <benchmark/benchmark.h>

#include "../common/FastestReporter.h"
#include "../common/SelfCheck.h"
#include "platform/core/Log.h"

// Under AddressSanitizer freed blocks wait in a quarantine of up to 256 MiB, which would read as growth here.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=0:thread_local_quarantine_size_kb=0"; }

// Each run is one whole download or flood already: --quick changes nothing here.
int main(int argc, char** argv) {
  auto& check = benchsupport::SelfCheck::begin("hostile_peers", argc, argv);
  platform::log::setLevel(platform::log::Level::Warn);
  benchmark::Initialize(&argc, argv);
  benchsupport::Fastest reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  check.expect(reporter.best.size() == 5, "a download or flood did not run");
  if (!check.passed()) return check.fail();
  reporter.print();
  benchmark::Shutdown();
  return 0;
}
