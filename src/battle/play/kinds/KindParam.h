#pragma once
#include <any>
#include <cstdint>

namespace game {

// The number a fighting feature passes with its request (an index, a report or player id, an attack type);
// 0 when none or another type was passed.
inline int32_t intParam(const std::any& param) {
  if (const auto* n = std::any_cast<int32_t>(&param)) return *n;
  if (const auto* d = std::any_cast<double>(&param)) return static_cast<int32_t>(*d);
  return 0;
}

}  // namespace game
