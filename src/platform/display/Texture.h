#pragma once
// A texture: a root of decoded pixels (TextureData) or a region of another texture (atlas entries), with an
// optional frame (trim offsets: the untrimmed size and where the region sits in it) and a rotation flag
// (region stored 90 degrees clockwise in the sheet). Works without any GL context; a GPU backend uploads the
// root's pixels on first draw.
//   auto sheet = Texture::fromImage(std::move(img), "ui");
//   auto icon  = Texture::fromTexture(sheet, {0, 0, 32, 32});
//   icon->width();  // 32
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "platform/media/Image.h"
#include "platform/render/Geom.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/TextureData.h"

namespace platform {

class Texture {
 public:
  static std::shared_ptr<Texture> fromImage(media::Image image, std::string name = {},
                                            std::optional<bool> opaque = std::nullopt);
  // A width x height texture of one colour (0xRRGGBB with alpha 0..1).
  static std::shared_ptr<Texture> fromColor(int width, int height, uint32_t rgb, float alpha = 1.f,
                                            std::string name = {});
  static std::shared_ptr<Texture> fromData(std::shared_ptr<TextureData> data);
  // A region of `parent` in its own coordinates (clipped to it). `frame` places the region inside a larger
  // logical size: x, y are negative trim offsets as in atlas files (frameX = -left trim).
  static std::shared_ptr<Texture> fromTexture(std::shared_ptr<Texture> parent, const Rectangle& region,
                                              std::optional<Rectangle> frame = {}, bool rotated = false);
  virtual ~Texture();

  // Logical size: the frame's when there is one, else the region's.
  double width() const;
  double height() const;
  // Size of the root's pixels.
  int nativeWidth() const;
  int nativeHeight() const;
  const std::optional<Rectangle>& frame() const { return frame_; }
  // Region in the root's pixels (already composed through parents), before rotation.
  const Rectangle& region() const { return region_; }
  bool rotated() const { return rotated_; }
  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  bool isSubTexture() const { return static_cast<bool>(parent_); }
  const std::shared_ptr<Texture>& parent() const { return parent_; }

  // Rectangles of this texture's own coordinates (0..width, 0..height) whose every pixel is opaque, for a
  // texture on a root that is not opaque as a whole (a card head's tile of a shared page): an image of it
  // hides what lies wholly under one of them. Four about the middle, since a shape with round corners has no
  // one best: the largest, the tallest, the tallest of at least nine tenths of the widest's width and the
  // widest of at least nine tenths of the tallest's height; empty when there is none. A texture that may get
  // them says so before they are known (`trackInterior`), so that images made of it look for them.
  using Interior = std::array<Rectangle, 4>;
  const Interior& opaqueInterior() const { return interior_; }
  void setOpaqueInterior(const Interior& r) { interior_ = r; }
  bool tracksInterior() const { return tracksInterior_; }
  void trackInterior() { tracksInterior_ = true; }
  // Those rectangles of `pixels` (straight or premultiplied RGBA), each about the middle column, wholly opaque
  // and staying so under bilinear sampling (a pixel in from the transparent ones).
  static Interior findOpaqueInterior(const media::Image& pixels);
  // The same rectangles found elsewhere (the decode worker finds them beside the pixels).
  static Interior toInterior(const media::OpaqueInterior& rects);

  TextureData* root() const { return data_.get(); }
  const std::shared_ptr<TextureData>& data() const { return data_; }

  // Maps coordinates 0..1 over this texture's region to root coordinates (rotation applied).
  void mapUv(float u, float v, float& outU, float& outV) const;
  // Fills a quad at (0,0)-(width,height) of this texture, frame offsets applied, white.
  void fillQuad(QuadVertices& quad) const;

  // Frees the root's pixels and GPU copy when this is a root texture; a sub-texture's dispose does nothing to
  // the shared root (other images may still show it).
  virtual void dispose();
  bool disposed() const { return !data_ || data_->disposed(); }

 protected:
  Texture() = default;
  std::shared_ptr<TextureData> data_;
  std::shared_ptr<Texture> parent_;
  Rectangle region_;
  std::optional<Rectangle> frame_;
  bool rotated_ = false;
  bool tracksInterior_ = false;
  Interior interior_{};
  std::string name_;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace platform
