#pragma once
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/App.h"
#include "platform/core/EventDispatcher.h"
#include "support/Pump.h"

namespace iotest {

using testsupport::pumpUntil;

// Steps the loop a fixed number of turns (to show that nothing happens).
inline void pumpTurns(int turns) {
  for (int i = 0; i < turns; ++i) platform::App::instance().runOnce();
}

// Records the events of a dispatcher, and whether each ran on the loop thread.
struct Recorder {
  struct Entry {
    std::string type;
    std::any data;
    bool onLoop;
  };
  std::vector<Entry> events;
  void listen(platform::EventDispatcher& d, const std::vector<std::string>& types) {
    for (const auto& t : types)
      d.addEventListener(t, [this](platform::Event& e) {
        events.push_back({e.type(), e.data(), platform::App::instance().isLoopThread()});
      });
  }
  size_t count(const std::string& type) const {
    size_t n = 0;
    for (const auto& e : events) n += e.type == type;
    return n;
  }
  const Entry* last(const std::string& type) const {
    for (auto it = events.rbegin(); it != events.rend(); ++it)
      if (it->type == type) return &*it;
    return nullptr;
  }
  bool allOnLoop() const {
    for (const auto& e : events)
      if (!e.onLoop) return false;
    return true;
  }
  std::string text(const std::string& type) const {
    auto* e = last(type);
    auto* s = e ? std::any_cast<std::string>(&e->data) : nullptr;
    return s ? *s : std::string();
  }
};

}  // namespace iotest
