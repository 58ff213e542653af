#pragma once

namespace game {

// Puts the goddess system into the session and the features below it: the goddess model in the registry, the
// goddess handler class in its dispatch slot, and the model's answers to the town and the formation screen.
struct GoddessWiring {
  // Before the dispatch table is built (the first message); once a run.
  static void install();
};

}  // namespace game
