#pragma once
#include <cstdint>
#include <fstream>
#include <string>

namespace hostile {

// A line of /proc/self/status in bytes: "VmHWM:" the peak resident set since the last reset, "VmRSS:" the
// resident set now.
inline uint64_t statusBytes(const char* key) {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(key, 0) == 0) return std::stoull(line.substr(std::string(key).size())) * 1024;
  return 0;
}

// Lets the peak start again from the current resident set.
inline void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

}  // namespace hostile
