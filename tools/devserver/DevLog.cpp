/*
 * Writes log lines under one mutex; the sink runs while it is held, so it must not log.
 */
#include "devserver/DevLog.h"

#include <cstdio>

namespace devserver {

void DevLog::line(const std::string& text) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (sink_) {
    sink_(text);
    return;
  }
  std::fprintf(stderr, "devserver: %s\n", text.c_str());
  std::fflush(stderr);
}

}  // namespace devserver
