#pragma once

namespace game {

// The interface of feature models; the registry never calls it.
class IModenDispose {
 public:
  virtual ~IModenDispose() = default;
  virtual void dispose() = 0;
};

}  // namespace game
