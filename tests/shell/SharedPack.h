#pragma once
#include <filesystem>

#include "DevPack.h"
#include "support/Paths.h"

namespace shelltest {

// The dev pack's shell files, written once per test run (writing them is slow under the sanitizers) and then
// used read-only as the application folder of the tests that start on them.
inline const std::filesystem::path& sharedShellPack() {
  static testsupport::TempDir dir;
  static const bool written = devpack::writeShellFiles(dir.path());
  (void)written;
  return dir.path();
}

}  // namespace shelltest
