#pragma once
#include <chrono>
#include <functional>
#include <thread>

#include "platform/core/App.h"

namespace testsupport {

// Steps the loop (without moving the manual clock) until done() holds or a generous real-time limit passes:
// for waiting on a real loopback peer that answers from another thread.
inline bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
  auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    platform::App::instance().runOnce();
    std::this_thread::yield();
  }
  return true;
}

}  // namespace testsupport
