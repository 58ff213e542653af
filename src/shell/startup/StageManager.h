#pragma once
#include <memory>

#include "platform/display/DisplayRuntime.h"
#include "platform/display/Stage.h"

namespace game {

// The native side of the display (the runtime with its native layer) and the 960 x 640 stage of the tree.
class StageManager {
 public:
  static StageManager& getInstance();

  platform::DisplayRuntime* fstage = nullptr;
  static inline std::shared_ptr<platform::Stage> gpuStage;
};

}  // namespace game
