#pragma once
#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/io/Files.h"
#include "shell/config/GameConfig.h"
#include "support/AppFixture.h"
#include "support/Paths.h"

namespace shelltest {

// A clean process on a manual clock, with its own application and storage directories. restart() is a new
// launch on the same directories.
class ShellFixture : public testsupport::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    game::GameConfig::resetToDefaults();
    appDir = dirs->path() / "app";
    storageDir = dirs->path() / "storage";
    std::filesystem::create_directories(appDir);
    std::filesystem::create_directories(storageDir);
    pointFiles();
  }
  void TearDown() override {
    AppFixture::TearDown();
    game::GameConfig::resetToDefaults();
  }
  void restart(int64_t wallMs = -1) {
    platform::resetSingletonsForTests();
    game::GameConfig::resetToDefaults();
    clock = &platform::App::instance().useManualClock();
    if (wallMs >= 0) clock->setWallMs(wallMs);
    pointFiles();
  }
  void pointFiles() {
    platform::Files::instance().setAppDir(appDir);
    platform::Files::instance().setStorageDir(storageDir);
  }
  // Writes a file below one of the two directories.
  void put(const std::filesystem::path& root, const std::string& relative, const std::string& content) {
    auto p = root / relative;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << content;
  }

  std::unique_ptr<testsupport::TempDir> dirs = std::make_unique<testsupport::TempDir>();
  std::filesystem::path appDir;
  std::filesystem::path storageDir;
};

}  // namespace shelltest
