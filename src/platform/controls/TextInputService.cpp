/*
 * Turns SDL text input on and off and reaches the clipboard, touching SDL only while its video
 * subsystem is up. Without video the active flag still follows start and stop, and copied text
 * stays in a member string from which it can be read back.
 */
#include "platform/controls/TextInputService.h"

#include <SDL.h>

#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "platform/device/Device.h"

namespace platform {

namespace {
bool videoUp() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }
}  // namespace

TextInputService& TextInputService::getInstance() { return Singleton<TextInputService>::getInstance(); }

void TextInputService::start() {
  active_ = true;
  if (videoUp()) SDL_StartTextInput();
}

void TextInputService::stop() {
  active_ = false;
  if (videoUp()) SDL_StopTextInput();
}

void TextInputService::setInputRect(int x, int y, int width, int height) {
  if (!videoUp()) return;
  SDL_Rect r{x, y, width, height};
  SDL_SetTextInputRect(&r);
}

bool TextInputService::setClipboardText(const std::string& text) {
  if (!videoUp()) {
    localClipboard_ = text;
    return true;
  }
  return device::Device::getInstance().setClipboardText(text);
}

std::string TextInputService::clipboardText() const {
  if (!videoUp()) return localClipboard_;
  char* s = SDL_GetClipboardText();
  if (!s) {
    log::warn("clipboard: {}", SDL_GetError());
    return {};
  }
  // SDL hands over a buffer that the caller must release, so the text is copied out before
  // SDL_free.
  std::string out(s);
  SDL_free(s);
  return out;
}

}  // namespace platform
