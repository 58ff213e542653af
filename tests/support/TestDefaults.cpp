// What ctest gives every test binary, built into the binary itself: a test run by hand, from any folder, runs as
// it does under ctest. The sanitizers take their options and the leak suppressions from the hooks below (read
// when they start, before any of our code runs); the environment that the tests and the processes they start
// read is filled in where it is unset, and the working directory is the binary's own folder, as ctest's is.
#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>

#include "LsanSuppressions.h"

extern "C" {

// Referenced by the link of every test binary, so that this file is always part of it.
int quor_test_defaults = 0;

const char* __asan_default_options() { return "detect_leaks=1:intercept_tls_get_addr=0"; }
const char* __lsan_default_suppressions() { return testsupport::kLsanSuppressions; }

}  // extern "C"

namespace {

[[maybe_unused]] const bool applied = [] {
  ::setenv("QUOR_SOURCE_DIR", QUOR_TEST_SOURCE_TREE, 0);
  ::setenv("QUOR_BINARY_DIR", QUOR_TEST_BINARY_TREE, 0);
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  // For the processes the tests start (the client of the roads): they have no hooks of their own.
  ::setenv("ASAN_OPTIONS", __asan_default_options(), 0);
  ::setenv("LSAN_OPTIONS", "suppressions=" QUOR_TEST_SOURCE_TREE "/tests/lsan.supp", 0);
  std::error_code ec;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) std::filesystem::current_path(self.parent_path(), ec);
  return true;
}();

}  // namespace
