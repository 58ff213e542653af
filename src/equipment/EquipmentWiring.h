#pragma once

namespace game {

// Puts equipment into the features below it: its model and message handler class into the session's slots,
// and the worn-equipment queries of the card side and the card records.
struct EquipmentWiring {
  // After GrowthWiring; once a run.
  static void install();
};

}  // namespace game
