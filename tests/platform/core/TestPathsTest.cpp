// The test helpers' build folder: test output never lands among the sources.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "support/Paths.h"

namespace {

// Runs fn without QUOR_BINARY_DIR, in the given working directory; both come back afterwards.
template <typename Fn>
void withoutBinaryDirIn(const std::filesystem::path& cwd, Fn fn) {
  const char* was = std::getenv("QUOR_BINARY_DIR");
  const std::string saved = was ? was : "";
  const auto before = std::filesystem::current_path();
  ::unsetenv("QUOR_BINARY_DIR");
  std::filesystem::current_path(cwd);
  fn();
  std::filesystem::current_path(before);
  if (was) ::setenv("QUOR_BINARY_DIR", saved.c_str(), 1);
}

}  // namespace

TEST(TestPathsTest, TheBinaryDirIsNeverTheSourceTree) {
  const auto set = testsupport::binaryDir();
  EXPECT_FALSE(set.empty());

  const auto sources = std::filesystem::path(QUOR_SOURCE_TREE);
  for (const auto& dir : {sources, sources / "tests" / "battle"}) {
    SCOPED_TRACE(dir.string());
    withoutBinaryDirIn(dir, [] {
      try {
        testsupport::binaryDir();
        ADD_FAILURE() << "a working directory in the source tree was taken as the build folder";
      } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("QUOR_BINARY_DIR"), std::string::npos) << e.what();
      }
    });
  }

  // Outside the sources, or in the build folder, the working directory serves.
  testsupport::TempDir elsewhere;
  withoutBinaryDirIn(elsewhere.path(), [&] {
    EXPECT_EQ(std::filesystem::weakly_canonical(testsupport::binaryDir()),
              std::filesystem::weakly_canonical(elsewhere.path()));
  });
  withoutBinaryDirIn(std::filesystem::path(QUOR_BUILD_TREE), [&] {
    EXPECT_EQ(std::filesystem::weakly_canonical(testsupport::binaryDir()),
              std::filesystem::weakly_canonical(QUOR_BUILD_TREE));
  });
}
