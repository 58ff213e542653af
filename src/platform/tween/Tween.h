#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/tween/Animatable.h"
#include "platform/tween/BezierPath.h"
#include "platform/tween/Ease.h"

namespace platform {

// The identity under which tweens and delayed calls of an object are found again: the address of the whole
// object, so that a pointer to any of its bases names the same object.
template <class T>
const void* tweenKey(const T* object) {
  if constexpr (std::is_polymorphic_v<T>) {
    return object ? dynamic_cast<const void*>(object) : nullptr;
  } else {
    return object;
  }
}
inline const void* tweenKey(const void* object) { return object; }

// Animates numeric properties from their values when the tween starts (after its delay) to end values.
// Time runs: delay, then repeatCount passes of `seconds` (0 = forever) with repeatDelay between them; with reverse
// every second pass plays backwards. A target that is destroyed ends the tween quietly (no callbacks).
class Tween : public Animatable {
 public:
  using Getter = std::function<double()>;
  using Setter = std::function<void(double)>;

  Tween(std::shared_ptr<TweenTarget> target, double seconds, Ease ease = Ease::Linear);
  // A tween of getter/setter pairs only; key identifies it for Juggler::removeTweens.
  explicit Tween(double seconds, const void* key = nullptr, Ease ease = Ease::Linear);
  template <class T>
  Tween(double seconds, const T* key, Ease ease = Ease::Linear) : Tween(seconds, tweenKey(key), ease) {}

  // Makes the tween new again for reuse: properties, callbacks, delay, repeats and nextTween are cleared.
  Tween& reset(std::shared_ptr<TweenTarget> target, double seconds, Ease ease = Ease::Linear);

  // A property of the target by name. Animating the same property again replaces its end value.
  Tween& animate(std::string property, double endValue);
  // A plain getter/setter pair; the getter is read when the tween starts.
  Tween& animate(Getter get, Setter set, double endValue);
  Tween& moveTo(double x, double y) { return animate("x", x).animate("y", y); }
  Tween& scaleTo(double scale) { return animate("scaleX", scale).animate("scaleY", scale); }
  Tween& fadeTo(double alpha) { return animate("alpha", alpha); }
  // Moves the target's x/y from where it stands when the tween starts along a path through the given points
  // (the points after the start; see BezierPath for their meaning per type). The ease applies to the path
  // parameter; orientToPath turns "rotation" to the direction of travel. Replaces any tween of x and y.
  Tween& bezierTo(BezierPath::Type type, std::vector<PathPoint> points, bool orientToPath = false);

  Tween& setEase(Ease ease);
  Tween& setEase(EaseFunction fn);
  // Unknown names are logged and leave the ease unchanged.
  Tween& setEase(std::string_view name);
  Tween& setDelay(double seconds);
  Tween& setRepeatCount(int count);
  Tween& setRepeatDelay(double seconds);
  Tween& setReverse(bool reverse);
  Tween& setRoundToInt(bool round);

  std::function<void()> onStart;
  std::function<void()> onUpdate;
  std::function<void()> onRepeat;
  std::function<void()> onComplete;
  // Added to the juggler that completes this tween, given the time left over from the completing frame.
  std::shared_ptr<Tween> nextTween;

  void advanceTime(double seconds) override;
  bool isComplete() const override { return complete_; }

  // Puts the tween at a time since it began (delay included). Callbacks run only for forward movement with
  // events; moving back before the start shows the start values again. Timelines drive their tweens with it.
  void setTime(double time, bool events);

  const void* targetKey() const { return key_; }
  // True once the target has gone; such a tween ends without onComplete and without its nextTween.
  bool targetLost() const { return lost_; }
  double duration() const { return duration_; }
  double delay() const { return delay_; }
  int repeatCount() const { return repeatCount_; }
  double repeatDelay() const { return repeatDelay_; }
  bool reverse() const { return reverse_; }
  bool roundToInt() const { return roundToInt_; }
  // Delay plus all passes; infinite when repeating forever.
  double totalTime() const;
  double currentTime() const { return time_; }
  // Linear fraction 0..1 of the current pass.
  double progress() const { return progress_; }
  bool started() const { return started_; }
  // Seconds of the completing advance past the tween's end.
  double leftoverTime() const { return leftover_; }

 private:
  struct Property {
    std::string name;  // empty for a getter/setter pair
    Getter get;
    Setter set;
    double start = 0;
    double end = 0;
    bool live = false;  // start value read
  };
  struct Path {
    BezierPath::Type type = BezierPath::Type::Through;
    std::vector<PathPoint> points;
    bool orient = false;
    BezierPath path;
    bool live = false;
  };

  void begin();
  void capture(Property& p, TweenTarget* target);
  void capturePath(TweenTarget* target);
  void render(int64_t pass, double ratio);
  bool expired();

  std::weak_ptr<TweenTarget> target_;
  bool targeted_ = false;
  const void* key_ = nullptr;
  std::vector<Property> props_;
  std::unique_ptr<Path> path_;
  EaseFunction easeFn_;
  Ease ease_ = Ease::Linear;
  double duration_ = 0;
  double delay_ = 0;
  int repeatCount_ = 1;
  double repeatDelay_ = 0;
  bool reverse_ = false;
  bool roundToInt_ = false;

  double time_ = 0;
  double progress_ = 0;
  int64_t pass_ = 0;
  uint64_t generation_ = 0;
  bool started_ = false;
  bool complete_ = false;
  bool lost_ = false;
  double leftover_ = 0;
};

}  // namespace platform
