#pragma once

namespace game {

// Puts the campaign and the towers into the session and the features below them: the campaign and tower
// models in the registry, the tower handler class in its dispatch slot, the campaign controller in the
// controller registry, and the campaign's answers to the battle, the card side, the town and the session.
struct CampaignWiring {
  // Before the dispatch table is built (the first message); once a run.
  static void install();
};

}  // namespace game
