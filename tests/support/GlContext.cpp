/*
 * Opens the first Mesa software driver found on a fixed list of paths, once per process, with
 * RTLD_NODELETE so that it is never unmapped.
 */
#include "support/GlContext.h"

#include <dlfcn.h>

#include <initializer_list>

namespace testsupport {

void keepGlDriverLoaded() {
  static const bool pinned = [] {
    for (const char* path :
         {"/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", "/usr/lib/aarch64-linux-gnu/dri/swrast_dri.so",
          "/usr/lib64/dri/swrast_dri.so", "/usr/lib/dri/swrast_dri.so"})
      if (dlopen(path, RTLD_NOW | RTLD_NODELETE)) return true;
    return false;
  }();
  (void)pinned;
}

}  // namespace testsupport
