#pragma once

namespace game {

// Puts equipment into the features below it: its model and message handler class into the session's slots,
// the worn-equipment queries of the card side and the card records, and the icon of a worn item on the card
// detail.
struct EquipmentWiring {
  // After GrowthWiring; once a run.
  static void install();
};

}  // namespace game
