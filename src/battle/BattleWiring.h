#pragma once

namespace game {

// Puts battle playback into the session and the features below it: the battle handler class in its dispatch
// slot, the battle model in the registry, the campaign tab of the shell, the card side's fight requests.
struct BattleWiring {
  // Before the dispatch table is built (the first message); once a run.
  static void install();
  // Whether the last fight was lost (no report held counts as lost): what the tutorial asks.
  static bool isFailed();
};

}  // namespace game
