#pragma once
#include <memory>

#include "shell/startup/INavigator.h"

namespace game {

class quor_mobile;
class Game;

// Where all code reaches the main objects.
class Global {
 public:
  Global() = delete;
  // The main object (used to remove the logo).
  static inline quor_mobile* main = nullptr;
  // The root of the display tree, through which the overlay is reached; empty until the root is built.
  static inline std::shared_ptr<Game> currentGame;
  // The one screen navigator; empty until the root has built it.
  static inline std::shared_ptr<INavigator> navigator;
};

}  // namespace game
