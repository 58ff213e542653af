#pragma once
#include <functional>
#include <mutex>
#include <string>

namespace devserver {

// One sink for the lines of every server thread; lines never interleave.
class DevLog {
 public:
  using Sink = std::function<void(const std::string&)>;

  // No sink: lines go to standard error.
  explicit DevLog(Sink sink = {}, bool traffic = false) : sink_(std::move(sink)), traffic_(traffic) {}

  void line(const std::string& text);
  // Message and request lines, written only when traffic logging is on.
  void traffic(const std::string& text) {
    if (traffic_) line(text);
  }
  bool trafficOn() const { return traffic_; }

 private:
  std::mutex mutex_;
  Sink sink_;
  bool traffic_;
};

}  // namespace devserver
