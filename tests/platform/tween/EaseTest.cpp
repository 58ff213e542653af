/*
 * Pins the easing curves to known numbers: a table of values inside the run, then end points and
 * the name round trip over a range of enumerators, then single name lookups. The tests share no
 * state and call the free functions directly.
 */
#include <gtest/gtest.h>

#include "platform/tween/Ease.h"

using platform::applyEase;
using platform::Ease;

namespace {

struct EaseCase {
  Ease ease;
  double t;
  double expected;
};

TEST(Ease, ValuesAtChosenTimes) {
  // The out-in curve is two half-scale curves end to end: at 0.25 it is half of EaseOut at 0.5,
  // 0.75 / 2 = 0.375; at 0.75 it is 0.5 + 0.25 / 2 = 0.625.
  const EaseCase cases[] = {
      {Ease::Linear, 0.3, 0.3},
      {Ease::EaseIn, 0.5, 0.25},
      {Ease::EaseOut, 0.5, 0.75},
      {Ease::EaseInOut, 0.25, 0.125},
      {Ease::EaseInOut, 0.75, 0.875},
      {Ease::EaseOutIn, 0.25, 0.375},
      {Ease::EaseOutIn, 0.75, 0.625},
      {Ease::EaseInCubic, 0.5, 0.125},
      {Ease::EaseOutCubic, 0.5, 0.875},
      {Ease::EaseInOutCubic, 0.25, 0.0625},
      {Ease::EaseInBack, 0.5, -0.0876975},
      {Ease::EaseOutBack, 0.5, 1.0876975},
      {Ease::EaseInOutBack, 0.25, -0.0438487},
      {Ease::EaseOutBounce, 0.5, 0.765625},
      {Ease::EaseInBounce, 0.5, 0.234375},
      {Ease::EaseOutBounce, 0.9, 0.988125},
      {Ease::EaseOutElastic, 0.5, 1.015625},
      {Ease::EaseInElastic, 0.5, -0.015625},
      {Ease::EaseInSine, 0.5, 0.2928932},
      {Ease::EaseOutSine, 0.5, 0.7071068},
      {Ease::EaseInOutSine, 0.5, 0.5},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(applyEase(c.ease, c.t), c.expected, 1e-6) << platform::easeName(c.ease) << " at " << c.t;
}

TEST(Ease, EveryCurveStartsAndEndsExactly) {
  // The bound is EaseInOutSine, so an enumerator placed after it is not covered here.
  for (int i = 0; i <= static_cast<int>(Ease::EaseInOutSine); ++i) {
    auto e = static_cast<Ease>(i);
    EXPECT_EQ(applyEase(e, 0), 0.0) << platform::easeName(e);
    EXPECT_EQ(applyEase(e, 1), 1.0) << platform::easeName(e);
    // Time past the end holds at 1 and is not extrapolated.
    EXPECT_EQ(applyEase(e, 1.5), 1.0) << platform::easeName(e);
    EXPECT_EQ(platform::easeByName(platform::easeName(e)), e);
  }
}

TEST(Ease, NamesAsTheGameWritesThem) {
  EXPECT_EQ(platform::easeByName("easeOutBack"), Ease::EaseOutBack);
  EXPECT_EQ(platform::easeByName("easeInBack"), Ease::EaseInBack);
  EXPECT_EQ(platform::easeByName("easeOutBounce"), Ease::EaseOutBounce);
  EXPECT_EQ(platform::easeByName("linear"), Ease::Linear);
  // Lookup is case-sensitive, and an unmatched name gives an empty optional, not a default curve.
  EXPECT_FALSE(platform::easeByName("EaseOutBack").has_value());
  EXPECT_FALSE(platform::easeByName("").has_value());
}

}  // namespace
