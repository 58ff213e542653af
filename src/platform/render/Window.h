#pragma once
// The SDL2 window with an OpenGL 3.3 core context, and the translation of SDL input into an InputSink.
//   WindowOptions o;  o.videoDriver = "offscreen";          // SDL_VIDEODRIVER before SDL starts
//   auto win = Window::create(o, &error);  if (!win) { ...error... }
//   auto gl = GlRenderer::create(&error);
//   win->pollEvents(sink);  ...  win->swap();
#include <cstdint>
#include <memory>
#include <string>

namespace platform {

enum class PointerPhase { Down, Move, Up, Hover };

// What the window reports; coordinates in drawable (device) pixels.
class InputSink {
 public:
  virtual ~InputSink() = default;
  // Mouse is id 0; touch fingers get ids from 1.
  virtual void onPointer(int id, PointerPhase phase, double x, double y) = 0;
  // Key codes as in platform/display/KeyboardEvent.h (letters upper case, digits, arrows 37..40 ...).
  virtual void onKey(uint32_t keyCode, bool down, uint32_t charCode, bool shift, bool ctrl, bool alt) = 0;
  virtual void onTextInput(const std::string& utf8) = 0;
  virtual void onTextEditing(const std::string& utf8, int start, int length) = 0;
  // Focus lost or minimised: false; regained or restored: true.
  virtual void onActive(bool active) = 0;
  // The runtime's throttle notifications: focus lost (0), regained or restored (1), minimised or hidden (2).
  virtual void onThrottle(int /*state*/) {}
  virtual void onResize(int drawableWidth, int drawableHeight) = 0;
  // The window's pixels must be drawn again (uncovered, maximised): nothing may be kept of the last frame.
  virtual void onExposed() {}
  virtual void onQuit() = 0;
};

struct WindowOptions {
  std::string title = "quor";
  int width = 960;
  int height = 640;
  bool fullscreen = false;  // desktop full screen
  bool hidden = false;
  bool resizable = true;
  // Set as SDL_VIDEODRIVER before SDL's video starts when not empty ("offscreen", "x11", "wayland"). SDL video
  // starts with the first window and stays up for the process, so the first window's driver holds for all.
  std::string videoDriver;
  bool vsync = true;
  // An OpenGL ES 3.0 context instead of desktop 3.3 core (the renderer's shaders serve both).
  bool openGlEs = false;
  // Refuse SDL's fallback to a headless driver when no display exists (unless SDL_VIDEODRIVER asks for one).
  bool requireDisplay = false;
};

class Window {
 public:
  // nullptr with a reason when SDL video, the window or a GL 3.3 core context cannot be had.
  static std::unique_ptr<Window> create(const WindowOptions& options, std::string* error = nullptr);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Drains SDL's queue into the sink.
  void pollEvents(InputSink& sink);
  void swap();
  int drawableWidth() const;
  int drawableHeight() const;
  // Starts or stops SDL text input (IME) for the control kit's text fields.
  void setTextInputActive(bool on);
  void setTitle(const std::string& title);
  // The SDL key code of a key as the key code the display tree uses (0 when it has none).
  static uint32_t mapKey(int32_t sdlKeycode);

 private:
  Window() = default;
  void* window_ = nullptr;   // SDL_Window*
  void* context_ = nullptr;  // SDL_GLContext
};

}  // namespace platform
