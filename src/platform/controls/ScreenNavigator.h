#pragma once
// Shows one screen at a time, by id. Each show builds a new screen from the id's factory and disposes the one
// it leaves (children included); there is no transition animation. "transitionStart" and then
// "transitionComplete" are raised on the navigator inside showScreen. Showing the active id again keeps the
// screen and raises nothing.
//   nav->addScreen("LOGIN_SCREEN", [] { return std::make_shared<LoginScreen>(); });
//   nav->showScreen("LOGIN_SCREEN");  nav->activeScreenID();
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/controls/Control.h"

namespace platform {

class ScreenNavigator;

// Base of screens: knows its id and navigator while shown. originalDPI is the density the screen was designed
// for; dpiScale() is the device's density over it (1 when they match).
class Screen : public Control {
 public:
  const std::string& screenID() const { return screenID_; }
  ScreenNavigator* owner() const { return owner_; }
  double originalDPI() const { return originalDPI_; }
  void setOriginalDPI(double dpi);
  double dpiScale() const;

 private:
  friend class ScreenNavigator;
  std::string screenID_;
  ScreenNavigator* owner_ = nullptr;
  double originalDPI_ = 0;  // 0: the device's own
};

class ScreenNavigator : public Control {
 public:
  static constexpr const char* TRANSITION_START = "transitionStart";
  static constexpr const char* TRANSITION_COMPLETE = "transitionComplete";
  using ScreenFactory = std::function<DisplayObjectPtr()>;

  ScreenNavigator();
  ~ScreenNavigator() override;

  // Replaces the factory of an id that is already registered.
  void addScreen(const std::string& id, ScreenFactory factory);
  // Removing the active id clears the screen first.
  void removeScreen(const std::string& id);
  bool hasScreen(const std::string& id) const { return factories_.count(id) > 0; }

  // The active screen afterwards. An unknown id, or a factory that builds nothing, is logged and keeps the
  // screen shown.
  DisplayObjectPtr showScreen(const std::string& id);
  // Disposes the active screen; nothing is shown afterwards.
  void clearScreen();
  const std::string& activeScreenID() const { return activeId_; }
  const DisplayObjectPtr& activeScreen() const { return active_; }

  void dispose() override;

 protected:
  void draw() override;

 private:
  void disposeActive();
  void fitActive();
  std::map<std::string, ScreenFactory> factories_;
  std::string activeId_;
  DisplayObjectPtr active_;
  bool showing_ = false;
};

}  // namespace platform
