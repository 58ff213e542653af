#pragma once
#include <memory>
#include <string>

#include "platform/controls/ScreenNavigator.h"
#include "shell/startup/INavigator.h"

namespace game {

// The one screen navigator of the game: the control kit's navigator, read by the rest of the game through
// Global::navigator.
class GameNavigator : public platform::ScreenNavigator, public INavigator {
 public:
  std::string activeScreenID() const override { return platform::ScreenNavigator::activeScreenID(); }
  std::shared_ptr<platform::DisplayObject> activeScreen() const override {
    return platform::ScreenNavigator::activeScreen();
  }
};

}  // namespace game
