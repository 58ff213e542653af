/*
 * Shows a texture on a quad and works out which part of it is opaque. Changing the texture or a
 * corner's coordinates only marks the mapping stale; refreshMapping() rebuilds it at the next slow
 * draw, so several changes between draws cost one rebuild. That rebuild also decides whether the
 * upright fields can be used. The opacity queries read the texture directly and do not depend on
 * the cached mapping.
 */
#include "platform/display/Image.h"

#include "platform/core/Log.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/DrawInline.h"
#include "platform/render/RenderSupport.h"

namespace platform {

Image::Image(std::shared_ptr<Texture> texture)
    : Quad(texture ? texture->width() : 0, texture ? texture->height() : 0), texture_(std::move(texture)) {
  noteHiding();
}

void Image::noteHiding() {
  hides_ = texture_ && texture_->tracksInterior();
  // The parent is told only while the flag is on; turning it off sends nothing.
  if (hides_ && parent()) parent()->noteHider();
}

void Image::setTexture(std::shared_ptr<Texture> texture) {
  bool adopt = w_ == 0 && h_ == 0;
  texture_ = std::move(texture);
  remap();
  if (adopt) readjustSize();
}

void Image::readjustSize() {
  if (texture_)
    setQuadSize(texture_->width(), texture_->height());
  else
    setQuadSize(0, 0);
}

void Image::setTexCoords(int corner, float u, float v) {
  if (corner < 0 || corner > 3) {
    log::warn("display: image corner {} out of 0..3", corner);
    return;
  }
  // Corners are stored as u, v pairs, so corner 2 (bottom left) uses entries 4 and 5.
  uv_[corner * 2] = u;
  uv_[corner * 2 + 1] = v;
  remap();
}

Point Image::texCoords(int corner) const {
  if (corner < 0 || corner > 3) return {};
  return {uv_[corner * 2], uv_[corner * 2 + 1]};
}

void Image::resetTexCoords() {
  uv_ = {0, 0, 1, 0, 0, 1, 1, 1};
  remap();
}

Rectangle Image::localRect() const {
  if (!texture_ || !texture_->frame()) return {0, 0, w_, h_};
  // A trimmed texture: the content sits inside the frame, scaled with the image.
  const Rectangle& f = *texture_->frame();
  // With a frame of (-10, -5, 100, 50), an unrotated 40 x 20 region and an image of 200 x 100,
  // both scales are 2 and the result is (20, 10, 80, 40).
  double sx = f.width > 0 ? w_ / f.width : 1, sy = f.height > 0 ? h_ / f.height : 1;
  const Rectangle& r = texture_->region();
  double cw = texture_->rotated() ? r.height : r.width, ch = texture_->rotated() ? r.width : r.height;
  return {-f.x * sx, -f.y * sy, cw * sx, ch * sy};
}

bool Image::refreshMapping() {
  if (uvDirty_) {
    if (!texture_) return false;
    root_ = texture_->root();
    framed_ = texture_->frame().has_value();
    // No root has this width, so the corners are mapped again even when the new root is as large
    // as the old one.
    mappedW_ = -1;
    uvDirty_ = false;
  }
  if (!root_) return false;
  if (mappedW_ != root_->width() || mappedH_ != root_->height()) {
    for (int i = 0; i < 4; ++i) texture_->mapUv(uv_[i * 2], uv_[i * 2 + 1], mapped_[i * 2], mapped_[i * 2 + 1]);
    mappedW_ = root_->width();
    mappedH_ = root_->height();
  }
  const auto& m = mapped_;  // corners 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right
  // Left corners must share u, right corners u, top corners v and bottom corners v; the size limit
  // keeps the 16-bit casts below from truncating.
  upright_ = !framed_ && mappedW_ > 0 && mappedH_ > 0 && mappedW_ <= 0xFFFF && mappedH_ <= 0xFFFF && m[0] == m[4] &&
             m[2] == m[6] && m[1] == m[3] && m[5] == m[7];
  if (upright_) {
    uprightUv_ = {m[0], m[1], m[2], m[5]};
    uprightW_ = static_cast<uint16_t>(mappedW_);
    uprightH_ = static_cast<uint16_t>(mappedH_);
  }
  return mappedW_ > 0 && mappedH_ > 0;
}

std::optional<Rectangle> Image::opaqueRect() const {
  // Any part of an opaque root is opaque; a trimmed texture covers only its content.
  const TextureData* root = texture_ ? texture_->root() : nullptr;
  if (!root || root->width() <= 0 || root->height() <= 0) return std::nullopt;
  if (root->opaque()) return Quad::opaqueRect();
  Rectangle in[4];
  if (interiorRects(in) == 0) return std::nullopt;
  // Only one rectangle can be returned, so further interior parts are left out.
  return in[0];
}

size_t Image::interiorRects(Rectangle out[4]) const {
  // The texture's own opaque interior, when it is shown whole, unturned and untrimmed.
  static constexpr std::array<float, 8> kWhole{0, 0, 1, 0, 0, 1, 1, 1};
  const TextureData* root = texture_ ? texture_->root() : nullptr;
  if (!root || root->disposed() || texture_->frame() || texture_->rotated() || uv_ != kWhole) return 0;
  if (texture_->width() <= 0 || texture_->height() <= 0 || !Quad::opaqueRect()) return 0;
  const double sx = w_ / texture_->width(), sy = h_ / texture_->height();
  size_t n = 0;
  // Empty parts are skipped and the rest packed from the front, so only the first n entries of out
  // are written.
  for (const Rectangle& in : texture_->opaqueInterior())
    if (!in.isEmpty()) out[n++] = {in.x * sx, in.y * sy, in.width * sx, in.height * sy};
  return n;
}

void Image::render(RenderSupport& support, float parentAlpha) { renderInline(support, parentAlpha); }

void Image::renderSlow(RenderSupport& support, float parentAlpha) {
  if (!refreshMapping()) return;
  Rectangle r = framed_ ? localRect() : Rectangle{0, 0, w_, h_};
  support.drawRect(r.x, r.y, r.x + r.width, r.y + r.height, mapped_.data(), colors_.data(), root_, smoothing_,
                   parentAlpha * static_cast<float>(alpha()));
}

}  // namespace platform
