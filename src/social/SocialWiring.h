#pragma once

namespace game {

// Puts friends, mail and chat into the session, the battle router and the shell.
class SocialWiring {
 public:
  static void install();
};

}  // namespace game
