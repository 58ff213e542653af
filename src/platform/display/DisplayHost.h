#pragma once
// Window, renderer and display runtime set up together and wired into the App loop: SDL input each turn
// (Input phase), the display frame, render and present. The client's main() and integration tests use it.
//   DisplayHost::Options o;  o.video = DisplayHost::Video::Offscreen;
//   auto host = DisplayHost::create(App::instance(), o, &error);   // nullptr + reason on failure
//   host->runtime().stage()->addChild(root);
//   App::instance().run();
#include <filesystem>
#include <memory>
#include <string>

#include "platform/display/DisplayRuntime.h"
#include "platform/render/Window.h"

namespace platform {

class App;

class DisplayHost {
 public:
  enum class Video { Window, Offscreen, Null };
  struct Options {
    Video video = Video::Window;
    std::string title = "quor";
    int width = 960;  // window size in screen units
    int height = 640;
    // Full-screen window with the stage stretched over it (the "fullscreen" setting).
    bool fullscreen = false;
    double stageWidth = 960;
    double stageHeight = 640;
    // Where the GL renderer keeps its linked programs between runs (GlRenderer::Options); empty: not kept.
    std::filesystem::path programCache;
  };

  static std::unique_ptr<DisplayHost> create(App& app, const Options& options, std::string* error = nullptr);
  ~DisplayHost();

  DisplayRuntime& runtime() { return *runtime_; }
  // nullptr with the null video.
  Window* window() { return window_.get(); }
  // Writes the stage as a PNG of its logical size; false (with a log line) when it cannot.
  bool writeScreenshot(const std::filesystem::path& file);

 private:
  DisplayHost() = default;
  class Sink;
  std::unique_ptr<Window> window_;
  std::unique_ptr<DisplayRuntime> runtime_;
  std::unique_ptr<Sink> sink_;
  App* app_ = nullptr;
  int inputHook_ = 0, presentHook_ = 0;
};

}  // namespace platform
