#pragma once

namespace game {

class LoadConfig {
 public:
  LoadConfig() = delete;
  // Set by the loading screen once the connection it asked for is made; the login state waits for it.
  static inline bool loadResourceOk = false;
};

}  // namespace game
