#pragma once
// The drawing paths of plain images and quads, inline: containers draw most of their children through these
// (one per child per frame) instead of the virtual render().
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/render/RenderSupport.h"

namespace platform {

inline void Quad::renderInline(RenderSupport& support, float parentAlpha) {
  static constexpr float kUv[8] = {0, 0, 1, 0, 0, 1, 1, 1};
  support.drawSizedRect(w_, h_, kUv, colors_.data(), nullptr, true, parentAlpha * static_cast<float>(alpha()));
}

inline void Image::renderInline(RenderSupport& support, float parentAlpha) {
  // The texture's root and mapped rectangle are cached; the per-frame path reads only the root's size.
  TextureData* root = root_;
  if (!upright_ || uprightW_ != root->width() || uprightH_ != root->height()) {
    renderSlow(support, parentAlpha);
    return;
  }
  const auto& r = uprightUv_;
  const float uv[8] = {r[0], r[1], r[2], r[1], r[0], r[3], r[2], r[3]};
  support.drawSizedRect(w_, h_, uv, colors_.data(), root, smoothing_, parentAlpha * static_cast<float>(alpha()));
}

}  // namespace platform
