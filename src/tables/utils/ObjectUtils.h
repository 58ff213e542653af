#pragma once
#include "platform/codec/Json.h"

namespace game {

// Helpers over plain data records.
class ObjectUtils {
 public:
  // A deep copy that shares nothing with the source.
  static platform::codec::Json cloneSimpleObject(const platform::codec::Json& value) { return value; }
  // A real drawn uniformly from min (included) to max (excluded); min itself when the range is empty.
  static double random(double min = 0, double max = 1);
  // Copies the source's fields into result (with strict, only the fields result already has) and returns
  // result; a null result becomes an empty record first, and a null source leaves it as it is.
  static platform::codec::Json& mapping(platform::codec::Json& result, const platform::codec::Json& source,
                                        bool strict = false);
};

}  // namespace game
