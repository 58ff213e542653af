#pragma once
#include <cstdint>

namespace game {

// The guard-value generator of outgoing frames. The game server runs the very same generator (this header
// is shared with the test server) and checks the value of every frame it receives, so the constants must
// never change on one side only.
class SocketRandom {
 public:
  static constexpr uint32_t kMultiplier = 1103515245u;
  static constexpr uint32_t kIncrement = 12345u;

  void srand(int32_t seed) { state_ = seed; }

  // One step of the generator; 15 bits of the new state (0 to 32767).
  int32_t rand() {
    uint32_t next = static_cast<uint32_t>(state_) * kMultiplier + kIncrement;
    state_ = static_cast<int32_t>(next);
    return static_cast<int32_t>((next >> 16) & 0x7FFFu);
  }

  int32_t state() const { return state_; }

 private:
  int32_t state_ = 0;
};

}  // namespace game
