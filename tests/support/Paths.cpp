#include "support/Paths.h"

#include <unistd.h>

#include <atomic>
#include <string>

namespace testsupport {

TempDir::TempDir() {
  static std::atomic<int> n{0};
  auto base = std::filesystem::temp_directory_path();
  path_ = base / ("quor-test-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

}  // namespace testsupport
