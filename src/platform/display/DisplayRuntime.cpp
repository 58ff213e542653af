/*
 * Runs a stage and a device-pixel layer above it through frames of a host app. Two hooks drive it:
 * one turns the app clock into seconds for touches, the tree and the juggler, the other draws both
 * layers through one RenderSupport. Window input comes in as device pixels and is mapped through
 * the viewport, which is computed again whenever the device size or the stretch mode changes. The
 * started flag gates frames, drawing and pointer input, while keys and text still reach the stage
 * when stopped.
 */
#include "platform/display/DisplayRuntime.h"

#include <cmath>

#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/tween/Juggler.h"

namespace platform {

namespace {
// Head of a chain linked through previous_: a new runtime puts itself in front, and its destructor
// puts the earlier one back.
DisplayRuntime* g_runtime = nullptr;
}

DisplayRuntime::DisplayRuntime(std::shared_ptr<Renderer> renderer) : DisplayRuntime(std::move(renderer), Options{}) {}

// The renderer must not be null, as it is dereferenced here. Sizes of zero or less fall back to
// the defaults. touches_ takes the raw stage pointer, so stage_ has to stay declared before it.
DisplayRuntime::DisplayRuntime(std::shared_ptr<Renderer> renderer, const Options& o)
    : renderer_(std::move(renderer)),
      support_(std::make_unique<RenderSupport>(*renderer_)),
      stage_(std::make_shared<Stage>(o.stageWidth > 0 ? o.stageWidth : 960, o.stageHeight > 0 ? o.stageHeight : 640)),
      native_(std::make_shared<Sprite>()),
      touches_(stage_.get()),
      deviceW_(o.deviceWidth > 0 ? o.deviceWidth : 960),
      deviceH_(o.deviceHeight > 0 ? o.deviceHeight : 640),
      stretch_(o.stretch),
      alive_(std::make_shared<bool>(true)) {
  native_->setName("nativeLayer");
  refit();
  previous_ = g_runtime;
  g_runtime = this;
  Renderer::setCurrent(renderer_.get());
}

DisplayRuntime::~DisplayRuntime() {
  detach();
  *alive_ = false;
  if (g_runtime == this) g_runtime = previous_;
  // Runs after g_runtime is restored, so that the renderer made current is the earlier runtime's
  // and not the one going away.
  if (Renderer::current() == renderer_.get()) Renderer::setCurrent(g_runtime ? &g_runtime->renderer() : nullptr);
  stage_->removeChildren();
  native_->removeChildren();
}

DisplayRuntime* DisplayRuntime::current() { return g_runtime; }

// The smaller ratio wins, so the whole stage fits. A 960 x 640 stage on 1920 x 1080 gives k =
// min(2, 1.6875), a 1620 x 1080 viewport at x 150. A stage without area takes the whole screen,
// which also avoids dividing by zero.
Rectangle DisplayRuntime::fitViewport(double stageW, double stageH, double screenW, double screenH, bool stretch) {
  if (stretch || stageW <= 0 || stageH <= 0) return {0, 0, screenW, screenH};
  double k = std::min(screenW / stageW, screenH / stageH);
  double w = stageW * k, h = stageH * k;
  return {(screenW - w) / 2, (screenH - h) / 2, w, h};
}

void DisplayRuntime::refit() {
  viewport_ = fitViewport(stage_->stageWidth(), stage_->stageHeight(), deviceW_, deviceH_, stretch_);
}

void DisplayRuntime::setDeviceSize(int width, int height) {
  if (width <= 0 || height <= 0) {
    log::warn("display: device size {}x{} ignored", width, height);
    return;
  }
  if (width == deviceW_ && height == deviceH_) return;
  deviceW_ = width;
  deviceH_ = height;
  // The viewport is updated before the event goes out, so "resize" listeners already read the new
  // one.
  refit();
  invalidate();
  dispatchEventWith(DisplayEvents::RESIZE);
}

void DisplayRuntime::setStretch(bool stretch) {
  if (stretch == stretch_) return;
  stretch_ = stretch;
  refit();
  invalidate();
  dispatchEventWith(DisplayEvents::RESIZE);
}

// Nothing is clamped: a point on the bars lands outside the stage. With a 1620 x 1080 viewport at
// x 150, device (960, 540) gives (480, 320), and device x 0 gives about -89.
Point DisplayRuntime::deviceToStage(double x, double y) const {
  double sx = viewport_.width > 0 ? stage_->stageWidth() / viewport_.width : 1;
  double sy = viewport_.height > 0 ? stage_->stageHeight() / viewport_.height : 1;
  return {(x - viewport_.x) * sx, (y - viewport_.y) * sy};
}

Point DisplayRuntime::stageToDevice(double x, double y) const {
  double sx = stage_->stageWidth() > 0 ? viewport_.width / stage_->stageWidth() : 1;
  double sy = stage_->stageHeight() > 0 ? viewport_.height / stage_->stageHeight() : 1;
  return {viewport_.x + x * sx, viewport_.y + y * sy};
}

void DisplayRuntime::attach(App& app) {
  // A second attach is ignored, even for another app, until detach() clears app_.
  if (app_) return;
  app_ = &app;
  lastFrameMs_ = app.now();
  std::weak_ptr<bool> alive = alive_;
  frameHook_ = app.addHook(App::Phase::DisplayFrame, [this, alive] {
    if (alive.expired() || !started_ || !app_) return;
    int64_t now = app_->now();
    double seconds = lastFrameMs_ < 0 ? 0 : (now - lastFrameMs_) / 1000.0;
    lastFrameMs_ = now;
    // A clock that stepped back counts as a frame of zero length, so time in the tree does not run
    // backwards.
    advanceTime(seconds < 0 ? 0 : seconds);
  });
  renderHook_ = app.addHook(App::Phase::Render, [this, alive] {
    if (alive.expired()) return;
    render();
  });
}

void DisplayRuntime::detach() {
  if (!app_) return;
  // After a reset of the singletons the app we attached to is gone; its hooks went with it.
  if (App::exists() && &App::instance() == app_) {
    app_->removeHook(frameHook_);
    app_->removeHook(renderHook_);
  }
  app_ = nullptr;
  frameHook_ = renderHook_ = 0;
}

void DisplayRuntime::start() {
  if (started_) return;
  started_ = true;
  // Restarts the clock, so the time spent stopped does not arrive as one huge step in the next
  // frame.
  lastFrameMs_ = app_ ? app_->now() : -1;
  invalidate();
}

void DisplayRuntime::stop() { started_ = false; }

// Touches go first and tweens last, so "enterFrame" listeners run before the juggler moves
// anything. started_ is checked on entry only: a listener that calls stop() still lets this frame
// finish.
void DisplayRuntime::advanceTime(double seconds) {
  if (!started_) return;
  ++frames_;
  touches_.advanceTime(seconds);
  stage_->broadcastEventWith(DisplayEvents::ENTER_FRAME, seconds);
  Juggler::main().advanceTime(seconds);
}

void DisplayRuntime::render() {
  if (!started_) return;
  // Set again for each frame, since another runtime may have made its own renderer current in
  // between.
  Renderer::setCurrent(renderer_.get());
  RenderSupport& s = *support_;
  Rectangle stageRect{0, 0, stage_->stageWidth(), stage_->stageHeight()};
  s.beginFrame(deviceW_, deviceH_, stageRect, viewport_, Rgba::fromRgb(stage_->color()), skipUnchanged_);
  // The stage never draws into the bars around it.
  s.pushClipRect(stageRect);
  stage_->render(s, 1.f);
  s.popClipRect();
  if (native_->numChildren() > 0 && native_->hasVisibleArea()) {
    Rectangle device{0, 0, double(deviceW_), double(deviceH_)};
    // Source and destination are the same rectangle, so one unit is one device pixel from here on.
    // The layer is not in the stage's tree, so its own matrix is pushed by hand.
    s.setBackBufferProjection(device, device);
    s.pushState(native_->transformationMatrix());
    native_->render(s, 1.f);
    s.popState();
  }
  lastSubmitted_ = s.endFrame();
  if (!lastSubmitted_) ++skipped_;
  lastDraws_ = s.drawCount();
  lastQuads_ = s.quadCount();
  lastFill_ = renderer_->stats().pixelsFilled;
}

// Draws the native layer too when it has something visible, scaled from the viewport down or up to
// the logical size.
std::optional<media::Image> DisplayRuntime::screenshotStage() {
  int w = static_cast<int>(std::lround(stage_->stageWidth())), h = static_cast<int>(std::lround(stage_->stageHeight()));
  if (w <= 0 || h <= 0) return std::nullopt;
  auto target = TextureData::renderTarget(w, h, "screenshot");
  RenderSupport& s = *support_;
  Rectangle stageRect{0, 0, stage_->stageWidth(), stage_->stageHeight()};
  s.beginFrame(deviceW_, deviceH_, stageRect, viewport_, Rgba::fromRgb(stage_->color()));
  s.pushRenderTarget(target.get(), stageRect, true, Rgba::fromRgb(stage_->color()));
  stage_->render(s, 1.f);
  s.popRenderTarget();
  if (native_->numChildren() > 0 && native_->hasVisibleArea()) {
    // The native layer is in device pixels: the part over the stage's viewport lands on the shot.
    s.pushRenderTarget(target.get(), viewport_, false);
    s.pushState(native_->transformationMatrix());
    native_->render(s, 1.f);
    s.popState();
    s.flush();
    s.popRenderTarget();
  }
  // Queued quads have to reach the target before its pixels are read.
  s.flush();
  renderer_->setTarget(target.get());
  auto img = renderer_->readPixels(0, 0, w, h);
  renderer_->setTarget(nullptr);
  s.endFrame();
  // The shot's frame cleared the back buffer.
  invalidate();
  return img;
}

std::optional<media::Image> DisplayRuntime::readBackBuffer() {
  // After skipped frames the back buffer may hold anything (the buffers were swapped since it was drawn).
  if (!lastSubmitted_) support_->redrawLast();
  renderer_->setTarget(nullptr);
  return renderer_->readPixels(0, 0, deviceW_, deviceH_);
}

// Mapped on arrival, with the viewport of that moment, then queued for the touch processor.
void DisplayRuntime::pointer(int id, TouchPhase phase, double deviceX, double deviceY) {
  if (!started_) return;
  Point p = deviceToStage(deviceX, deviceY);
  touches_.enqueue(id, phase, p.x, p.y);
}

void DisplayRuntime::key(uint32_t keyCode, bool down, uint32_t charCode, bool shift, bool ctrl, bool alt) {
  // Replaced before the event is built, so listeners see BACK in place of ESCAPE.
  if (escapeIsBack_ && keyCode == Keyboard::ESCAPE) keyCode = Keyboard::BACK;
  KeyboardEvent ev(down ? KeyboardEvent::KEY_DOWN : KeyboardEvent::KEY_UP, keyCode, charCode, shift, ctrl, alt);
  stage_->dispatchEvent(ev);
}

void DisplayRuntime::textInput(const std::string& utf8) {
  if (utf8.empty()) return;
  stage_->dispatchEventWith(TextEvents::TEXT_INPUT, false, utf8);
}

// Unlike textInput(), an empty string is passed on.
void DisplayRuntime::textEditing(const std::string& utf8, int start, int length) {
  stage_->dispatchEventWith(TextEvents::TEXT_EDITING, false, TextEditing{utf8, start, length});
}

void DisplayRuntime::focus(bool active) {
  // Some platforms drop the window's pixels on a focus change or a restore.
  invalidate();
  if (active == active_) return;
  active_ = active;
  // The releases of fingers still down may not arrive while the window is inactive, so their
  // touches are ended here.
  if (!active) touches_.cancelTouches();
  if (App::exists())
    App::instance().runtime().dispatchEventWith(active ? RuntimeEvents::ACTIVATE : RuntimeEvents::DEACTIVATE);
}

}  // namespace platform
