#pragma once
#include <functional>
#include <memory>

namespace platform {

// Every lazily created singleton registers a reset here, so tests can start from a clean process state.
void registerSingletonReset(std::function<void()> reset);
// Destroys every registered singleton, newest first. The client calls it once at exit, so singletons never
// depend on the order of static destruction; tests call it between cases.
void destroySingletons();
inline void resetSingletonsForTests() { destroySingletons(); }

// Created on first use; destroyed by resetSingletonsForTests() (or at exit).
template <class T>
class Singleton {
 public:
  static T& getInstance() {
    auto& p = slot();
    if (!p) {
      p.reset(new T());
      registerSingletonReset([] { slot().reset(); });
    }
    return *p;
  }
  static bool exists() { return static_cast<bool>(slot()); }

 private:
  static std::unique_ptr<T>& slot() {
    static std::unique_ptr<T> p;
    return p;
  }
};

}  // namespace platform
