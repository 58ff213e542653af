#pragma once

namespace game {

// Puts battle playback into the session and the features below it: the battle handler class in its dispatch
// slot, the battle model in the registry, the kind controllers in the router, the campaign tab of the shell,
// the card side's fight requests, the skill lookups of the UI kit and the session, the rising message line.
struct BattleWiring {
  // Before the dispatch table is built (the first message); once a run.
  static void install();
  // Whether the last fight was lost (no report held counts as lost): what the tutorial asks.
  static bool isFailed();
};

}  // namespace game
