/*
 * Turns calls from the window and input side into events on one shared object, and wraps the SDL
 * services for screen saver, clipboard, addresses and display size. Services that need SDL's video
 * subsystem check for it first and fall back to a refusal or a default, so they can be called in a
 * run without video. Addresses pass one filter before any handler sees them.
 */
#include "platform/device/Device.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <fstream>

#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"

namespace platform::device {

namespace {

bool videoUp() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

// tolower is undefined for negative values, hence the unsigned char parameter.
std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

}  // namespace

Device& Device::getInstance() { return Singleton<Device>::getInstance(); }

Device::Device() = default;

void Device::setKeepAwake(bool on) {
  keepAwake_ = on;
  // Without video there is no screen saver to hold off; SDL also holds it off by default once video starts.
  if (!videoUp()) return;
  if (on)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

void Device::setActive(bool active) {
  if (active == active_) return;
  // Stored before the dispatch, so listeners that ask active() see the new state.
  active_ = active;
  dispatchEventWith(active ? ACTIVATE : DEACTIVATE);
}

void Device::invoke(std::vector<std::string> arguments) {
  dispatchEventWith(INVOKE, false, InvokeArgs{std::move(arguments)});
}

void Device::backKey() { dispatchEventWith(BACK_KEY, false, BACK_KEY_CODE); }

void Device::throttle(Throttle state) { dispatchEventWith(THROTTLE, false, state); }

void Device::exit(int code) {
  log::info("app exit requested ({})", code);
  App::instance().quit(code);
}

bool Device::setClipboardText(const std::string& text) {
  if (!videoUp()) {
    log::warn("clipboard: no video subsystem");
    return false;
  }
  if (SDL_SetClipboardText(text.c_str()) != 0) {
    log::warn("clipboard: {}", SDL_GetError());
    return false;
  }
  return true;
}

bool Device::isOpenableUrl(const std::string& url) {
  size_t colon = url.find(':');
  if (colon == std::string::npos || colon == 0) return false;
  // Read as unsigned, bytes from 0x80 up pass this test; as negative chars they would count as
  // control characters.
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7f) return false;  // no blanks or control characters anywhere
  const std::string scheme = lower(url.substr(0, colon));
  if (scheme == "mailto") return url.size() > colon + 1;
  if (scheme != "http" && scheme != "https") return false;
  // A host after "//", not an empty authority.
  return url.compare(colon + 1, 2, "//") == 0 && url.size() > colon + 3 && url[colon + 3] != '/';
}

bool Device::openUrl(const std::string& url) {
  if (!isOpenableUrl(url)) {
    log::warn("open url: refused \"{}\"", url);
    return false;
  }
  // A replacement opener runs after the filter, so it receives accepted addresses only, and its
  // result is returned as it is.
  if (opener_) return opener_(url);
  if (SDL_OpenURL(url.c_str()) != 0) {
    log::warn("open url: {}", SDL_GetError());
    return false;
  }
  return true;
}

void Device::recordUrlsTo(const std::string& path) {
  opener_ = [path](const std::string& url) {
    std::ofstream out(path, std::ios::app);
    out << url << "\n";
    // Flushing first brings a write error into the stream state, which the test below and the
    // result rely on.
    out.flush();
    if (!out) log::warn("open url: could not record the address in {}", path);
    return static_cast<bool>(out);
  };
}

std::string Device::systemName() const { return SDL_GetPlatform(); }

std::string Device::manufacturer() const {
  // An empty override counts as none and brings back the text built from the system name.
  if (!manufacturer_.empty()) return manufacturer_;
  return "Quor " + systemName();
}

int Device::screenWidth() const {
  SDL_DisplayMode mode;
  if (videoUp() && SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.w > 0) return mode.w;
  return 960;
}

int Device::screenHeight() const {
  SDL_DisplayMode mode;
  if (videoUp() && SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.h > 0) return mode.h;
  return 640;
}

double Device::dpi() const {
  float d = 0;
  if (videoUp() && SDL_GetDisplayDPI(0, &d, nullptr, nullptr) == 0 && d > 0) return d;
  return 96;
}

}  // namespace platform::device
