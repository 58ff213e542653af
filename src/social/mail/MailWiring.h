#pragma once

namespace game {

// Puts mail into the session, the town's badge and the shell's registry.
class MailWiring {
 public:
  static void install();
};

}  // namespace game
