#pragma once
#include <any>
#include <functional>
#include <vector>

namespace game {

// A stored call: a function with its stored arguments, run by timer items.
class CallBack {
 public:
  using Args = std::vector<std::any>;
  using Function = std::function<std::any(const Args&)>;

  const void* target = nullptr;
  Function callFunction;
  bool addToFirst = false;
  Args params;

  // Runs the function with the stored arguments followed by extra (extra first when addToFirst).
  // Without a function it returns nothing.
  std::any call(const Args& extra = {}) const;
  void clear();
};

}  // namespace game
