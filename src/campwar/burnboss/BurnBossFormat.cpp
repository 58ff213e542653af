/*
 * Formats amounts by integer division, so lower digits are cut, not rounded: 19999 shows as 1.9.
 */
#include "campwar/burnboss/BurnBossFormat.h"

#include "tables/text/KeyWord.h"

namespace game {

std::string BurnBossFormat::tenThousands(int64_t v) {
  const int64_t whole = v / 10000;
  const int64_t thousands = v % 10000 / 1000;
  std::string out = std::to_string(whole);
  // The remainder has the sign of v: -12345 gives -1 and -2, shown as -1.2.
  if (thousands != 0) out += "." + std::to_string(thousands < 0 ? -thousands : thousands);
  return out + lan(324);
}

std::string BurnBossFormat::tenThousandsOrPlain(int64_t v) {
  if (v / 10000 == 0 && v % 10000 / 1000 == 0) return std::to_string(v);
  return tenThousands(v);
}

}  // namespace game
