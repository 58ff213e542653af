/*
 * Packs alpha bitmaps into square pages and hands each page out as a texture. add() asks place()
 * for a spot, doubles the newest page or opens another until one is found, copies the rows in and
 * notes the rectangle as dirty. pageTexture() later converts just the dirty rectangles, or the
 * whole page when it must, and records the version it took. A placed rectangle keeps its pixel
 * position for good; growth only makes coordinates divided by the page size stale, which geometry_
 * signals.
 */
#include "platform/text/GlyphAtlas.h"

#include <algorithm>
#include <bit>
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
  // Pages are at least 16 texels wide, so this first add fits and its optional can be
  // dereferenced; it lands at 0,0 of page 0.
  solid_ = *add(4, 4, solid, 4);
}

GlyphAtlas::Page& GlyphAtlas::newPage() {
  Page p;
  p.size = initialSize_;
  p.alpha.assign(static_cast<size_t>(p.size) * p.size, 0);
  // May move every Page in memory, so add() holds an index across this call, not a reference.
  pages_.push_back(std::move(p));
  return pages_.back();
}

bool GlyphAtlas::place(Page& p, int w, int h, int& x, int& y) {
  const int W = w + kPad, H = h + kPad;
  Shelf* best = nullptr;
  for (auto& s : p.shelves) {
    if (H <= s.h && s.x + W <= p.size && (!best || s.h < best->h)) best = &s;
  }
  // A shelf may waste about half the glyph's height: with H = 11 shelves up to 18 high are taken,
  // and a higher one only if no new shelf fits.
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
  // The row stride changes, so rows move one by one. Each keeps its x and y, which leaves shelves
  // and handed-out rectangles valid.
  for (int row = 0; row < p.size; ++row)
    std::memcpy(&a[static_cast<size_t>(row) * n], &p.alpha[static_cast<size_t>(row) * p.size], p.size);
  p.alpha = std::move(a);
  p.size = n;
  ++p.version;
  ++geometry_;
}

namespace {

// Coverage as white texels with it in alpha.
void white(const uint8_t* __restrict alpha, size_t n, uint8_t* __restrict rgba) {
  if constexpr (std::endian::native == std::endian::little) {
    for (size_t i = 0; i < n; ++i) {
      const uint32_t texel = 0x00FFFFFFu | uint32_t{alpha[i]} << 24;
      std::memcpy(rgba + i * 4, &texel, 4);
    }
  } else {
    for (size_t i = 0; i < n; ++i) {
      rgba[i * 4] = rgba[i * 4 + 1] = rgba[i * 4 + 2] = 255;
      rgba[i * 4 + 3] = alpha[i];
    }
  }
}

}  // namespace

std::shared_ptr<Texture> GlyphAtlas::pageTexture(int page) {
  if (page < 0 || page >= pageCount()) return nullptr;
  Page& p = pages_[page];
  if (p.texture && p.textureVersion == p.version) return p.texture;
  TextureData* root = p.texture ? p.texture->root() : nullptr;
  // A page that grew no longer matches its root's size and goes up whole.
  bool done = root && root->width() == p.size && root->height() == p.size && !p.dirty.empty();
  // Only the glyphs added since, each its own rectangle: the rest of the page is there already.
  for (const AtlasRect& r : p.dirty) {
    if (!done) break;
    block_.resize(static_cast<size_t>(r.w) * r.h * 4);
    for (int row = 0; row < r.h; ++row)
      white(&p.alpha[static_cast<size_t>(r.y + row) * p.size + r.x], static_cast<size_t>(r.w),
            &block_[static_cast<size_t>(row) * r.w * 4]);
    done = root->updatePixels(r.x, r.y, r.w, r.h, block_.data(), static_cast<size_t>(r.w) * 4);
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
  p.dirty.clear();
  return p.texture;
}

std::optional<AtlasRect> GlyphAtlas::add(int w, int h, const uint8_t* alpha, int pitch) {
  if (w <= 0 || h <= 0 || w + kPad > maxSize_ || h + kPad > maxSize_) return std::nullopt;
  if (pages_.empty()) newPage();
  int pi = static_cast<int>(pages_.size()) - 1;
  int x = 0, y = 0;
  // Ends because an empty page of maxSize_ holds whatever passed the check above.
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
  p.dirty.push_back({pi, x, y, w, h});
  // The 65th rectangle folds the list into one bounding box; texels in it that were already
  // uploaded are merely sent again.
  if (p.dirty.size() > kMaxDirty) {
    int x0 = x, y0 = y, x1 = x + w, y1 = y + h;
    for (const AtlasRect& r : p.dirty) {
      x0 = std::min(x0, r.x);
      y0 = std::min(y0, r.y);
      x1 = std::max(x1, r.x + r.w);
      y1 = std::max(y1, r.y + r.h);
    }
    p.dirty.assign(1, {pi, x0, y0, x1 - x0, y1 - y0});
  }
  ++p.version;
  return AtlasRect{pi, x, y, w, h};
}

}  // namespace platform::text
