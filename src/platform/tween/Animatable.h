#pragma once
#include <string_view>

namespace platform {

// Anything the juggler advances once per display frame.
class Animatable {
 public:
  virtual ~Animatable() = default;
  virtual void advanceTime(double seconds) = 0;
  // A juggler drops an object once it reports complete (after the advance that completed it).
  virtual bool isComplete() const { return false; }
};

// An object whose numeric properties tweens can read and write by name ("x", "alpha", "scaleX" ...).
// Display objects implement it; so can any model that wants tweened values.
class TweenTarget {
 public:
  virtual ~TweenTarget() = default;
  virtual bool getTweenProperty(std::string_view name, double& out) const = 0;
  virtual bool setTweenProperty(std::string_view name, double value) = 0;
};

}  // namespace platform
