#include "platform/render/PicturePages.h"

#include <algorithm>
#include <utility>

#include "platform/render/TextureData.h"

namespace platform {

namespace {
// Shelf heights are rounded up to this, so that pictures of nearly one height share shelves.
constexpr int kShelfStep = 4;
}  // namespace

// One render target and its shelves; each shelf keeps its free spans, the first that fits taking a picture.
class PicturePages::Page {
 public:
  struct Span {
    int x, width;
  };
  struct Shelf {
    int y, height;
    std::vector<Span> free;
  };
  Page() : texture(TextureData::renderTarget(kPageWidth, kPageHeight, "kept_pictures")) {}
  // The x and y of a w x h room (ring included) on a shelf of its height, or false when the page is full.
  bool take(int w, int h, int& x, int& y) {
    const int height = (h + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& s : shelves)
      if (s.height == height && takeOn(s, w, x)) {
        y = s.y;
        return true;
      }
    const int top = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
    if (top + height > kPageHeight) return false;
    shelves.push_back({top, height, {{0, kPageWidth}}});
    y = top;
    return takeOn(shelves.back(), w, x);
  }
  void give(int x, int y, int w) {
    for (Shelf& s : shelves) {
      if (s.y != y) continue;
      auto at = std::lower_bound(s.free.begin(), s.free.end(), x, [](const Span& a, int v) { return a.x < v; });
      at = s.free.insert(at, {x, w});
      // Joined with the free spans it meets.
      if (at + 1 != s.free.end() && at->x + at->width == (at + 1)->x) {
        at->width += (at + 1)->width;
        s.free.erase(at + 1);
      }
      if (at != s.free.begin() && (at - 1)->x + (at - 1)->width == at->x) {
        (at - 1)->width += at->width;
        s.free.erase(at);
      }
      break;
    }
    // Empty shelves at the bottom of the page give their rows back to any height.
    while (!shelves.empty() && shelves.back().free.size() == 1 && shelves.back().free[0].width == kPageWidth)
      shelves.pop_back();
  }
  std::shared_ptr<TextureData> texture;
  std::vector<Shelf> shelves;

 private:
  static bool takeOn(Shelf& s, int w, int& x) {
    for (auto it = s.free.begin(); it != s.free.end(); ++it) {
      if (it->width < w) continue;
      x = it->x;
      it->x += w;
      it->width -= w;
      if (it->width == 0) s.free.erase(it);
      return true;
    }
    return false;
  }
};

PicturePages::Place::Place(std::shared_ptr<Page> page, int x_, int y_, int w, int h, int span)
    : x(x_), y(y_), width(w), height(h), owner_(std::move(page)), span_(span) {
  const float u0 = static_cast<float>(x) / kPageWidth, u1 = static_cast<float>(x + w) / kPageWidth;
  const float v0 = static_cast<float>(y) / kPageHeight, v1 = static_cast<float>(y + h) / kPageHeight;
  uv_ = {u0, v0, u1, v0, u0, v1, u1, v1};
}

PicturePages::Place::~Place() { owner_->give(x - 1, y - 1, span_); }

const std::shared_ptr<TextureData>& PicturePages::Place::page() const { return owner_->texture; }

PicturePages::PicturePages() = default;
PicturePages::~PicturePages() = default;

std::shared_ptr<PicturePages::Place> PicturePages::place(int width, int height) {
  const int w = width + 2, h = height + 2;  // the ring
  if (width <= 0 || height <= 0 || w > kPageWidth || h > kPageHeight) return nullptr;
  // Pages that no place holds any more are gone.
  pages_.erase(std::remove_if(pages_.begin(), pages_.end(), [](const auto& p) { return p.expired(); }), pages_.end());
  int x = 0, y = 0;
  for (const auto& weak : pages_) {
    auto page = weak.lock();
    if (page->take(w, h, x, y)) return std::make_shared<Place>(page, x + 1, y + 1, width, height, w);
  }
  if (pages_.size() >= kMostPages) return nullptr;
  auto page = std::make_shared<Page>();
  if (!page->take(w, h, x, y)) return nullptr;
  pages_.push_back(page);
  return std::make_shared<Place>(page, x + 1, y + 1, width, height, w);
}

size_t PicturePages::pageCount() const {
  return static_cast<size_t>(std::count_if(pages_.begin(), pages_.end(), [](const auto& p) { return !p.expired(); }));
}

}  // namespace platform
