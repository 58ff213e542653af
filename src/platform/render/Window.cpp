/*
 * Opens an SDL window with its OpenGL context and turns SDL's event queue into calls on an
 * InputSink. create() works in a fixed order: driver choice and hints, SDL video, GL library, GL
 * attributes, window, context; a later stage depends on what the earlier ones set up. pollEvents()
 * then converts positions to drawable pixels, key symbols through mapKey() and SDL finger ids to
 * small ones. The finger table and SDL's video state belong to the process, not to one window.
 */
#include "platform/render/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <map>

#include "platform/core/Log.h"

namespace platform {

namespace {

SDL_Window* win(void* p) { return static_cast<SDL_Window*>(p); }

// SDL finger ids are large and arbitrary; touches get small ids from 1, reused once lifted.
std::map<SDL_FingerID, int>& fingerIds() {
  // Built on first use and outlives the windows, which is why ~Window empties it.
  static std::map<SDL_FingerID, int> ids;
  return ids;
}

// Adds an entry only when `create` is set (finger down). An unknown finger otherwise gives -1, and
// pollEvents drops its event.
int fingerId(SDL_FingerID f, bool create) {
  auto& ids = fingerIds();
  auto it = ids.find(f);
  if (it != ids.end()) return it->second;
  if (!create) return -1;
  int next = 1;
  // Finds the smallest free id. The map is ordered by SDL id, not by value, so passes repeat until
  // one meets no clash: with the values stored as 2, 1, the first pass raises next to 2, the
  // second to 3, and the third finds 3 free.
  for (bool used = true; used;) {
    used = false;
    for (auto& [k, v] : ids)
      if (v == next) {
        used = true;
        ++next;
      }
  }
  ids[f] = next;
  return next;
}

}  // namespace

std::unique_ptr<Window> Window::create(const WindowOptions& o, std::string* error) {
  // Logs before the text is moved out of `why`. Returning from create() destroys `w`, whose
  // destructor releases whatever was already stored in it.
  auto fail = [&](std::string why) -> std::unique_ptr<Window> {
    log::error("window: {}", why);
    if (error) *error = std::move(why);
    return nullptr;
  };
  std::unique_ptr<Window> w(new Window());
  // SDL reads this variable when its video starts, so it must be set before SDL_InitSubSystem; the
  // 1 overwrites a value already in the environment.
  if (!o.videoDriver.empty()) setenv("SDL_VIDEODRIVER", o.videoDriver.c_str(), 1);
  // Stops SDL from making mouse events out of touches. pollEvents also skips them by device id, so
  // that one finger is not reported twice, as pointer 0 and under its own id.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  // SDL video stays up until the process ends: quitting it would unload the GL and X11 driver modules while
  // their allocations are still counted, and the next window would start it again anyway.
  if (!SDL_WasInit(SDL_INIT_VIDEO)) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail(std::string("cannot start SDL video: ") + SDL_GetError());
  } else if (const char* cur = SDL_GetCurrentVideoDriver(); !o.videoDriver.empty() && cur && o.videoDriver != cur) {
    log::warn("window: SDL video already runs on '{}'; '{}' is not used", cur, o.videoDriver);
  }
  // Starting video succeeds even on a driver that shows nothing, so the driver's name has to be
  // checked. A driver asked for in the options or the environment is taken as intended.
  if (o.requireDisplay && o.videoDriver.empty() && !std::getenv("SDL_VIDEODRIVER")) {
    const char* driver = SDL_GetCurrentVideoDriver();
    std::string name = driver ? driver : "";
    if (name == "offscreen" || name == "dummy" || name == "evdev")
      return fail("no display found (SDL fell back to its '" + name +
                  "' driver); use --video offscreen to run headless");
  }
  // Keep the GL driver loaded while SDL video runs: unloading it with the last window makes its allocations
  // unattributable in leak reports (and the next window would load it again anyway).
  if (SDL_GL_LoadLibrary(nullptr) != 0) return fail(std::string("cannot load OpenGL: ") + SDL_GetError());
  // GL attributes are global to SDL and are used when the window is created: settings left by an
  // earlier window are cleared first, and all of these must come before SDL_CreateWindow.
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, o.openGlEs ? 0 : 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                      o.openGlEs ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  // SDL asks for depth bits by default; zero drops that demand for the window's own framebuffer.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);

  // With high DPI allowed, the drawable may have more pixels than the window has units, hence the
  // scaling in pollEvents.
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (o.hidden) flags |= SDL_WINDOW_HIDDEN;
  if (o.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  // Each side falls back on its own: 0 x 480 opens as 960 x 480.
  int width = o.width > 0 ? o.width : 960;
  int height = o.height > 0 ? o.height : 640;
  SDL_Window* sw =
      SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!sw) return fail(std::string("cannot create the window: ") + SDL_GetError());
  // Stored before the context is tried, so that a failure there still destroys the window.
  w->window_ = sw;
  SDL_GLContext ctx = SDL_GL_CreateContext(sw);
  if (!ctx)
    return fail(std::string(o.openGlEs ? "cannot create an OpenGL ES 3.0 context: "
                                       : "cannot create an OpenGL 3.3 core context: ") +
                SDL_GetError());
  w->context_ = ctx;
  SDL_GL_MakeCurrent(sw, ctx);
  // Acts on the current context, so it has to follow SDL_GL_MakeCurrent.
  SDL_GL_SetSwapInterval(o.vsync ? 1 : 0);
  log::info("window: {}x{} on the '{}' video driver", w->drawableWidth(), w->drawableHeight(),
            SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "?");
  return w;
}

// The context goes before the window it draws to; either may be null after a failed create().
// Clearing the table frees the ids of touches whose lift was not polled.
Window::~Window() {
  if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  if (window_) SDL_DestroyWindow(win(window_));
  fingerIds().clear();
}

int Window::drawableWidth() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(win(window_), &w, &h);
  return w;
}

int Window::drawableHeight() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(win(window_), &w, &h);
  return h;
}

void Window::swap() { SDL_GL_SwapWindow(win(window_)); }

void Window::setTextInputActive(bool on) {
  if (on)
    SDL_StartTextInput();
  else
    SDL_StopTextInput();
}

void Window::setTitle(const std::string& title) { SDL_SetWindowTitle(win(window_), title.c_str()); }

uint32_t Window::mapKey(int32_t k) {
  // SDL's letter symbols are lower-case ASCII and each of these ranges is contiguous, so an offset
  // is enough: SDLK_c gives 2 + 65 = 67, SDLK_F5 gives 4 + 112 = 116.
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<uint32_t>(k - SDLK_a + 65);
  if (k >= SDLK_0 && k <= SDLK_9) return static_cast<uint32_t>(k - SDLK_0 + 48);
  if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<uint32_t>(k - SDLK_F1 + 112);
  switch (k) {
    case SDLK_ESCAPE:
      return 27;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return 13;
    case SDLK_BACKSPACE:
      return 8;
    case SDLK_TAB:
      return 9;
    case SDLK_SPACE:
      return 32;
    case SDLK_PAGEUP:
      return 33;
    case SDLK_PAGEDOWN:
      return 34;
    case SDLK_END:
      return 35;
    case SDLK_HOME:
      return 36;
    case SDLK_LEFT:
      return 37;
    case SDLK_UP:
      return 38;
    case SDLK_RIGHT:
      return 39;
    case SDLK_DOWN:
      return 40;
    case SDLK_DELETE:
      return 46;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
      return 16;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
      return 17;
    case SDLK_LALT:
    case SDLK_RALT:
      return 18;
    case SDLK_AC_BACK:
      return 16777238;
    case SDLK_MENU:
      return 16777234;
    case SDLK_MINUS:
      return 189;
    case SDLK_EQUALS:
      return 187;
    case SDLK_PERIOD:
      return 190;
    case SDLK_COMMA:
      return 188;
    case SDLK_SLASH:
      return 191;
    default:
      return 0;
  }
}

void Window::pollEvents(InputSink& sink) {
  SDL_Window* sw = win(window_);
  int ww = 1, wh = 1;
  SDL_GetWindowSize(sw, &ww, &wh);
  // Mouse events come in window units. A 960 unit wide window with a 1920 pixel drawable has sx =
  // 2, so x = 100 is reported as 200. The tests avoid dividing by a zero size.
  double sx = ww > 0 ? double(drawableWidth()) / ww : 1, sy = wh > 0 ? double(drawableHeight()) / wh : 1;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        sink.onQuit();
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
          sink.onPointer(0, PointerPhase::Down, e.button.x * sx, e.button.y * sy);
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
          sink.onPointer(0, PointerPhase::Up, e.button.x * sx, e.button.y * sy);
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID)
          sink.onPointer(0, (e.motion.state & SDL_BUTTON_LMASK) ? PointerPhase::Move : PointerPhase::Hover,
                         e.motion.x * sx, e.motion.y * sy);
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        int id = fingerId(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
        if (id < 0) break;
        // SDL gives touch positions as fractions of the window, so they are multiplied by the
        // whole drawable size: 0.25 of 1920 is 480.
        double x = e.tfinger.x * drawableWidth(), y = e.tfinger.y * drawableHeight();
        PointerPhase p = e.type == SDL_FINGERDOWN ? PointerPhase::Down
                         : e.type == SDL_FINGERUP ? PointerPhase::Up
                                                  : PointerPhase::Move;
        sink.onPointer(id, p, x, y);
        // Erased only after the sink has had its Up under this id; the next finger down may then
        // reuse it.
        if (e.type == SDL_FINGERUP) fingerIds().erase(e.tfinger.fingerId);
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        uint32_t code = mapKey(e.key.keysym.sym);
        // Keys without a mapping are dropped here, but text they produce still arrives through
        // SDL_TEXTINPUT.
        if (!code) break;
        SDL_Keycode sym = e.key.keysym.sym;
        // The symbol ignores Shift: Shift+A gives code 65, character 97 and shift true. Arrows and
        // other symbols outside printable ASCII give 0.
        uint32_t ch = (sym >= 32 && sym < 127) ? static_cast<uint32_t>(sym) : 0;
        // Neither Enter key has a symbol in the printable range, so both get their character here.
        if (code == 13) ch = 13;
        Uint16 mod = e.key.keysym.mod;
        sink.onKey(code, e.type == SDL_KEYDOWN, ch, (mod & KMOD_SHIFT) != 0, (mod & KMOD_CTRL) != 0,
                   (mod & KMOD_ALT) != 0);
        break;
      }
      case SDL_TEXTINPUT:
        sink.onTextInput(e.text.text);
        break;
      case SDL_TEXTEDITING:
        sink.onTextEditing(e.edit.text, e.edit.start, e.edit.length);
        break;
      case SDL_APP_DIDENTERBACKGROUND:
        sink.onActive(false);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        sink.onActive(true);
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_FOCUS_LOST:
          case SDL_WINDOWEVENT_MINIMIZED:
          case SDL_WINDOWEVENT_HIDDEN:
            // Hiding or minimising may raise several of these events in a row, and repeats are
            // passed on, so a sink can see onActive(false) more than once.
            sink.onActive(false);
            sink.onThrottle(e.window.event == SDL_WINDOWEVENT_FOCUS_LOST ? 0 : 2);
            break;
          case SDL_WINDOWEVENT_FOCUS_GAINED:
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_SHOWN:
            sink.onActive(true);
            sink.onThrottle(1);
            break;
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            // The event's own size is in window units; the sink expects drawable pixels.
            sink.onResize(drawableWidth(), drawableHeight());
            break;
          case SDL_WINDOWEVENT_EXPOSED:
          case SDL_WINDOWEVENT_MAXIMIZED:
            sink.onExposed();
            break;
          default:
            break;
        }
        break;
      default:
        break;
    }
  }
}

}  // namespace platform
