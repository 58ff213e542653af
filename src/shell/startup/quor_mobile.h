#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/core/EventDispatcher.h"
#include "platform/display/DisplayHost.h"
#include "platform/render/Geom.h"

namespace game {

class LogoView;

// The main object: prepares the device, lets the channel layer choose its adapter, fits the 960 x 640 stage
// into the screen (or stretches it over the whole screen when "fullscreen" is on), shows the logo and starts
// the display tree with the root. Afterwards it handles the app going to the background and coming back.
class quor_mobile {
 public:
  // After this long in the background the game connection is closed.
  static constexpr int64_t CLOSE_CON_TIME = 300000;

  struct Options {
    platform::DisplayHost::Options display;
    // Builds the root of the display tree once the tree is ready; it is added to the stage.
    std::function<std::shared_ptr<platform::DisplayObject>()> createRoot;
    // The desktop test build (ClientOptions::testMode).
    bool testMode = false;
  };

  explicit quor_mobile(Options options);
  ~quor_mobile();
  quor_mobile(const quor_mobile&) = delete;
  quor_mobile& operator=(const quor_mobile&) = delete;

  // Fades the logo out and forgets it; nothing when no logo is shown.
  void removeLogoView();
  // The app has no web-page login parameters.
  static std::any getLoginParam() { return {}; }

  // The fitted (aspect kept, centred) or stretched viewport of the stage on a screen.
  static platform::Rectangle computeViewport(double screenWidth, double screenHeight, bool fullscreen);
  // "fullscreen" counts as on only when the store holds the Boolean true.
  static bool fullscreenSetting();

  platform::DisplayHost* host() { return host_.get(); }
  const std::shared_ptr<LogoView>& logo() const { return logo_; }
  const platform::Rectangle& viewport() const { return viewport_; }
  uint32_t closeTimerId() const { return closeTimer_; }
  bool inBackground() const { return background_; }

 private:
  void onDeactivate(platform::Event& e);
  void onActivate(platform::Event& e);
  void onCloseTimer();

  std::unique_ptr<platform::DisplayHost> host_;
  std::shared_ptr<LogoView> logo_;
  platform::Rectangle viewport_;
  uint32_t closeTimer_ = 0;
  // The window raises the lifecycle on the app's runtime and device services on the device; both lead here,
  // and a second notice of the same change does nothing.
  bool background_ = false;
  std::shared_ptr<platform::DisplayObject> root_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game
