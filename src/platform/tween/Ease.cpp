/*
 * Turns a tween's linear progress into eased progress. applyEase pins both ends and picks a curve
 * by enum value; the combined in/out curves are built from two half-size copies of the basic ones.
 * A name table serves the lookups in both directions. Nothing here keeps state between calls.
 */
#include "platform/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace platform {

namespace {

// Sets how far the back curves overshoot: backIn dips to about -0.1 near t = 0.42 before it rises
// to 1.
constexpr double kBack = 1.70158;

double quadIn(double t) { return t * t; }
double quadOut(double t) { return t * (2 - t); }
double cubicIn(double t) { return t * t * t; }
double cubicOut(double t) {
  double u = 1 - t;
  return 1 - u * u * u;
}
double backIn(double t) { return t * t * ((kBack + 1) * t - kBack); }
// The same curve as backIn turned half round, 1 - backIn(1 - t), so it passes 1 by about 0.1 and
// then settles.
double backOut(double t) {
  double u = t - 1;
  return u * u * ((kBack + 1) * u + kBack) + 1;
}
// Four parabolas of equal curvature that touch 1 where they join. At t = 2 / d the second gives
// 7.5625 * (0.5 / 2.75)^2 + 0.75 = 1. The added constants are the low points of the bounces, each
// shallower than the one before.
double bounceOut(double t) {
  constexpr double n = 7.5625, d = 2.75;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5 / d;
    return n * t * t + 0.75;
  }
  if (t < 2.5 / d) {
    t -= 2.25 / d;
    return n * t * t + 0.9375;
  }
  t -= 2.625 / d;
  return n * t * t + 0.984375;
}
constexpr double kElastic = 2 * std::numbers::pi / 3;
// At t = 1 this formula gives about 1.0005 rather than 1, and elasticIn is off by as much at t =
// 0; the pinned ends in applyEase hide that.
double elasticOut(double t) { return std::pow(2, -10 * t) * std::sin((10 * t - 0.75) * kElastic) + 1; }
double elasticIn(double t) { return -std::pow(2, 10 * t - 10) * std::sin((10 * t - 10.75) * kElastic); }

// A new Ease value needs a row here and a larger array size. Without a row it can still be
// applied, but easeByName does not find it and easeName reports it as linear.
constexpr std::array<std::pair<Ease, std::string_view>, 18> kNames{{
    {Ease::Linear, "linear"},
    {Ease::EaseIn, "easeIn"},
    {Ease::EaseOut, "easeOut"},
    {Ease::EaseInOut, "easeInOut"},
    {Ease::EaseOutIn, "easeOutIn"},
    {Ease::EaseInCubic, "easeInCubic"},
    {Ease::EaseOutCubic, "easeOutCubic"},
    {Ease::EaseInOutCubic, "easeInOutCubic"},
    {Ease::EaseInBack, "easeInBack"},
    {Ease::EaseOutBack, "easeOutBack"},
    {Ease::EaseInOutBack, "easeInOutBack"},
    {Ease::EaseInBounce, "easeInBounce"},
    {Ease::EaseOutBounce, "easeOutBounce"},
    {Ease::EaseInElastic, "easeInElastic"},
    {Ease::EaseOutElastic, "easeOutElastic"},
    {Ease::EaseInSine, "easeInSine"},
    {Ease::EaseOutSine, "easeOutSine"},
    {Ease::EaseInOutSine, "easeInOutSine"},
}};

}  // namespace

// A NaN progress fails the first comparison too and gives 0.
double applyEase(Ease ease, double t) {
  // Pinning the ends makes a tween land exactly on its end value whatever the curve's rounding.
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::EaseIn:
      return quadIn(t);
    case Ease::EaseOut:
      return quadOut(t);
    case Ease::EaseInOut:
      // Each half runs its curve at double speed and half height, and both meet at 0.5. For t =
      // 0.25 this is quadIn(0.5) / 2 = 0.125, for t = 0.75 it is quadOut(0.5) / 2 + 0.5 = 0.875.
      return t < 0.5 ? quadIn(2 * t) / 2 : quadOut(2 * t - 1) / 2 + 0.5;
    case Ease::EaseOutIn:
      return t < 0.5 ? quadOut(2 * t) / 2 : quadIn(2 * t - 1) / 2 + 0.5;
    case Ease::EaseInCubic:
      return cubicIn(t);
    case Ease::EaseOutCubic:
      return cubicOut(t);
    case Ease::EaseInOutCubic:
      return t < 0.5 ? cubicIn(2 * t) / 2 : cubicOut(2 * t - 1) / 2 + 0.5;
    case Ease::EaseInBack:
      return backIn(t);
    case Ease::EaseOutBack:
      return backOut(t);
    case Ease::EaseInOutBack:
      return t < 0.5 ? backIn(2 * t) / 2 : backOut(2 * t - 1) / 2 + 0.5;
    case Ease::EaseInBounce:
      return 1 - bounceOut(1 - t);
    case Ease::EaseOutBounce:
      return bounceOut(t);
    case Ease::EaseInElastic:
      return elasticIn(t);
    case Ease::EaseOutElastic:
      return elasticOut(t);
    case Ease::EaseInSine:
      return 1 - std::cos(t * std::numbers::pi / 2);
    case Ease::EaseOutSine:
      return std::sin(t * std::numbers::pi / 2);
    case Ease::EaseInOutSine:
      return (1 - std::cos(std::numbers::pi * t)) / 2;
  }
  // Reached only by a value that is not one of the enumerators.
  return t;
}

EaseFunction easeFunction(Ease ease) {
  return [ease](double t) { return applyEase(ease, t); };
}

// The match is exact, including case; an unknown name gives nullopt rather than a default curve.
std::optional<Ease> easeByName(std::string_view name) {
  for (const auto& [ease, n] : kNames)
    if (n == name) return ease;
  return std::nullopt;
}

std::string_view easeName(Ease ease) {
  for (const auto& [e, n] : kNames)
    if (e == ease) return n;
  return "linear";
}

}  // namespace platform
