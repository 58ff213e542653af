#pragma once

namespace game {

// Installs the egg lottery, the gold-tree prayer and the capsule machines: handler classes, models,
// controllers by name, screens and the town's queries.
class LotteryWiring {
 public:
  static void install();
};

}  // namespace game
