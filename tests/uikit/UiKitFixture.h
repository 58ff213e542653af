#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DevPack.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayRuntime.h"
#include "platform/display/Stage.h"
#include "platform/io/Files.h"
#include "platform/media/Audio.h"
#include "platform/render/NullRenderer.h"
#include "shell/config/GameConfig.h"
#include "shell/resources/Assets.h"
#include "shell/root/GameLayerMgr.h"
#include "shell/startup/StageManager.h"
#include "support/AppFixture.h"
#include "support/LogCapture.h"
#include "support/Paths.h"
#include "tables/csv/CsvManager.h"
#include "tables/writer/TableSource.h"

namespace uikittest {

// The dev pack, written by this test binary's own writers into the build folder and reused by every test
// process of the same binary (the binary's time stamp says whether a written pack is current).
// A test folder above the UI kit passes its own folder and the writers of its part of the pack.
inline std::filesystem::path writePackOnce(const char* folder = "uikit",
                                           const std::function<bool(const std::filesystem::path&)>& more = {}) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const std::string stamp = std::to_string(fs::last_write_time("/proc/self/exe", ec).time_since_epoch().count());
  const fs::path base = testsupport::binaryDir() / "tests" / folder;
  const fs::path ready = base / "devpack";
  auto current = [&](const fs::path& dir) {
    std::ifstream in(dir / "stamp");
    std::string s;
    std::getline(in, s);
    return s == stamp;
  };
  if (current(ready)) return ready;
  const fs::path fresh = base / ("devpack." + std::to_string(::getpid()));
  fs::remove_all(fresh, ec);
  fs::create_directories(fresh, ec);
  const bool shell = devpack::writeShellFiles(fresh);
  const bool kit = devpack::writeUiKitFiles(fresh);
  const bool rest = !more || more(fresh);
  EXPECT_TRUE(shell && kit && rest) << "the dev pack could not be written";
  std::ofstream(fresh / "stamp") << stamp << "\n";
  // Another test process may have put its pack in place meanwhile; either is as good.
  if (current(ready)) {
    fs::remove_all(fresh, ec);
    return ready;
  }
  const fs::path stale = base / ("devpack.old." + std::to_string(::getpid()));
  fs::rename(ready, stale, ec);
  fs::remove_all(stale, ec);
  fs::rename(fresh, ready, ec);
  if (ec) return fresh;  // lost a race: use our own copy
  return ready;
}

inline const std::filesystem::path& packDir() {
  static const std::filesystem::path dir = writePackOnce();
  return dir;
}

// The dev tables as their archive, built once per run.
inline const std::vector<uint8_t>& tableArchive() {
  static std::vector<uint8_t> bytes = game::buildTableArchive(QUOR_TABLES_DATA_DIR);
  return bytes;
}

// A folder that holds the dev tables' archive where a pack keeps it ("res/csv/csv_config.zip"), written once per
// run: the dev server's pack data read from the same tables the client reads.
inline const std::filesystem::path& tablesPackDir() {
  struct Folder {
    testsupport::TempDir dir;
    Folder() {
      const auto file = dir.path() / "res/csv/csv_config.zip";
      std::filesystem::create_directories(file.parent_path());
      const auto& bytes = tableArchive();
      std::ofstream(file, std::ios::binary)
          .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
  };
  static Folder folder;
  return folder.dir.path();
}

using LogCapture = testsupport::LogCapture;

// A clean process on a manual clock with a headless stage, the display layers, the dev pack's pictures and
// layouts, and the dev tables.
class UiKitFixture : public testsupport::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    game::GameConfig::resetToDefaults();
    platform::media::AudioEngine::setForceSilent(true);
    platform::Files::instance().setAppDir(packFolder());
    platform::Files::instance().setStorageDir(storage.path());
    runtime = makeRuntime();
    runtime->attach(app());
    game::StageManager::gpuStage = runtime->stage();
    game::GameLayerMgr::initLayer();
    if (withPack) loadPack();
    if (withTables) {
      platform::ByteArray bytes(tableArchive());
      game::CsvManager::Instance().configData(bytes);
    }
  }
  void TearDown() override {
    game::GameLayerMgr::clear();
    game::StageManager::gpuStage.reset();
    platform::resetSingletonsForTests();
    runtime.reset();
    AppFixture::TearDown();
    game::GameConfig::resetToDefaults();
    platform::media::AudioEngine::setForceSilent(false);
  }

  // What the loading screen loads: the interface pictures and the layout lists.
  // The start-up batch first, then the loading screen's folders, as the client loads them.
  void loadPack() {
    load({game::Assets::getResFile("ScreensPos.xml"), game::Assets::getResFile("textures/1x/game/loading")});
    load({game::Assets::getAllResByDir({"xml"}), game::Assets::getAllResByDir({"textures/1x/ui"})});
  }
  void load(std::vector<game::AssetItem> items) {
    bool done = false;
    game::Assets::enqueue(
        {}, [&](const std::any&) { done = true; }, {}, false, std::move(items));
    for (int i = 0; i < 2000 && !done; ++i) advance(1, 1);
    ASSERT_TRUE(done) << "the dev pack did not load";
  }

  // The pack the test runs on; a folder above the UI kit gives one with its own files added.
  virtual std::filesystem::path packFolder() { return packDir(); }
  // The headless runtime; the screenshot test puts a GL one in its place.
  virtual std::unique_ptr<platform::DisplayRuntime> makeRuntime() {
    return std::make_unique<platform::DisplayRuntime>(std::make_shared<platform::NullRenderer>());
  }
  platform::Stage& stage() { return *runtime->stage(); }
  // Queues a touch (stage coordinates) and runs one display frame.
  void touch(int id, platform::TouchPhase phase, double x, double y) {
    runtime->touchProcessor().enqueue(id, phase, x, y);
    advance(16);
  }
  void tap(double x, double y, int id = 1) {
    touch(id, platform::TouchPhase::Began, x, y);
    touch(id, platform::TouchPhase::Ended, x, y);
  }
  // The middle of an object on the stage.
  static platform::Point centreOf(const platform::DisplayObject& o) {
    auto b = o.getBounds(nullptr);
    return {b.x + b.width / 2, b.y + b.height / 2};
  }
  void tapOn(const platform::DisplayObject& o) {
    auto c = centreOf(o);
    tap(c.x, c.y);
  }

  bool withPack = true;
  bool withTables = true;
  testsupport::TempDir storage;
  std::unique_ptr<platform::DisplayRuntime> runtime;
};

}  // namespace uikittest
