#pragma once
#include <memory>
#include <string>

#include "platform/display/DisplayObject.h"

namespace game {

// What the rest of the game reads of the one screen navigator: the id and the object of the screen shown.
class INavigator {
 public:
  virtual ~INavigator() = default;
  virtual std::string activeScreenID() const = 0;
  virtual std::shared_ptr<platform::DisplayObject> activeScreen() const = 0;
};

}  // namespace game
