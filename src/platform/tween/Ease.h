#pragma once
#include <functional>
#include <optional>
#include <string_view>

namespace platform {

// Easing curves: f(0) = 0 and f(1) = 1 exactly; back and elastic overshoot in between.
enum class Ease {
  Linear,
  EaseIn,  // quadratic
  EaseOut,
  EaseInOut,
  EaseOutIn,
  EaseInCubic,
  EaseOutCubic,
  EaseInOutCubic,
  EaseInBack,
  EaseOutBack,
  EaseInOutBack,
  EaseInBounce,
  EaseOutBounce,
  EaseInElastic,
  EaseOutElastic,
  EaseInSine,
  EaseOutSine,
  EaseInOutSine,
};

using EaseFunction = std::function<double(double)>;

double applyEase(Ease ease, double t);
EaseFunction easeFunction(Ease ease);
// "linear", "easeIn", "easeOut", "easeInOut", "easeOutIn", "easeInCubic", ... "easeOutBack", "easeOutBounce" ...
std::optional<Ease> easeByName(std::string_view name);
std::string_view easeName(Ease ease);

}  // namespace platform
