// The test helpers' build folder: test output never lands among the sources; a binary run by hand works as
// under ctest.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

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

// A test binary run by hand, from another folder and without ctest's environment, gets what ctest gives it: the
// folders, the audio driver, the sanitizers' options for the processes it starts, and its own folder to work in.
// The binary runs itself so, with the child's half of this test as its filter.
TEST(TestPathsTest, ABinaryRunByHandGetsWhatCtestGivesIt) {
  const auto self = std::filesystem::read_symlink("/proc/self/exe");
  if (std::getenv("QUOR_TEST_RUN_BY_HAND")) {
    EXPECT_EQ(std::filesystem::current_path(), self.parent_path());
    for (const char* v : {"QUOR_SOURCE_DIR", "QUOR_BINARY_DIR", "SDL_AUDIODRIVER", "ASAN_OPTIONS", "LSAN_OPTIONS"})
      EXPECT_NE(std::getenv(v), nullptr) << v;
    EXPECT_EQ(std::filesystem::weakly_canonical(testsupport::binaryDir()),
              std::filesystem::weakly_canonical(QUOR_BUILD_TREE));
    EXPECT_EQ(std::filesystem::weakly_canonical(testsupport::sourceDir()),
              std::filesystem::weakly_canonical(QUOR_SOURCE_TREE));
    return;
  }
  testsupport::TempDir elsewhere;
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (::chdir(elsewhere.str().c_str()) != 0) ::_exit(90);
    ::clearenv();
    ::setenv("QUOR_TEST_RUN_BY_HAND", "1", 1);
    ::execl(self.c_str(), self.c_str(), "--gtest_filter=TestPathsTest.ABinaryRunByHandGetsWhatCtestGivesIt",
            static_cast<char*>(nullptr));
    ::_exit(91);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the run by hand failed (90: no folder, 91: no exec)";
}
