/*
 * Loads libcurl and runs its global initialisation once, before any caller gets the function
 * table; concurrent first callers wait.
 */
#include "platform/io/CurlLibrary.h"

#include <mutex>

#include "platform/io/SharedLibrary.h"

namespace platform {

const CurlLibrary* CurlLibrary::get() {
  const CurlLibrary* lib = loadLibrary<CurlLibrary>(SONAME, "HTTP requests fail");
  static std::once_flag once;
  if (lib) std::call_once(once, [lib] { lib->global_init(CURL_GLOBAL_DEFAULT); });
  return lib;
}

}  // namespace platform
