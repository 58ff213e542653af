#pragma once
// Keys and text input, raised on the stage.
//   stage->addEventListener(KeyboardEvent::KEY_DOWN, [](Event& e) {
//     if (static_cast<KeyboardEvent&>(e).keyCode() == Keyboard::BACK) ...
//   });
// Escape is the desktop's back key: it arrives as keyCode Keyboard::BACK (see DisplayRuntime::setEscapeIsBack).
// "textInput" carries the typed UTF-8 text (std::string); "textEditing" an IME composition (TextEditing).
#include <cstdint>
#include <string>

#include "platform/core/EventDispatcher.h"

namespace platform {

namespace Keyboard {
inline constexpr uint32_t BACKSPACE = 8;
inline constexpr uint32_t TAB = 9;
inline constexpr uint32_t ENTER = 13;
inline constexpr uint32_t SHIFT = 16;
inline constexpr uint32_t CONTROL = 17;
inline constexpr uint32_t ESCAPE = 27;
inline constexpr uint32_t SPACE = 32;
inline constexpr uint32_t PAGE_UP = 33;
inline constexpr uint32_t PAGE_DOWN = 34;
inline constexpr uint32_t END = 35;
inline constexpr uint32_t HOME = 36;
inline constexpr uint32_t LEFT = 37;
inline constexpr uint32_t UP = 38;
inline constexpr uint32_t RIGHT = 39;
inline constexpr uint32_t DOWN = 40;
inline constexpr uint32_t DELETE = 46;
// The device's back key.
inline constexpr uint32_t BACK = 16777238;
inline constexpr uint32_t MENU = 16777234;
}  // namespace Keyboard

class KeyboardEvent : public Event {
 public:
  static constexpr const char* KEY_DOWN = "keyDown";
  static constexpr const char* KEY_UP = "keyUp";
  KeyboardEvent(const std::string& type, uint32_t keyCode, uint32_t charCode = 0, bool shift = false, bool ctrl = false,
                bool alt = false)
      : Event(type, false), keyCode_(keyCode), charCode_(charCode), shift_(shift), ctrl_(ctrl), alt_(alt) {}
  uint32_t keyCode() const { return keyCode_; }
  uint32_t charCode() const { return charCode_; }
  bool shiftKey() const { return shift_; }
  bool ctrlKey() const { return ctrl_; }
  bool altKey() const { return alt_; }
  // A handler that takes the key (e.g. the back key closing a dialog) calls this; the runtime then does not
  // apply its own default.
  void preventDefault() { prevented_ = true; }
  bool isDefaultPrevented() const { return prevented_; }

 private:
  uint32_t keyCode_, charCode_;
  bool shift_, ctrl_, alt_;
  bool prevented_ = false;
};

namespace TextEvents {
inline constexpr const char* TEXT_INPUT = "textInput";      // data: std::string (UTF-8)
inline constexpr const char* TEXT_EDITING = "textEditing";  // data: TextEditing
}  // namespace TextEvents

struct TextEditing {
  std::string text;  // the composition so far
  int start = 0;     // cursor, in characters
  int length = 0;    // selection length, in characters
};

}  // namespace platform
