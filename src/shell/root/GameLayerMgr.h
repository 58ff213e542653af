#pragma once
#include <memory>

#include "platform/display/Sprite.h"

namespace game {

// The five layers above every screen, bottom to top. Empty layers let touches through to what lies below.
class GameLayerMgr {
 public:
  GameLayerMgr() = delete;
  static inline std::shared_ptr<platform::Sprite> accessGoodsLayer;
  static inline std::shared_ptr<platform::Sprite> skillEffectLayer;
  static inline std::shared_ptr<platform::Sprite> popupLayer;
  static inline std::shared_ptr<platform::Sprite> newPlayerLayer;
  static inline std::shared_ptr<platform::Sprite> msgLayer;

  // Creates the layers, adds them to the stage of the display tree (StageManager::gpuStage) in order and makes
  // the pop-up layer the root of the control kit's pop-ups.
  static void initLayer();
  // Takes the layers off the stage and forgets them (tests, shutdown).
  static void clear();
};

}  // namespace game
