/*
 * Finds where tests may write and makes throwaway folders. binaryDir() takes the environment first
 * and asks inside() only about the working directory it falls back to. TempDir names its folder by
 * process id and a counter, so test processes running side by side do not share one.
 */
#include "support/Paths.h"

#include <unistd.h>

#include <atomic>
#include <stdexcept>
#include <string>

namespace testsupport {

namespace {

bool inside(const std::filesystem::path& dir, const std::filesystem::path& root) {
  std::error_code ec;
  auto d = std::filesystem::weakly_canonical(dir, ec);
  auto r = std::filesystem::weakly_canonical(root, ec);
  auto rel = d.lexically_relative(r);
  // For /src/build under /src the relative path is build; outside the root it starts with "..".
  // The root itself gives "." and counts as inside.
  return !rel.empty() && *rel.begin() != "..";
}

}  // namespace

std::filesystem::path binaryDir() {
  const char* s = std::getenv("QUOR_BINARY_DIR");
  if (s && *s) return s;
  auto cwd = std::filesystem::current_path();
  if (inside(cwd, QUOR_TEST_SOURCE_TREE) && !inside(cwd, QUOR_TEST_BINARY_TREE))
    throw std::runtime_error("QUOR_BINARY_DIR is not set and the working directory " + cwd.string() +
                             " lies in the source tree; run the tests through ctest, or set QUOR_BINARY_DIR to the "
                             "build folder");
  return cwd;
}

TempDir::TempDir() {
  static std::atomic<int> n{0};
  auto base = std::filesystem::temp_directory_path();
  path_ = base / ("quor-test-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  std::error_code ec;
  // The error_code form does not throw on a failed removal, which in a destructor would end the
  // process.
  std::filesystem::remove_all(path_, ec);
}

}  // namespace testsupport
