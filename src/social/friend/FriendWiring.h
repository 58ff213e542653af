#pragma once

namespace game {

// Puts the friend records, messages, model and help-battle choice into the session, the formation, the battle
// result and the shell.
class FriendWiring {
 public:
  static void install();
};

}  // namespace game
