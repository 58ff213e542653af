#pragma once
#include <memory>

#include "platform/display/Image.h"

namespace game {

// An opaque full-screen picture: drawn with the blend mode "none", so the texture's alpha is ignored.
class BackgroundImage : public platform::Image {
 public:
  explicit BackgroundImage(platform::TexturePtr texture) : platform::Image(std::move(texture)) {
    setBlendMode(platform::BlendMode::None);
  }
};

}  // namespace game
