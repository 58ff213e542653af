#pragma once
// The system side of text entry: SDL text input (and its IME) on while a text input has focus, the rectangle
// the IME shows its candidates beside, and the clipboard. Without SDL video (headless runs) text input is a
// no-op and the clipboard is kept in-process.
#include <string>

namespace platform {

class TextInputService {
 public:
  static TextInputService& getInstance();
  TextInputService() = default;

  void start();
  void stop();
  bool isActive() const { return active_; }
  // In device pixels.
  void setInputRect(int x, int y, int width, int height);

  bool setClipboardText(const std::string& text);
  std::string clipboardText() const;

 private:
  bool active_ = false;
  std::string localClipboard_;
};

}  // namespace platform
