#pragma once
// The everyday container (see DisplayObjectContainer for the child and clip API).
//   auto layer = std::make_shared<Sprite>();  stage->addChild(layer);
#include "platform/display/DisplayObjectContainer.h"

namespace platform {

class Sprite : public DisplayObjectContainer {
 public:
  Sprite() = default;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace platform
