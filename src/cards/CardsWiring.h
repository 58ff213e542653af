#pragma once

namespace game {

// Puts the card collection and formation into the session and the UI kit: the card handler class in its
// dispatch slot, both models in the registry, the card update of the entity message, the UI kit's card lookups.
struct CardsWiring {
  // Before the dispatch table is built (the first message); once a run.
  static void install();
};

}  // namespace game
