#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>

namespace testsupport {

// The source tree: QUOR_SOURCE_DIR (the test binaries set it where it is unset).
inline std::filesystem::path sourceDir() {
  const char* s = std::getenv("QUOR_SOURCE_DIR");
  return s ? std::filesystem::path(s) : std::filesystem::current_path();
}
// The build folder tests write their output to: QUOR_BINARY_DIR (ctest sets it), else the working directory.
// A working directory inside the source tree (and outside its build folder) is refused with an exception that
// says so, so that no test output lands among the sources.
std::filesystem::path binaryDir();

// A fresh, empty folder for one test, removed when it goes out of scope.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::string str() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace testsupport
