#pragma once

namespace game {

// Puts chat into the session (its messages, the relayed tips), the town (the strip and its toggles) and the shell.
class ChatWiring {
 public:
  static void install();
};

}  // namespace game
