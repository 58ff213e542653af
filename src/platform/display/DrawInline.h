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
  // The texture's root, frame and mapped coordinates are cached; the per-frame path reads only the root's size.
  TextureData* root = root_;
  if (uvDirty_ || framed_ || !root || mappedW_ != root->width() || mappedH_ != root->height()) {
    renderSlow(support, parentAlpha);
    return;
  }
  support.drawSizedRect(w_, h_, mapped_.data(), colors_.data(), root, smoothing_,
                        parentAlpha * static_cast<float>(alpha()));
}

}  // namespace platform
