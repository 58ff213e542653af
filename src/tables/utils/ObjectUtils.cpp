#include "tables/utils/ObjectUtils.h"

#include <random>

namespace game {

double ObjectUtils::random(double min, double max) {
  if (!(min < max)) return min;
  static std::mt19937_64 engine{std::random_device{}()};
  std::uniform_real_distribution<double> dist(min, max);
  double v = dist(engine);
  // Rounding can land on max itself; the range excludes it.
  while (v >= max) v = dist(engine);
  return v;
}

platform::codec::Json& ObjectUtils::mapping(platform::codec::Json& result, const platform::codec::Json& source,
                                            bool strict) {
  if (result.is_null()) result = platform::codec::Json::object();
  if (!source.is_object() || !result.is_object()) return result;
  for (auto it = source.begin(); it != source.end(); ++it) {
    if (strict && !result.contains(it.key())) continue;
    result[it.key()] = it.value();
  }
  return result;
}

}  // namespace game
