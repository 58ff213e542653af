#include "shell/startup/runClient.h"

#include <memory>

#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/io/Files.h"
#include "shell/root/Game.h"
#include "shell/root/GameLayerMgr.h"
#include "shell/startup/Global.h"
#include "shell/startup/StageManager.h"
#include "shell/startup/quor_mobile.h"

namespace game {

int runClient(const ClientOptions& options) {
  auto& files = platform::Files::instance();
  if (!options.appDir.empty()) files.setAppDir(options.appDir);
  if (!options.storageDir.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(options.storageDir, ec);
    if (ec) platform::log::warn("storage folder {}: {}", options.storageDir.string(), ec.message());
    files.setStorageDir(options.storageDir);
  }

  auto& app = platform::App::instance();
  const bool shooting = !options.screenshot.empty();
  // Screenshot runs step a fixed 16 ms per frame, unpaced: the picture does not depend on the machine's speed.
  if (shooting) app.setFixedStep(16);

  quor_mobile::Options o;
  o.display.video = options.video;
  o.display.width = options.width;
  o.display.height = options.height;
  o.testMode = options.testMode;
  // Linked GL programs are kept with the settings: a returning start skips the shader compiler.
  if (!files.storageDir().empty()) o.display.programCache = files.storageDir() / "gl_programs.bin";
  o.createRoot = [] { return std::make_shared<Game>(); };
  auto main = std::make_unique<quor_mobile>(std::move(o));
  if (!main->host()) return 1;

  int hook = 0;
  if (shooting) {
    auto left = std::make_shared<int>(options.frames < 1 ? 1 : options.frames);
    auto* host = main->host();
    const auto file = options.screenshot;
    hook = app.addHook(platform::App::Phase::Render, [&app, host, file, left] {
      if (--*left != 0) return;
      app.quit(host->writeScreenshot(file) ? 0 : 1);
    });
  }
  const int code = app.run();
  if (hook) app.removeHook(hook);

  // Down in the reverse order of start-up.
  GameLayerMgr::clear();
  Global::currentGame.reset();
  Global::navigator.reset();
  StageManager::gpuStage.reset();
  main.reset();
  return code;
}

}  // namespace game
