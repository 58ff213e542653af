#pragma once
// The display runtime: owns the stage (960 x 640 logical pixels by default), the native layer (drawn over the
// stage in device pixels; the start-up logo lives there), touch processing, and the App hooks that run the
// display frame and render it.
//
//   DisplayRuntime rt(std::make_shared<NullRenderer>());   // or a GlRenderer from a Window
//   rt.attach(App::instance());      // DisplayFrame hook: touches, "enterFrame" on the tree, Juggler::main()
//   rt.setDeviceSize(1136, 640);     // viewport: 960 x 640 at x 88 (fit) or the whole screen (stretch)
//   rt.stop();                       // tree frame, juggler and rendering pause; App's runtime frame keeps going
//
// Lifecycle: "deactivate" and "activate" are raised on App::instance().runtime() (the native runtime's
// dispatcher), not here. The runtime itself raises "resize" (viewport changed).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchProcessor.h"
#include "platform/media/Image.h"
#include "platform/render/Geom.h"
#include "platform/render/RenderSupport.h"
#include "platform/render/Renderer.h"

namespace platform {

class App;

namespace RuntimeEvents {
inline constexpr const char* ACTIVATE = "activate";
inline constexpr const char* DEACTIVATE = "deactivate";
}  // namespace RuntimeEvents

class DisplayRuntime : public EventDispatcher {
 public:
  struct Options {
    double stageWidth = 960;
    double stageHeight = 640;
    // Stretch the stage over the whole screen instead of fitting it with its aspect kept.
    bool stretch = false;
    int deviceWidth = 960;
    int deviceHeight = 640;
  };

  explicit DisplayRuntime(std::shared_ptr<Renderer> renderer);
  DisplayRuntime(std::shared_ptr<Renderer> renderer, const Options& options);
  ~DisplayRuntime() override;

  // The runtime most recently created and still alive, or nullptr.
  static DisplayRuntime* current();

  // The fitted (aspect kept, centred, fractional allowed) or stretched viewport of a stage on a screen.
  static Rectangle fitViewport(double stageW, double stageH, double screenW, double screenH, bool stretch);

  const std::shared_ptr<Stage>& stage() const { return stage_; }
  // Drawn after the stage, in device pixels of the whole window.
  const std::shared_ptr<Sprite>& nativeLayer() const { return native_; }
  Renderer& renderer() { return *renderer_; }
  const std::shared_ptr<Renderer>& rendererPtr() const { return renderer_; }
  RenderSupport& support() { return *support_; }
  TouchProcessor& touchProcessor() { return touches_; }

  // Device (back-buffer) size; re-fits the viewport and raises "resize" when it changes.
  void setDeviceSize(int width, int height);
  int deviceWidth() const { return deviceW_; }
  int deviceHeight() const { return deviceH_; }
  void setStretch(bool stretch);
  bool stretch() const { return stretch_; }
  // Where the stage is drawn, in device pixels.
  const Rectangle& viewport() const { return viewport_; }
  // Device pixels to stage coordinates and back.
  Point deviceToStage(double x, double y) const;
  Point stageToDevice(double x, double y) const;

  // Registers the display-frame and render hooks on the app (once); detach() removes them.
  void attach(App& app);
  void detach();
  // While stopped, the tree's "enterFrame", the main juggler, touches and rendering pause.
  void start();
  void stop();
  bool isStarted() const { return started_; }

  // One display frame: touches, "enterFrame" on the tree (data: double seconds), Juggler::main().
  void advanceTime(double seconds);
  // Draws the stage and the native layer into the back buffer. A frame whose commands, vertices and textures are
  // those of the last frame submitted is not sent to the renderer (see RenderSupport::beginFrame), and the host
  // then does not present it: the picture on screen is already that frame.
  void render();
  uint64_t frameCount() const { return frames_; }
  // Draw calls and quads of the last rendered frame's picture, the same whether it was submitted or skipped.
  // The renderer's own stats count what reached it, so a skipped frame leaves them as the last submitted one.
  uint64_t lastDrawCount() const { return lastDraws_; }
  uint64_t lastQuadCount() const { return lastQuads_; }
  // Pixels the last frame's picture filled (RenderStats::pixelsFilled of the frame it equals).
  double lastPixelsFilled() const { return lastFill_; }
  // Whether the last render() sent its frame to the renderer; frames skipped so far.
  bool lastFrameSubmitted() const { return lastSubmitted_; }
  uint64_t skippedFrames() const { return skipped_; }
  // Off: every frame goes to the renderer (benchmarks and tests of what each frame sends).
  void setSkipUnchanged(bool on) { skipUnchanged_ = on; }
  // The next frame is drawn and presented whatever it holds: the window may have lost its picture.
  void invalidate() { support_->invalidate(); }

  // Renders the stage alone at its logical size into an offscreen target and reads it back
  // (stageWidth x stageHeight pixels). nullopt on the null backend.
  std::optional<media::Image> screenshotStage();
  // Reads the last frame's back buffer (device pixels); nullopt on the null backend.
  std::optional<media::Image> readBackBuffer();

  // --- input from the window (device pixels) ---------------------------------------------------------------
  void pointer(int id, TouchPhase phase, double deviceX, double deviceY);
  // SDL-independent key codes (KeyboardEvent.h). Escape becomes Keyboard::BACK while escapeIsBack is on.
  void key(uint32_t keyCode, bool down, uint32_t charCode = 0, bool shift = false, bool ctrl = false, bool alt = false);
  void textInput(const std::string& utf8);
  void textEditing(const std::string& utf8, int start, int length);
  // Window focus lost / minimised (false) and back (true): raises "deactivate"/"activate" on the App runtime.
  void focus(bool active);
  void setEscapeIsBack(bool on) { escapeIsBack_ = on; }
  bool escapeIsBack() const { return escapeIsBack_; }

 private:
  void refit();
  std::shared_ptr<Renderer> renderer_;
  std::unique_ptr<RenderSupport> support_;
  std::shared_ptr<Stage> stage_;
  std::shared_ptr<Sprite> native_;
  TouchProcessor touches_;
  int deviceW_, deviceH_;
  bool stretch_;
  Rectangle viewport_;
  bool started_ = true;
  bool active_ = true;
  bool escapeIsBack_ = true;
  uint64_t frames_ = 0, lastDraws_ = 0, lastQuads_ = 0, skipped_ = 0;
  double lastFill_ = 0;
  bool skipUnchanged_ = true;
  bool lastSubmitted_ = false;
  App* app_ = nullptr;
  int frameHook_ = 0, renderHook_ = 0;
  int64_t lastFrameMs_ = -1;
  std::shared_ptr<bool> alive_;
  DisplayRuntime* previous_ = nullptr;
};

}  // namespace platform
