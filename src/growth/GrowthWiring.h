#pragma once

namespace game {

// Puts card growth into the features below it: the strengthening controller in the controller registry, its
// screen in place of the placeholder, and the card side's growth answers and openers.
struct GrowthWiring {
  // After CampaignWiring; once a run.
  static void install();
};

}  // namespace game
