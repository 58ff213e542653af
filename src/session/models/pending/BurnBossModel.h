#pragma once
#include <cstdint>

#include "session/models/IModenDispose.h"

namespace game {

// The cross-server boss model. A stand-in that keeps the activity state; camp war and world bosses add the
// invitation dialog and the rest.
class BurnBossModel : public IModenDispose {
 public:
  int32_t state() const { return state_; }
  void setState(int32_t state) { state_ = state; }
  void dispose() override {}

 private:
  int32_t state_ = 0;
};

}  // namespace game
