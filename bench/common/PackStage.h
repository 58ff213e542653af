#pragma once
#include <unistd.h>

#include <any>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "platform/core/App.h"
#include "platform/display/DisplayRuntime.h"
#include "platform/io/Files.h"
#include "platform/media/Audio.h"
#include "platform/render/NullRenderer.h"
#include "shell/resources/Assets.h"
#include "shell/root/GameLayerMgr.h"
#include "shell/startup/StageManager.h"

namespace benchsupport {

// A headless stage on the null renderer over a dev pack written to a folder of its own: the manual clock on,
// sound silent, the layers made, the layouts and the ui sheets loaded. The folder goes with the object.
struct PackStage {
  using Writer = bool (*)(const std::filesystem::path&);

  PackStage(const std::string& name, std::initializer_list<Writer> writers)
      : root(std::filesystem::temp_directory_path() / ("quor_" + name + "." + std::to_string(::getpid()))),
        pack(root / "pack") {
    auto& app = platform::App::instance();
    app.useManualClock();
    platform::media::AudioEngine::setForceSilent(true);
    std::filesystem::create_directories(root / "storage");
    bool ok = true;
    for (Writer w : writers) ok = w(pack) && ok;
    if (!ok) std::fprintf(stderr, "%s: the dev pack could not be written\n", name.c_str());
    platform::Files::instance().setAppDir(pack);
    platform::Files::instance().setStorageDir(root / "storage");
    renderer->setRecordCalls(false);
    runtime = std::make_unique<platform::DisplayRuntime>(renderer);
    runtime->attach(app);
    game::StageManager::gpuStage = runtime->stage();
    game::GameLayerMgr::initLayer();
    load({game::Assets::getResFile("ScreensPos.xml")});
    load({game::Assets::getAllResByDir({"xml"}), game::Assets::getAllResByDir({"textures/1x/ui"})});
  }
  ~PackStage() {
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }
  PackStage(const PackStage&) = delete;
  PackStage& operator=(const PackStage&) = delete;

  // Loads the items through the asset queue, advancing the clock until they are in.
  static void load(std::vector<game::AssetItem> items) {
    bool done = false;
    game::Assets::enqueue(
        {}, [&](const std::any&) { done = true; }, {}, false, std::move(items));
    for (int i = 0; i < 5000 && !done; ++i) platform::App::instance().advance(1, 1);
  }

  std::filesystem::path root, pack;
  std::shared_ptr<platform::NullRenderer> renderer = std::make_shared<platform::NullRenderer>();
  std::unique_ptr<platform::DisplayRuntime> runtime;
};

}  // namespace benchsupport
