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
  media::Image img;
  img.width = img.height = p.size;
  img.rgba.resize(p.alpha.size() * 4);
  for (size_t i = 0; i < p.alpha.size(); ++i) {
    uint8_t* t = &img.rgba[i * 4];
    t[0] = t[1] = t[2] = 255;
    t[3] = p.alpha[i];
  }
  if (p.texture && p.texture->root()) {
    p.texture->root()->setPixels(std::move(img));
  } else {
    p.texture = Texture::fromImage(std::move(img), "glyphs" + std::to_string(page));
  }
  p.textureVersion = p.version;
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
  ++p.version;
  return AtlasRect{pi, x, y, w, h};
}

}  // namespace platform::text
