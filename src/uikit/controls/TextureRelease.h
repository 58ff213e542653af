#pragma once
#include "platform/display/Texture.h"

namespace game {

// Giving back a texture that a widget showed. Only a texture that nobody else can be showing is freed: one
// the widget made itself. Atlas regions, atlas sheets and loose textures of the resource registry, card-head
// tiles and their placeholders, and pictures of the picture cache are shared and left alone.
class TextureRelease {
 public:
  TextureRelease() = delete;
  static bool isShared(const platform::Texture* texture);
  // Disposes the texture unless it is shared; returns whether it was disposed.
  static bool release(const platform::TexturePtr& texture);
};

}  // namespace game
