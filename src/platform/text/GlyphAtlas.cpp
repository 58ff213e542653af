#include "platform/text/GlyphAtlas.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/display/Texture.h"

namespace platform::text {

namespace {
constexpr int kPad = 1;  // blank texels around each glyph, so filtering never bleeds in a neighbour
}

GlyphAtlas::GlyphAtlas(int initialSize, int maxSize)
    : initialSize_(std::max(16, initialSize)), maxSize_(std::max(initialSize_, maxSize)) {
  const uint8_t solid[16] = {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
  solid_ = *add(4, 4, solid, 4);
}

GlyphAtlas::Page& GlyphAtlas::newPage() {
  Page p;
  p.size = initialSize_;
  p.alpha.assign(static_cast<size_t>(p.size) * p.size, 0);
  pages_.push_back(std::move(p));
  return pages_.back();
}

bool GlyphAtlas::place(Page& p, int w, int h, int& x, int& y) {
  const int W = w + kPad, H = h + kPad;
  Shelf* best = nullptr;
  for (auto& s : p.shelves) {
    if (H <= s.h && s.x + W <= p.size && (!best || s.h < best->h)) best = &s;
  }
  if (best && best->h <= H + H / 2 + 2) {
    x = best->x;
    y = best->y;
    best->x += W;
    return true;
  }
  if (p.nextY + H <= p.size && W <= p.size) {
    p.shelves.push_back({p.nextY, H, W});
    x = 0;
    y = p.nextY;
    p.nextY += H;
    return true;
  }
  if (best) {  // a roomy shelf is better than no room at all
    x = best->x;
    y = best->y;
    best->x += W;
    return true;
  }
  return false;
}

void GlyphAtlas::grow(Page& p) {
  const int n = p.size * 2;
  std::vector<uint8_t> a(static_cast<size_t>(n) * n, 0);
  for (int row = 0; row < p.size; ++row)
    std::memcpy(&a[static_cast<size_t>(row) * n], &p.alpha[static_cast<size_t>(row) * p.size], p.size);
  p.alpha = std::move(a);
  p.size = n;
  ++p.version;
  ++geometry_;
}

std::shared_ptr<Texture> GlyphAtlas::pageTexture(int page) {
  if (page < 0 || page >= pageCount()) return nullptr;
  Page& p = pages_[page];
  if (p.texture && p.textureVersion == p.version) return p.texture;
  auto white = [](const uint8_t* alpha, size_t n, uint8_t* rgba) {
    for (size_t i = 0; i < n; ++i) {
      rgba[i * 4] = rgba[i * 4 + 1] = rgba[i * 4 + 2] = 255;
      rgba[i * 4 + 3] = alpha[i];
    }
  };
  TextureData* root = p.texture ? p.texture->root() : nullptr;
  bool done = false;
  if (root && root->width() == p.size && root->height() == p.size && p.dirtyX1 > p.dirtyX0 && p.dirtyY1 > p.dirtyY0) {
    // Only the texels added since: the rest of the page is on the GPU already.
    const int w = p.dirtyX1 - p.dirtyX0, h = p.dirtyY1 - p.dirtyY0;
    std::vector<uint8_t> block(static_cast<size_t>(w) * h * 4);
    for (int row = 0; row < h; ++row)
      white(&p.alpha[static_cast<size_t>(p.dirtyY0 + row) * p.size + p.dirtyX0], static_cast<size_t>(w),
            &block[static_cast<size_t>(row) * w * 4]);
    done = root->updatePixels(p.dirtyX0, p.dirtyY0, w, h, block.data(), static_cast<size_t>(w) * 4);
  }
  if (!done) {
    media::Image img;
    img.width = img.height = p.size;
    img.rgba.resize(p.alpha.size() * 4);
    white(p.alpha.data(), p.alpha.size(), img.rgba.data());
    if (root)
      root->setPixels(std::move(img));
    else
      p.texture = Texture::fromImage(std::move(img), "glyphs" + std::to_string(page));
  }
  p.textureVersion = p.version;
  p.dirtyX0 = p.dirtyY0 = p.dirtyX1 = p.dirtyY1 = 0;
  return p.texture;
}

std::optional<AtlasRect> GlyphAtlas::add(int w, int h, const uint8_t* alpha, int pitch) {
  if (w <= 0 || h <= 0 || w + kPad > maxSize_ || h + kPad > maxSize_) return std::nullopt;
  if (pages_.empty()) newPage();
  int pi = static_cast<int>(pages_.size()) - 1;
  int x = 0, y = 0;
  while (!place(pages_[pi], w, h, x, y)) {
    if (pages_[pi].size < maxSize_) {
      grow(pages_[pi]);
    } else {
      newPage();
      pi = static_cast<int>(pages_.size()) - 1;
    }
  }
  Page& p = pages_[pi];
  for (int row = 0; row < h; ++row)
    std::memcpy(&p.alpha[static_cast<size_t>(y + row) * p.size + x], alpha + static_cast<size_t>(row) * pitch, w);
  if (p.dirtyX1 <= p.dirtyX0 || p.dirtyY1 <= p.dirtyY0) {
    p.dirtyX0 = x;
    p.dirtyY0 = y;
    p.dirtyX1 = x + w;
    p.dirtyY1 = y + h;
  } else {
    p.dirtyX0 = std::min(p.dirtyX0, x);
    p.dirtyY0 = std::min(p.dirtyY0, y);
    p.dirtyX1 = std::max(p.dirtyX1, x + w);
    p.dirtyY1 = std::max(p.dirtyY1, y + h);
  }
  ++p.version;
  return AtlasRect{pi, x, y, w, h};
}

}  // namespace platform::text
