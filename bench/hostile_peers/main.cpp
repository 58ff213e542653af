// Memory and frame pace of the client against hostile peers: a resource server whose files lie about their
// size, and a game server that floods and never reads.
#include <benchmark/benchmark.h>

#include "platform/core/Log.h"

// Under AddressSanitizer freed blocks wait in a quarantine of up to 256 MiB, which would read as growth here.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=0:thread_local_quarantine_size_kb=0"; }

int main(int argc, char** argv) {
  platform::log::setLevel(platform::log::Level::Warn);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
