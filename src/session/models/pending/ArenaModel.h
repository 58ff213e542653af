#pragma once
#include "session/models/IModenDispose.h"

namespace game {

// The arena model. A stand-in: arena and rankings fill its military-rank and room lists in init().
class ArenaModel : public IModenDispose {
 public:
  // Called by the registry on every request of the model.
  void init() { ++initCalls_; }
  int initCalls() const { return initCalls_; }
  void dispose() override {}

 private:
  int initCalls_ = 0;
};

}  // namespace game
