#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/tween/Animatable.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace platform {

class DelayedCall;

// The per-frame scheduler of the display tree. The display runtime advances main() once per display frame
// (so it stops while the tree is stopped); features may own jugglers of their own and add them to it.
// Objects added or removed during advanceTime take effect safely: an object removed is not advanced again.
// An object added during advanceTime is first advanced on the next frame. Objects that report isComplete()
// after an advance are dropped (a completed tween's nextTween is added in its place).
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
  template <class T>
  void removeTweens(const T* target) {
    removeTweens(tweenKey(target));
  }
  template <class T>
  bool containsTweens(const T* target) const {
    return containsTweens(tweenKey(target));
  }

  // Calls fn after seconds of juggler time; the returned handle cancels it (remove(handle.get()) or cancel()).
  std::shared_ptr<DelayedCall> delayedCall(std::function<void()> fn, double seconds, const void* owner = nullptr);
  template <class T>
  std::shared_ptr<DelayedCall> delayedCall(std::function<void()> fn, double seconds, const T* owner) {
    return delayedCall(std::move(fn), seconds, tweenKey(owner));
  }

  // Creates a tween of the named properties to their end values, adds it and returns it (set delay,
  // callbacks and repeats on it before the next frame).
  std::shared_ptr<Tween> tween(std::shared_ptr<TweenTarget> target, double seconds,
                               const std::vector<std::pair<std::string, double>>& properties, Ease ease = Ease::Linear);

  void advanceTime(double seconds) override;
  double elapsedTime() const { return elapsed_; }
  // Scales the time given to advanceTime (e.g. battle speed levels).
  void setTimeScale(double s) { timeScale_ = s > 0 && s < 1e9 ? s : 0; }
  double timeScale() const { return timeScale_; }

 private:
  struct Item;
  std::vector<std::shared_ptr<Item>> items_;
  // advanceTime walks plain pointers to the items present at its start; the items removed while it walks wait
  // here until the outermost walk ends, so that no pointer of the walk dangles.
  std::vector<Item*> walk_;
  std::vector<std::shared_ptr<Item>> dropped_;
  int advancing_ = 0;
  void drop(std::shared_ptr<Item>& item);
  double elapsed_ = 0;
  double timeScale_ = 1;
  // Shared with each walk: when the juggler dies, `alive` is cleared, so that a walk whose callback destroyed it
  // stops touching it, and the items a walk was going through wait in `orphans` until that walk lets go, so that
  // the object whose callback it was finishes whole.
  struct Life {
    bool alive = true;
    std::vector<std::shared_ptr<Item>> orphans;
  };
  std::shared_ptr<Life> life_ = std::make_shared<Life>();
};

}  // namespace platform
