/*
 * Recycles timers through a pool that owns them all for its lifetime. The free list holds plain
 * pointers into the owning list, so a timer handed out or waiting stays valid.
 */
#include "shell/timer/GameTimer.h"

#include <algorithm>

#include "platform/core/Singleton.h"

namespace game {

namespace {
// Owns every timer ever made; reset with the other singletons in tests.
struct GameTimerPool {
  std::vector<std::unique_ptr<GameTimer>> all;
  std::vector<GameTimer*> free;
};
GameTimerPool& pool() { return platform::Singleton<GameTimerPool>::getInstance(); }
}  // namespace

GameTimer::GameTimer(int64_t delay, uint32_t index) : platform::Timer(delay), index(index) {}

GameTimer* GameTimer::createInstance(int64_t delay) {
  auto& p = pool();
  if (!p.free.empty()) {
    GameTimer* t = p.free.back();
    p.free.pop_back();
    // A reused timer still carries its last user's state; its index stays.
    t->reset();
    t->list.clear();
    t->setDelay(delay);
    return t;
  }
  // Numbers start at 1, which leaves 0 for TimerDriver to mark frame-list items.
  auto index = static_cast<uint32_t>(p.all.size() + 1);
  p.all.push_back(std::make_unique<GameTimer>(delay, index));
  return p.all.back().get();
}

void GameTimer::reclaimInstance(GameTimer* timer) {
  if (!timer) return;
  auto& p = pool();
  // A timer listed twice would be handed to two users.
  if (std::find(p.free.begin(), p.free.end(), timer) == p.free.end()) p.free.push_back(timer);
}

size_t GameTimer::poolSize() { return pool().free.size(); }
uint32_t GameTimer::instanceCount() { return static_cast<uint32_t>(pool().all.size()); }

void GameTimer::stopTimer() {
  stop();
  reclaimInstance(this);
}

}  // namespace game
