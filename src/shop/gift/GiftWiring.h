#pragma once

namespace game {

// The gift screens: colourful gifts, limited gifts, the week gift and the present-card offer, their openers,
// their redraws on the gift messages, the present-card messages and the town's gift tests.
class GiftWiring {
 public:
  GiftWiring() = delete;
  static void install();
};

}  // namespace game
