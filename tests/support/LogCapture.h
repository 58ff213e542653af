#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"

namespace testsupport {

// Collects the log lines written while it is alive.
struct LogCapture {
  std::vector<std::string> lines;

  LogCapture() {
    sink_ = platform::log::addSink([this](platform::log::Level, const std::string& s) { lines.push_back(s); });
  }
  ~LogCapture() { platform::log::removeSink(sink_); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // How many lines hold the text.
  size_t count(std::string_view needle) const {
    size_t n = 0;
    for (const auto& l : lines) n += l.find(needle) != std::string::npos;
    return n;
  }
  bool contains(std::string_view needle) const { return count(needle) > 0; }

 private:
  int sink_;
};

}  // namespace testsupport
