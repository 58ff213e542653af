#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/Animatable.h"

namespace platform {

class Tween;
class DelayedCall;

// The per-frame scheduler of the display tree. The display runtime advances main() once per display frame
// (so it stops while the tree is stopped); features may own jugglers of their own and add them to it.
// Objects added or removed during advanceTime take effect safely: an object removed is not advanced again.
class Juggler : public Animatable {
 public:
  static Juggler& main();
  Juggler();
  ~Juggler() override;

  void add(std::shared_ptr<Animatable> object);
  void remove(const Animatable* object);
  bool contains(const Animatable* object) const;
  void purge();
  size_t size() const;

  // Removes every tween whose target is target (and every delayed call whose owner key is target).
  void removeTweens(const void* target);
  bool containsTweens(const void* target) const;

  // Calls fn after seconds of juggler time; the returned handle cancels it (remove(handle.get())).
  std::shared_ptr<DelayedCall> delayedCall(std::function<void()> fn, double seconds, const void* owner = nullptr);

  void advanceTime(double seconds) override;
  double elapsedTime() const { return elapsed_; }
  // Scales the time given to advanceTime (e.g. battle speed levels).
  void setTimeScale(double s) { timeScale_ = s; }
  double timeScale() const { return timeScale_; }

 private:
  struct Item;
  std::vector<std::shared_ptr<Item>> items_;
  double elapsed_ = 0;
  double timeScale_ = 1;
};

}  // namespace platform
