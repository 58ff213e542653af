#pragma once
// Pages that kept pictures share: render targets of kPageWidth x kPageHeight, each cut into shelves of places. A
// filter's result that its object draws again while it draws the same (a label's outline) is copied into a place
// and drawn from there: the kept pictures of a screen are quads of one texture, so a list's labels go in one draw
// wherever nothing between them overlaps. Each place keeps a ring of one pixel around its picture, the picture's
// own edge pixels repeated, so that the picture drawn from the page samples what the picture's own texture,
// clamped at its edges, gives.
//   auto place = support.pictures().place(w, h);   // nullptr: too large, or every page full
//   ... copy the picture to place->x, place->y of *place->page(), draw it with place->uv() ...
// A place goes back to its page when the last holder lets it go; a page with no place left in use goes too.
#include <array>
#include <memory>
#include <vector>

namespace platform {

class TextureData;

class PicturePages {
 public:
  static constexpr int kPageWidth = 512, kPageHeight = 256;
  static constexpr int kMostPages = 8;
  class Page;
  class Place {
   public:
    Place(std::shared_ptr<Page> page, int x, int y, int width, int height, int span);
    ~Place();
    Place(const Place&) = delete;
    Place& operator=(const Place&) = delete;
    const std::shared_ptr<TextureData>& page() const;
    // The picture's pixels on the page (the ring around them is the place's too).
    int x, y, width, height;
    // Texture coordinates of the picture's corners in corner order (u, v pairs), for a quad drawn from the page.
    const std::array<float, 8>& uv() const { return uv_; }

   private:
    std::shared_ptr<Page> owner_;
    int span_;  // the width taken on the shelf, ring included
    std::array<float, 8> uv_;
  };

  PicturePages();
  ~PicturePages();
  PicturePages(const PicturePages&) = delete;
  PicturePages& operator=(const PicturePages&) = delete;

  // A place for a width x height picture, or nullptr when it would not fit an empty page or every page is full.
  std::shared_ptr<Place> place(int width, int height);
  size_t pageCount() const;

 private:
  std::vector<std::weak_ptr<Page>> pages_;
};

}  // namespace platform
