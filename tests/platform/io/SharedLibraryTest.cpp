/*
 * Checks how the curl function table is loaded when its library file is missing or is the wrong
 * library, and that a later call recovers. Each case points the loader at a bad file, asks for the
 * table twice and reads the log lines caught by a sink.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/io/CurlLibrary.h"
#include "platform/io/SharedLibrary.h"

using platform::CurlLibrary;

TEST(SharedLibraryTest, AMissingOrIncompleteLibraryGivesNoTableAndOneLogLine) {
  struct Case {
    const char* file;
    const char* reason;  // part of the line
  };
  const Case cases[] = {
      {"libquor-no-such-library.so.0", "cannot open shared object file"},
      {"libz.so.1", "undefined symbol: curl_global_init"},  // a library, but not the one the table is of
  };
  for (const auto& c : cases) {
    std::vector<std::string> lines;
    int sink = platform::log::addSink([&](platform::log::Level, const std::string& l) { lines.push_back(l); });
    platform::setLibraryFileForTests(CurlLibrary::SONAME, c.file);
    EXPECT_EQ(CurlLibrary::get(), nullptr) << c.file;
    // A repeated call fails again but adds no second line, which the size check below proves.
    EXPECT_EQ(CurlLibrary::get(), nullptr) << c.file;
    platform::setLibraryFileForTests(CurlLibrary::SONAME, "");
    platform::log::removeSink(sink);
    ASSERT_EQ(lines.size(), 1u) << c.file;
    EXPECT_NE(lines[0].find(c.file), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(c.reason), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("HTTP requests fail"), std::string::npos) << lines[0];
  }
  // A failure is not final: with the override cleared, the table loads and later calls return the
  // same pointer.
  const CurlLibrary* real = CurlLibrary::get();
  ASSERT_NE(real, nullptr);
  EXPECT_EQ(CurlLibrary::get(), real);
  EXPECT_NE(real->multi_info_read, nullptr);
}
