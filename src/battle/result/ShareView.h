#pragma once
#include <functional>

#include "platform/display/Sprite.h"

namespace game {

// The share slot of the result screen's info panel: it draws nothing; its owner keeps a callback in it.
class ShareView : public platform::Sprite {
 public:
  std::function<void()> selectFunction;
};

}  // namespace game
