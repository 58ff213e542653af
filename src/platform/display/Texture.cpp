#include "platform/display/Texture.h"

#include <algorithm>
#include <cmath>
#include <vector>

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
  if (!(r.x >= within.x && r.y >= within.y && r.right() <= within.right() + 1e-6 &&
        r.bottom() <= within.bottom() + 1e-6)) {
    log::warn("texture: region {},{} {}x{} leaves its parent of {}x{}; clipped", r.x, r.y, r.width, r.height,
              within.width, within.height);
    r = r.intersection(within);
  }
  t->data_ = parent->data_;
  t->parent_ = parent;
  t->region_ = {parent->region_.x + r.x, parent->region_.y + r.y, r.width, r.height};
  t->frame_ = frame;
  t->rotated_ = rotated;
  return t;
}

double Texture::width() const {
  if (frame_) return frame_->width;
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
  Interior out{};
  const int w = pixels.width, h = pixels.height;
  if (w < 3 || h < 3 || pixels.rgba.size() < static_cast<size_t>(w) * h * 4) return out;
  const int cx = w / 2;
  // Per row, the run of opaque pixels through the middle column, [left, right).
  std::vector<int> left(static_cast<size_t>(h), cx), right(static_cast<size_t>(h), cx);
  for (int y = 0; y < h; ++y) {
    const uint8_t* row = &pixels.rgba[static_cast<size_t>(y) * w * 4];
    if (row[cx * 4 + 3] != 255) continue;
    int l = cx, r = cx + 1;
    while (l > 0 && row[(l - 1) * 4 + 3] == 255) --l;
    while (r < w && row[r * 4 + 3] == 255) ++r;
    left[static_cast<size_t>(y)] = l;
    right[static_cast<size_t>(y)] = r;
  }
  // Rows taken symmetrically from the middle out, the run narrowing as they go. A pixel in from every side
  // keeps bilinear samples off the transparent neighbours.
  std::vector<Rectangle> rects;
  int l = 0, r = w;
  for (int top = h / 2; top >= 0; --top) {
    const int bottom = h - top;
    for (int y : {top, bottom - 1}) {
      l = std::max(l, left[static_cast<size_t>(y)]);
      r = std::min(r, right[static_cast<size_t>(y)]);
    }
    if (r - l > 2 && bottom - top > 2)
      rects.push_back({static_cast<double>(l + 1), static_cast<double>(top + 1), static_cast<double>(r - l - 2),
                       static_cast<double>(bottom - top - 2)});
  }
  if (rects.empty()) return out;
  // Taller as they go, never wider.
  const double widest = rects.front().width, tallest = rects.back().height;
  for (const Rectangle& rect : rects) {
    if (rect.width * rect.height > out[0].width * out[0].height) out[0] = rect;
    if (rect.width >= 0.9 * widest) out[2] = rect;
    if (rect.height >= 0.9 * tallest && out[3].isEmpty()) out[3] = rect;
  }
  out[1] = rects.back();
  return out;
}

}  // namespace platform
