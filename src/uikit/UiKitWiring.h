#pragma once

namespace game {

// Puts the UI kit into the hooks that the shell and the session call: the overlay's wait box, the dialog,
// the notifications, the wait label's text and the tips of the session's views. Called once at start-up,
// before the overlay is built.
class UiKitWiring {
 public:
  UiKitWiring() = delete;
  static void install();
};

}  // namespace game
