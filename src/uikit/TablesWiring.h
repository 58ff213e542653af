#pragma once

namespace game {

// Gives the table helpers what they read from the layers above them: the rows that item links name (cards,
// the item bag's items, gift packs, equipment) and the packaged banned-word list. Called once at start-up.
class TablesWiring {
 public:
  TablesWiring() = delete;
  static void install();
};

}  // namespace game
