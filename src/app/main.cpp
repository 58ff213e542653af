#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>

#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayHost.h"
#include "platform/display/Image.h"
#include "platform/media/Image.h"

namespace {

struct Args {
  platform::DisplayHost::Video video = platform::DisplayHost::Video::Window;
  std::string screenshot;
  int frames = 1;
  std::filesystem::path appDir = QUOR_DATA_DIR;
  std::filesystem::path storageDir;
  bool fullscreen = false;
};

std::filesystem::path defaultStorageDir() {
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::filesystem::path(x) / "quor";
  if (const char* h = std::getenv("HOME"); h && *h) return std::filesystem::path(h) / ".local" / "share" / "quor";
  return std::filesystem::current_path() / "quor-data";
}

int usage(const std::string& why) {
  std::cerr << "quor: " << why << "\n"
            << "usage: quor [--video window|offscreen] [--screenshot FILE --frames N] [--app-dir DIR]\n"
            << "            [--storage-dir DIR] [--fullscreen]\n";
  return 2;
}

bool parse(int argc, char** argv, Args& a, std::string& why) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) {
        why = arg + " needs a value";
        return false;
      }
      out = argv[++i];
      return true;
    };
    std::string v;
    if (arg == "--video") {
      if (!value(v)) return false;
      if (v == "window")
        a.video = platform::DisplayHost::Video::Window;
      else if (v == "offscreen")
        a.video = platform::DisplayHost::Video::Offscreen;
      else
        return why = "unknown video mode '" + v + "'", false;
    } else if (arg == "--screenshot") {
      if (!value(a.screenshot)) return false;
    } else if (arg == "--frames") {
      if (!value(v)) return false;
      char* end = nullptr;
      long n = std::strtol(v.c_str(), &end, 10);
      if (!end || *end || n < 1 || n > 1000000) return why = "--frames needs a positive number", false;
      a.frames = static_cast<int>(n);
    } else if (arg == "--app-dir") {
      if (!value(v)) return false;
      a.appDir = v;
    } else if (arg == "--storage-dir") {
      if (!value(v)) return false;
      a.storageDir = v;
    } else if (arg == "--fullscreen") {
      a.fullscreen = true;
    } else {
      return why = "unknown option '" + arg + "'", false;
    }
  }
  if (a.storageDir.empty()) a.storageDir = defaultStorageDir();
  return true;
}

// Until the application shell takes over start-up: the dev pack's logo, centred on the native layer and sized
// like the stage.
void showPlaceholderLogo(platform::DisplayRuntime& rt, const std::filesystem::path& appDir) {
  auto file = appDir / "logo.png";
  std::ifstream in(file, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string why;
  auto img = platform::media::decodeImage(bytes, &why);
  if (!img) {
    platform::log::warn("logo: cannot read {}: {}", file.string(), why);
    return;
  }
  auto logo = std::make_shared<platform::Image>(platform::Texture::fromImage(std::move(*img), "logo"));
  const auto& vp = rt.viewport();
  logo->setWidth(logo->width() * vp.width / rt.stage()->stageWidth());
  logo->setHeight(logo->height() * vp.height / rt.stage()->stageHeight());
  logo->setX(vp.x + (static_cast<int>(vp.width - logo->width()) >> 1));
  logo->setY(vp.y + (static_cast<int>(vp.height - logo->height()) >> 1));
  logo->setTouchable(false);
  rt.nativeLayer()->addChild(logo);
}

}  // namespace

int main(int argc, char** argv) {
  Args args;
  std::string why;
  if (!parse(argc, argv, args, why)) return usage(why);
  platform::log::info("quor starting: app dir {}, storage dir {}", args.appDir.string(), args.storageDir.string());
  std::error_code ec;
  std::filesystem::create_directories(args.storageDir, ec);
  if (ec) platform::log::warn("storage dir {}: {}", args.storageDir.string(), ec.message());

  auto& app = platform::App::instance();
  bool shooting = !args.screenshot.empty();
  // Screenshot runs step a fixed 16 ms per frame, unpaced: the result does not depend on the machine's speed.
  if (shooting) app.setFixedStep(16);

  platform::DisplayHost::Options opts;
  opts.video = args.video;
  opts.fullscreen = args.fullscreen;
  auto host = platform::DisplayHost::create(app, opts, &why);
  if (!host) {
    std::cerr << "quor: cannot open the display: " << why << "\n";
    return 1;
  }
  showPlaceholderLogo(host->runtime(), args.appDir);

  if (shooting) {
    // The loop runs a copy of the hook each turn: the count lives outside it.
    auto left = std::make_shared<int>(args.frames);
    app.addHook(platform::App::Phase::Render, [&app, &host, &args, left] {
      if (--*left != 0) return;
      app.quit(host->writeScreenshot(args.screenshot) ? 0 : 1);
    });
  }
  int code = app.run();
  host.reset();
  return code;
}
