#pragma once
#include <chrono>
#include <functional>
#include <thread>

#include "platform/core/App.h"

namespace peer {

// Steps the client's loop (without moving its clock) until done() holds or a generous real-time bound passes.
inline bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
  auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    platform::App::instance().runOnce();
    std::this_thread::yield();
  }
  return true;
}

}  // namespace peer
