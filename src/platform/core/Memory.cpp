#include "platform/core/Memory.h"

#include <algorithm>
#include <cstdlib>  // defines __GLIBC__ on glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform::memory {

bool returnFreePages() {
#if defined(__GLIBC__)
  // A trim walks the heap and hands back every free page, which the next allocations then fault in again: after
  // each small loading queue of a fight it cost more than it gave. Only free memory grown by a few megabytes since
  // the last trim (or since the least seen) is worth it.
  constexpr size_t kWorthReturning = 4u << 20;
  static bool trimmed = false;
  static size_t freeAfter = 0;
  const size_t free = mallinfo2().fordblks;
  if (trimmed) {
    freeAfter = std::min(freeAfter, free);
    if (free < freeAfter + kWorthReturning) return false;
  }
  const bool returned = malloc_trim(0) != 0;
  trimmed = true;
  freeAfter = mallinfo2().fordblks;
  return returned;
#else
  return false;
#endif
}

}  // namespace platform::memory
