#pragma once
#include <cstdint>
#include <string>

namespace game {

// The amounts of the boss screens in ten-thousands: the whole ten-thousands, "." and the thousands digit when
// it is not 0, then "万" (12345 gives 1.2万, 800 gives 0万).
struct BurnBossFormat {
  static std::string tenThousands(int64_t v);
  // The same, but a value below a thousand stays a plain number (800 stays 800).
  static std::string tenThousandsOrPlain(int64_t v);
};

}  // namespace game
