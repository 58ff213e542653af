#pragma once
#include <cstddef>
#include <cstdint>

namespace platform {

// The I/O share of one loop turn: once this much has been read from sockets, or this much real time spent on
// their handlers, the ready handlers left wait for the next turn. A peer that never stops sending then cannot
// starve timers and frames; every handler still runs, in order.
struct IoBudget {
  static constexpr size_t TURN_BYTES = size_t(256) << 10;
  static constexpr int64_t TURN_MICROS = 8000;
};

}  // namespace platform
