#pragma once

namespace game {

// Puts the arena into the session and the features below it: the arena model in the registry, its handler
// class in its dispatch slot, the controller and screen, and the model's answers to the shell, the town, the
// battle playback, card growth, the campaign and the session.
struct ArenaWiring {
  // Before the dispatch table is built (the first message); once a run.
  static void install();
};

}  // namespace game
