/*
 * Brings the client up and follows it through the background. The constructor reads the device and
 * the fullscreen setting, creates the display host, shows the logo, starts the runtime and then
 * builds the root. Two sources, the device and the app's runtime, report lifecycle changes to the
 * same pair of handlers, and background_ lets the first report of a change through. Going to the
 * background stops the runtime and arms closeTimer_; coming back disarms it and starts the runtime
 * again. When no display can be created, host_ stays empty and the code after it runs without one.
 */
#include "shell/startup/quor_mobile.h"

#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "platform/device/Device.h"
#include "shell/ShellHooks.h"
#include "shell/audio/SoundEffectKey.h"
#include "shell/audio/SoundManager.h"
#include "shell/config/GameConfig.h"
#include "shell/settings/CookiesManager.h"
#include "shell/settings/CookiesType.h"
#include "shell/startup/Global.h"
#include "shell/startup/LogoView.h"
#include "shell/startup/StageManager.h"

namespace game {

using platform::device::Device;

platform::Rectangle quor_mobile::computeViewport(double screenWidth, double screenHeight, bool fullscreen) {
  return platform::DisplayRuntime::fitViewport(GameConfig::GAME_WIDTH, GameConfig::GAME_HEIGHT, screenWidth,
                                               screenHeight, fullscreen);
}

bool quor_mobile::fullscreenSetting() {
  auto v = CookiesManager::getInstance().getObject(CookiesType::FULLSCREEN);
  return v && v->isBool() && v->asBool();
}

quor_mobile::quor_mobile(Options options) {
  // The audio manager first: it opens the settings store.
  SoundManager::getInstance();
  auto& device = Device::getInstance();
  device.setKeepAwake(true);
  device.setAmbientAudio(true);
  // The hook is optional: an empty function is skipped. It runs before the display is created.
  if (auto& init = ShellHooks::instance().initLoginSdk) init();

  // Set before createRoot runs, so code building the root can already reach this object.
  Global::main = this;
  // Clamped before the cast: a negative size would wrap to a huge unsigned number, -1 to
  // 4294967295 with 32 bits.
  GameConfig::GAME_FULL_SCREEN_WIDTH = static_cast<unsigned>(std::max(device.screenWidth(), 0));
  GameConfig::GAME_FULL_SCREEN_HEIGHT = static_cast<unsigned>(std::max(device.screenHeight(), 0));
  const bool fullscreen = fullscreenSetting();

  // The display (window, renderer, stage and native layer) comes up with the viewport mode the setting chose.
  options.display.fullscreen = fullscreen;
  options.display.stageWidth = GameConfig::GAME_WIDTH;
  options.display.stageHeight = GameConfig::GAME_HEIGHT;
  std::string error;
  // A failure shows as an empty host_ and a text in error, not as a failed construction; runClient
  // tests host() and returns 1.
  host_ = platform::DisplayHost::create(platform::App::instance(), options.display, &error);

  const std::string manufacturer = device.manufacturer();
  GameConfig::isIos = manufacturer.find("iOS") != std::string::npos;
  GameConfig::isWindow = manufacturer.find("Windows") != std::string::npos;
  // Set before the root is built: its overlay adds the developer squares only in the test build.
  if (options.testMode) {
    GameConfig::testMode = true;
    GameConfig::isWindow = true;
  }

  if (host_) {
    auto& runtime = host_->runtime();
    // The logo gets the viewport the runtime really fitted, so this must follow the creation of
    // the host.
    viewport_ = runtime.viewport();
    logo_ = std::make_shared<LogoView>(runtime.nativeLayer(), viewport_);
    logo_->addToStage();
    StageManager::getInstance().fstage = &runtime;
    runtime.start();
    if (options.createRoot) {
      root_ = options.createRoot();
      // The logo went onto the native layer; the root goes onto the stage. createRoot may return
      // null, and then the stage stays without a root.
      if (root_) runtime.stage()->addChild(root_);
    }
    GameConfig::gpuRuntime = &runtime;
  } else {
    platform::log::error("the display could not be started: {}", error);
  }

  device.addEventListener(Device::DEACTIVATE, platform::Listener::bind(this, &quor_mobile::onDeactivate));
  auto& runtime = platform::App::instance().runtime();
  runtime.addEventListener(platform::RuntimeEvents::DEACTIVATE,
                           platform::Listener::bind(this, &quor_mobile::onDeactivate));
}

// Undoes the registrations while host_ still exists, since members are destroyed only after this
// body. The exists() checks keep the teardown from calling on an App or Device that is already
// gone.
quor_mobile::~quor_mobile() {
  *alive_ = false;
  if (Global::main == this) Global::main = nullptr;
  if (closeTimer_ && platform::App::exists()) platform::App::instance().timers().clear(closeTimer_);
  if (platform::Singleton<Device>::exists()) {
    auto& device = Device::getInstance();
    device.removeEventListener(Device::DEACTIVATE, platform::Listener::bind(this, &quor_mobile::onDeactivate));
    device.removeEventListener(Device::ACTIVATE, platform::Listener::bind(this, &quor_mobile::onActivate));
  }
  if (platform::App::exists()) {
    auto& runtime = platform::App::instance().runtime();
    runtime.removeEventListener(platform::RuntimeEvents::DEACTIVATE,
                                platform::Listener::bind(this, &quor_mobile::onDeactivate));
    runtime.removeEventListener(platform::RuntimeEvents::ACTIVATE,
                                platform::Listener::bind(this, &quor_mobile::onActivate));
  }
  if (root_) root_->removeFromParent();
  // The shared pointers are cleared only while they still name this host's runtime, so one set for
  // another host stays.
  if (host_ && StageManager::getInstance().fstage == &host_->runtime()) StageManager::getInstance().fstage = nullptr;
  if (host_) {
    // The pointer form of any_cast gives null for an empty or differently typed value, where the
    // reference form would throw.
    auto* held = std::any_cast<platform::DisplayRuntime*>(&GameConfig::gpuRuntime);
    if (held && *held == &host_->runtime()) GameConfig::gpuRuntime.reset();
  }
}

void quor_mobile::removeLogoView() {
  if (!logo_) return;
  // Moved into a local first: logo() is already empty when the fade starts, a second call returns
  // at the top, and the local keeps the view alive during removeFromStage. viewport() reads as a
  // default rectangle from here on.
  auto logo = std::move(logo_);
  logo_ = nullptr;
  viewport_ = {};
  logo->removeFromStage();
}

void quor_mobile::onDeactivate(platform::Event&) {
  if (background_) return;
  background_ = true;
  auto& timers = platform::App::instance().timers();
  // One close timer per background period.
  if (closeTimer_) timers.clear(closeTimer_);
  // The timer holds only a weak reference to the flag, so a callback that fires after the
  // destructor finds it false or gone and never touches this.
  std::weak_ptr<bool> alive = alive_;
  // CLOSE_CON_TIME is 300000 ms, five minutes: a return after four finds the timer pending and
  // cancels it, a return after six finds the connection hook already run.
  closeTimer_ = timers.setTimeout(
      [this, alive] {
        if (auto a = alive.lock(); a && *a) onCloseTimer();
      },
      CLOSE_CON_TIME);
  if (host_) host_->runtime().stop();
  SoundManager::getInstance().closebgSound();
  auto& device = Device::getInstance();
  device.setKeepAwake(false);
  device.addEventListener(Device::ACTIVATE, platform::Listener::bind(this, &quor_mobile::onActivate));
  platform::App::instance().runtime().addEventListener(platform::RuntimeEvents::ACTIVATE,
                                                       platform::Listener::bind(this, &quor_mobile::onActivate));
}

void quor_mobile::onCloseTimer() {
  platform::App::instance().timers().clear(closeTimer_);
  // Zero means no timer is pending, so onActivate and the destructor have nothing to clear
  // afterwards.
  closeTimer_ = 0;
  if (auto& close = ShellHooks::instance().closeConnection) close();
}

void quor_mobile::onActivate(platform::Event&) {
  // Ignores the second source's report, and any activation that no deactivation came before.
  if (!background_) return;
  background_ = false;
  if (closeTimer_) {
    platform::App::instance().timers().clear(closeTimer_);
    closeTimer_ = 0;
  }
  // Without a navigator no screen is known, so no music is chosen; the battle screen gets the
  // fight track, any other the main one.
  if (Global::navigator) {
    const bool fight = Global::navigator->activeScreenID() == "SCREEN_BATTLE_BARRIER";
    SoundManager::getInstance().playBgSound(fight ? SoundEffectKey::FIGHTBG : SoundEffectKey::MAINBG);
  }
  if (host_) host_->runtime().start();
  Device::getInstance().setKeepAwake(true);
  if (GameConfig::Platform == GameConfig::PLATFORM_ND)
    if (auto& pause = ShellHooks::instance().showSdkPause) pause();
}

}  // namespace game
