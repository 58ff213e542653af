#pragma once
#include <functional>
#include <memory>

namespace platform {

// Every lazily created singleton registers a reset here, so tests can start from a clean process state.
void registerSingletonReset(std::function<void()> reset);
// Destroys every registered singleton, newest first.
void resetSingletonsForTests();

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
