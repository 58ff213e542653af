/*
 * Gives free heap pages back to the system and merges a burst of requests into one delayed pass.
 * Requests and holds share plain counters without a lock, so they need to stay on one thread.
 */
#include "platform/core/Memory.h"

#include <cstdlib>  // defines __GLIBC__ on glibc

#include "platform/core/App.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform::memory {

bool returnFreePages() {
#if defined(__GLIBC__)
  return malloc_trim(0) != 0;
#else
  return false;
#endif
}

namespace {
int holds = 0;
bool wanted = false;
}  // namespace

PagesHold::PagesHold() { ++holds; }

PagesHold::~PagesHold() {
  if (--holds == 0 && wanted) {
    wanted = false;
    returnFreePagesSoon();
  }
}

void returnFreePagesSoon() {
  constexpr int64_t kQuietMs = 500;
  if (holds > 0) {
    wanted = true;
    return;
  }
  static const App* owner = nullptr;
  static uint32_t pending = 0;
  if (!App::exists()) {
    returnFreePages();
    return;
  }
  auto& app = App::instance();
  // A pending id means something only in the queue that issued it, so one left from another app
  // must not suppress this request.
  if (owner == &app && pending && app.timers().isPending(pending)) return;
  owner = &app;
  pending = app.timers().setTimeout(
      [] {
        pending = 0;
        if (holds > 0)
          wanted = true;  // asked for before the hold began
        else
          returnFreePages();
      },
      kQuietMs);
}

}  // namespace platform::memory
