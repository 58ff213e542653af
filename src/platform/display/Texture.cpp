/*
 * Builds textures as views on shared pixels: a root wraps one TextureData, and a region copies the
 * root pointer and keeps its rectangle in root pixels, so nothing has to climb the parents later.
 * Images and plain colours end in fromData, which records the root in the ledger. Sizes, uv
 * mapping and quads read the same region, frame and rotation flag, and must agree on the quarter
 * turn.
 */
#include "platform/display/Texture.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/display/TextureLedger.h"

namespace platform {

Texture::~Texture() = default;

std::shared_ptr<Texture> Texture::fromImage(media::Image image, std::string name, std::optional<bool> opaque) {
  return fromData(TextureData::fromImage(std::move(image), std::move(name), opaque));
}

std::shared_ptr<Texture> Texture::fromColor(int width, int height, uint32_t rgb, float alpha, std::string name) {
  media::Image img;
  if (width > 0 && height > 0 && width <= 8192 && height <= 8192) {
    img.width = width;
    img.height = height;
    img.rgba.resize(static_cast<size_t>(width) * height * 4);
    // Adding half rounds to the nearest byte: alpha 0.5 gives 127.5 + 0.5, stored as 128.
    uint8_t a = static_cast<uint8_t>(std::clamp(alpha, 0.f, 1.f) * 255.f + 0.5f);
    for (size_t i = 0; i < img.rgba.size(); i += 4) {
      img.rgba[i] = uint8_t(rgb >> 16);
      img.rgba[i + 1] = uint8_t(rgb >> 8);
      img.rgba[i + 2] = uint8_t(rgb);
      img.rgba[i + 3] = a;
    }
  } else {
    log::warn("texture: colour texture of {}x{} refused", width, height);
  }
  return fromImage(std::move(img), std::move(name));
}

std::shared_ptr<Texture> Texture::fromData(std::shared_ptr<TextureData> data) {
  std::shared_ptr<Texture> t(new Texture());
  // Without data the texture stays a shell: native sizes are 0 and disposed() is true.
  if (data) {
    TextureLedger::note(data);
    t->region_ = {0, 0, double(data->width()), double(data->height())};
    t->name_ = data->name();
  }
  t->data_ = std::move(data);
  return t;
}

std::shared_ptr<Texture> Texture::fromTexture(std::shared_ptr<Texture> parent, const Rectangle& region,
                                              std::optional<Rectangle> frame, bool rotated) {
  std::shared_ptr<Texture> t(new Texture());
  if (!parent) {
    log::warn("texture: sub-texture of nothing");
    return t;
  }
  if (parent->rotated_) log::warn("texture: a region of a rotated region is taken unrotated");
  // Region in the parent's stored pixels, clipped to them.
  Rectangle within{0, 0, parent->region_.width, parent->region_.height};
  Rectangle r = region;
  // Written as a negated conjunction so that a NaN, which fails its comparison, also takes the
  // clipping branch; the 1e-6 forgives rounding at the far edges.
  if (!(r.x >= within.x && r.y >= within.y && r.right() <= within.right() + 1e-6 &&
        r.bottom() <= within.bottom() + 1e-6)) {
    log::warn("texture: region {},{} {}x{} leaves its parent of {}x{}; clipped", r.x, r.y, r.width, r.height,
              within.width, within.height);
    r = r.intersection(within);
  }
  t->data_ = parent->data_;
  t->parent_ = parent;
  // Composing here keeps region_ in root pixels at any depth: a parent at (100,50) with a region
  // at (10,5) gives (110,55).
  t->region_ = {parent->region_.x + r.x, parent->region_.y + r.y, r.width, r.height};
  t->frame_ = frame;
  t->rotated_ = rotated;
  return t;
}

double Texture::width() const {
  if (frame_) return frame_->width;
  // A rotated region swaps its sides: 30x80 in the sheet is 80 wide to callers.
  return rotated_ ? region_.height : region_.width;
}

double Texture::height() const {
  if (frame_) return frame_->height;
  return rotated_ ? region_.width : region_.height;
}

int Texture::nativeWidth() const { return data_ ? data_->width() : 0; }
int Texture::nativeHeight() const { return data_ ? data_->height() : 0; }

void Texture::mapUv(float u, float v, float& outU, float& outV) const {
  double rw = data_ && data_->width() > 0 ? data_->width() : 1;
  double rh = data_ && data_->height() > 0 ? data_->height() : 1;
  double lu = u, lv = v;
  // Logical (0,0) lands on the stored top-right corner, and the top edge (v = 0) runs down the
  // stored right side. For a rotated region {10,20,30,40} in a 100x100 root, (0,0) becomes pixel
  // (40,20), so uv (0.4,0.2).
  if (rotated_) {
    // Stored a quarter turn clockwise: the logical left edge runs down the stored right edge.
    lu = 1 - v;
    lv = u;
  }
  outU = static_cast<float>((region_.x + lu * region_.width) / rw);
  outV = static_cast<float>((region_.y + lv * region_.height) / rh);
}

void Texture::fillQuad(QuadVertices& q) const {
  double cw = rotated_ ? region_.height : region_.width;
  double ch = rotated_ ? region_.width : region_.height;
  // The quad covers the trimmed region, not the whole frame: an 80x30 region with frame
  // (-2,-1,84,32) spans (2,1) to (82,31).
  double x0 = frame_ ? -frame_->x : 0, y0 = frame_ ? -frame_->y : 0;
  const float us[4] = {0, 1, 0, 1}, vs[4] = {0, 0, 1, 1};
  for (int i = 0; i < 4; ++i) {
    q[i].x = static_cast<float>(x0 + us[i] * cw);
    q[i].y = static_cast<float>(y0 + vs[i] * ch);
    mapUv(us[i], vs[i], q[i].u, q[i].v);
    q[i].color = Rgba{};
  }
}

void Texture::dispose() {
  if (!parent_ && data_) data_->dispose();
}

Texture::Interior Texture::findOpaqueInterior(const media::Image& pixels) {
  return toInterior(media::findOpaqueInterior(pixels));
}

Texture::Interior Texture::toInterior(const media::OpaqueInterior& rects) {
  Interior out{};
  // An empty slot keeps its default rectangle, so the others hold their index and with it their
  // meaning.
  for (size_t i = 0; i < out.size(); ++i)
    if (!rects[i].empty())
      out[i] = {static_cast<double>(rects[i].x), static_cast<double>(rects[i].y), static_cast<double>(rects[i].width),
                static_cast<double>(rects[i].height)};
  return out;
}

}  // namespace platform
