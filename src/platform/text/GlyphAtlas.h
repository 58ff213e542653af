#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace platform {
class Texture;
}

namespace platform::text {

// A rectangle of one atlas page, in pixels.
struct AtlasRect {
  int page = -1;
  int x = 0, y = 0, w = 0, h = 0;
};

// Coverage bitmaps of glyphs packed on square pages by shelves. A page starts small and doubles up to
// maxSize; when the largest page is full a new page opens. Pixels are kept as one alpha byte each and become
// white texels in the page's texture, so glyphs are tinted by vertex colour.
class GlyphAtlas {
 public:
  explicit GlyphAtlas(int initialSize = 256, int maxSize = 2048);

  // Copies a w x h coverage bitmap (rows `pitch` bytes apart) in; nullopt only when it cannot fit a page.
  std::optional<AtlasRect> add(int w, int h, const uint8_t* alpha, int pitch);
  // A small opaque block on page 0 for underlines, carets and selections; its centre texel is solid.
  AtlasRect solidRect() const { return solid_; }

  int pageCount() const { return static_cast<int>(pages_.size()); }
  int pageSize(int page) const { return pages_[page].size; }
  const std::vector<uint8_t>& pageAlpha(int page) const { return pages_[page].alpha; }
  // Bumped on every change of a page, so an uploaded copy knows when it is stale.
  uint64_t pageVersion(int page) const { return pages_[page].version; }
  // Bumped whenever a page grows: texture coordinates computed before are stale.
  uint64_t geometryVersion() const { return geometry_; }

  // The page as a texture (white texels, coverage in alpha), brought up to date with the pixels.
  std::shared_ptr<Texture> pageTexture(int page);

 private:
  struct Shelf {
    int y, h, x;
  };
  struct Page {
    int size;
    std::vector<uint8_t> alpha;
    std::vector<Shelf> shelves;
    int nextY = 0;
    uint64_t version = 1;
    std::shared_ptr<Texture> texture;
    uint64_t textureVersion = 0;
    // Glyphs added since the texture last took the page; past kMaxDirty, one rectangle around them all.
    std::vector<AtlasRect> dirty;
  };
  static constexpr size_t kMaxDirty = 64;
  bool place(Page& p, int w, int h, int& x, int& y);
  void grow(Page& p);
  Page& newPage();

  int initialSize_;
  int maxSize_;
  std::vector<Page> pages_;
  AtlasRect solid_;
  std::vector<uint8_t> block_;  // white texels of one glyph on their way to a page's texture
  uint64_t geometry_ = 1;
};

}  // namespace platform::text
