#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"

namespace platform::device {

// Services of the device the client runs on, and the app-wide lifecycle events.
//
// Events (dispatched on Device::getInstance()):
//   "activate" / "deactivate"  the app came to the foreground / went to the background. The window layer raises
//                              them through setActive() when the window gains or loses focus (or is minimised).
//   "invoke"                   the app was opened with arguments (an address and its source); data is an
//                              InvokeArgs. Raised through invoke().
//   "backKey"                  the device's back key; raised through backKey() by whoever reads the keys.
//   "throttle"                 the runtime's throttle notifications; data is a Throttle: Throttled when the window
//                              loses focus, Paused when it is minimised or hidden, Resumed when it comes back.
//                              Raised through throttle().
class Device : public EventDispatcher {
 public:
  static constexpr const char* ACTIVATE = "activate";
  static constexpr const char* DEACTIVATE = "deactivate";
  static constexpr const char* INVOKE = "invoke";
  static constexpr const char* BACK_KEY = "backKey";
  static constexpr const char* THROTTLE = "throttle";
  enum class Throttle { Throttled, Resumed, Paused };
  // Key code of the back key in keyboard events.
  static constexpr int BACK_KEY_CODE = 16777238;

  struct InvokeArgs {
    std::vector<std::string> arguments;
  };

  static Device& getInstance();
  Device();

  // Keeps the screen from dimming or locking while on.
  void setKeepAwake(bool on);
  bool keepAwake() const { return keepAwake_; }
  // Our sound mixes with other apps' audio. A desktop always mixes; the flag is kept for callers to read.
  void setAmbientAudio(bool on) { ambientAudio_ = on; }
  bool ambientAudio() const { return ambientAudio_; }

  // Raises "activate" or "deactivate" when the state changes; repeated calls with the same state do nothing.
  void setActive(bool active);
  bool active() const { return active_; }
  void invoke(std::vector<std::string> arguments);
  void backKey();
  void throttle(Throttle state);

  // Ends the app through the main loop.
  void exit(int code = 0);

  // False when there is no clipboard (no video subsystem) or the system refused.
  bool setClipboardText(const std::string& text);
  // Opens an http, https or mailto address in the system's handler; any other address is refused. False on
  // refusal or when the system could not open it.
  bool openUrl(const std::string& url);
  static bool isOpenableUrl(const std::string& url);
  // Replaces the system's handler (tests; builds without a browser).
  void setUrlOpener(std::function<bool(const std::string&)> opener) { opener_ = std::move(opener); }
  // From now on openUrl appends each address it accepts to the file, one a line, and starts no browser.
  void recordUrlsTo(const std::string& path);

  // The operating system's name ("Linux", "Windows", "iOS", ...).
  std::string systemName() const;
  // The device's manufacturer text; it contains the system name, which callers test for.
  std::string manufacturer() const;
  // Stands in another manufacturer text (tests of behaviour that depends on the system).
  void setManufacturer(std::string text) { manufacturer_ = std::move(text); }

  // The screen in device pixels and its density; 960 x 640 at 96 dpi when no display is up.
  int screenWidth() const;
  int screenHeight() const;
  double dpi() const;

 private:
  bool keepAwake_ = false;
  bool ambientAudio_ = false;
  bool active_ = true;
  std::string manufacturer_;
  std::function<bool(const std::string&)> opener_;
};

}  // namespace platform::device
