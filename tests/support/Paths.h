#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>

namespace testsupport {

inline std::filesystem::path sourceDir() {
  const char* s = std::getenv("QUOR_SOURCE_DIR");
  return s ? std::filesystem::path(s) : std::filesystem::current_path();
}
inline std::filesystem::path binaryDir() {
  const char* s = std::getenv("QUOR_BINARY_DIR");
  return s ? std::filesystem::path(s) : std::filesystem::current_path();
}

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
