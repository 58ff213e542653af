/*
 * Builds the window, renderer and display runtime in dependency order and hooks them into the app
 * loop. Each turn the input hook polls the window, whose events pass through the sink to the
 * runtime, the device object or the app; the present hook then swaps the buffers if a frame was
 * submitted. With null video there is no window, sink or hook of its own, only the runtime on a
 * renderer without pixels. Teardown unhooks first and then releases in an order that keeps the GL
 * context until last.
 */
#include "platform/display/DisplayHost.h"

#include <fstream>

#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/NullRenderer.h"

namespace platform {

// Translates window events into runtime calls. It holds plain references, so events must stop
// reaching it before the runtime goes; the destructor removes the input hook first for that
// reason.
class DisplayHost::Sink : public InputSink {
 public:
  Sink(DisplayRuntime& rt, App& app) : rt_(rt), app_(app) {}
  void onPointer(int id, PointerPhase phase, double x, double y) override {
    TouchPhase p = phase == PointerPhase::Down   ? TouchPhase::Began
                   : phase == PointerPhase::Up   ? TouchPhase::Ended
                   : phase == PointerPhase::Move ? TouchPhase::Moved
                                                 : TouchPhase::Hover;
    rt_.pointer(id, p, x, y);
  }
  void onKey(uint32_t keyCode, bool down, uint32_t charCode, bool shift, bool ctrl, bool alt) override {
    rt_.key(keyCode, down, charCode, shift, ctrl, alt);
  }
  void onTextInput(const std::string& utf8) override { rt_.textInput(utf8); }
  void onTextEditing(const std::string& utf8, int start, int length) override { rt_.textEditing(utf8, start, length); }
  void onActive(bool active) override { rt_.focus(active); }
  void onThrottle(int state) override {
    using T = device::Device::Throttle;
    // State 0 is Throttled and 2 is Paused; any other value counts as Resumed.
    device::Device::getInstance().throttle(state == 0 ? T::Throttled : state == 2 ? T::Paused : T::Resumed);
  }
  void onResize(int w, int h) override {
    rt_.setDeviceSize(w, h);
    rt_.invalidate();
  }
  void onExposed() override { rt_.invalidate(); }
  void onQuit() override { app_.quit(0); }

 private:
  DisplayRuntime& rt_;
  App& app_;
};

std::unique_ptr<DisplayHost> DisplayHost::create(App& app, const Options& o, std::string* error) {
  std::unique_ptr<DisplayHost> host(new DisplayHost());
  host->app_ = &app;
  std::shared_ptr<Renderer> renderer;
  // These sizes stand for null video only. With a window they are replaced by the drawable size,
  // which can exceed the window size on a high-density display.
  int devW = o.width, devH = o.height;
  if (o.video == Video::Null) {
    renderer = std::make_shared<NullRenderer>();
  } else {
    WindowOptions wo;
    wo.title = o.title;
    wo.width = o.width;
    wo.height = o.height;
    wo.fullscreen = o.fullscreen && o.video == Video::Window;
    wo.videoDriver = o.video == Video::Offscreen ? "offscreen" : "";
    wo.vsync = o.video == Video::Window;
    wo.requireDisplay = o.video == Video::Window;
    std::string why;
    host->window_ = Window::create(wo, &why);
    if (!host->window_) {
      if (error) *error = why;
      return nullptr;
    }
    GlRenderer::Options go;
    go.programCache = o.programCache;
    // The window must exist by now, since GL calls need its context.
    auto gl = GlRenderer::create(go, &why);
    if (!gl) {
      if (error) *error = why;
      return nullptr;
    }
    renderer = gl;
    devW = host->window_->drawableWidth();
    devH = host->window_->drawableHeight();
  }
  DisplayRuntime::Options ro;
  ro.stageWidth = o.stageWidth;
  ro.stageHeight = o.stageHeight;
  // Stretching follows the option alone, while the window itself goes full screen only with
  // Video::Window.
  ro.stretch = o.fullscreen;
  ro.deviceWidth = devW;
  ro.deviceHeight = devH;
  host->runtime_ = std::make_unique<DisplayRuntime>(renderer, ro);
  host->runtime_->attach(app);
  if (host->window_) {
    host->sink_ = std::make_unique<Sink>(*host->runtime_, app);
    // The hooks keep a raw pointer: the host stays at its heap address when the unique_ptr is
    // moved, and its destructor removes them.
    DisplayHost* h = host.get();
    host->inputHook_ = app.addHook(App::Phase::Input, [h] { h->window_->pollEvents(*h->sink_); });
    // Registered after the runtime's render hook, so it presents the frame just drawn. A skipped frame is the
    // picture already shown: swapping would show a back buffer nothing was drawn into.
    host->presentHook_ = app.addHook(App::Phase::Render, [h] {
      if (h->runtime_->isStarted() && h->runtime_->lastFrameSubmitted()) h->window_->swap();
    });
  }
  return host;
}

DisplayHost::~DisplayHost() {
  // The app may already be gone, or another may have taken its place; hook ids mean nothing there,
  // so removal is skipped. After a failed create the ids are still 0 and nothing is removed
  // either.
  if (app_ && App::exists() && &App::instance() == app_) {
    if (inputHook_) app_->removeHook(inputHook_);
    if (presentHook_) app_->removeHook(presentHook_);
  }
  // GL objects go while the context still exists.
  runtime_.reset();
  sink_.reset();
  window_.reset();
}

bool DisplayHost::writeScreenshot(const std::filesystem::path& file) {
  auto img = runtime_->screenshotStage();
  if (!img) {
    log::error("screenshot: the {} renderer has no pixels to read", runtime_->renderer().name());
    return false;
  }
  auto png = media::encodePng(*img);
  if (png.empty()) {
    log::error("screenshot: PNG encoding failed");
    return false;
  }
  // The error code is not examined: if the directory could not be made, the file fails to open and
  // the stream test below reports it.
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  // Closing before the test flushes the buffer, so a full disk shows up as a failure and not as a
  // screenshot reported written.
  out.close();
  if (!out) {
    log::error("screenshot: cannot write {}", file.string());
    return false;
  }
  log::info("screenshot: {}x{} written to {}", img->width, img->height, file.string());
  return true;
}

}  // namespace platform
