#pragma once
// A quad showing a texture. An image without a texture draws nothing (but keeps its size and can be hit).
//   auto img = std::make_shared<Image>(atlas->getTexture("icon"));
//   img->setColor(0xFF8080);            // tint
//   img->setSmoothing(false);           // nearest-neighbour sampling
//   img->setBlendMode(BlendMode::None); // opaque background
//   img->setTexCoords(1, 0.5f, 0);      // corner 1 (top right) samples half-way: cropped gauge
#include <memory>

#include "platform/display/Quad.h"
#include "platform/display/Texture.h"

namespace platform {

class Image : public Quad {
 public:
  explicit Image(std::shared_ptr<Texture> texture = nullptr);

  const std::shared_ptr<Texture>& texture() const { return texture_; }
  // Keeps the current size (call readjustSize() to take the new texture's), except that an image of size 0 x 0,
  // such as one made without a texture, takes the texture's size.
  void setTexture(std::shared_ptr<Texture> texture);
  // The texture's logical size (0 x 0 without a texture).
  void readjustSize();

  bool smoothing() const { return smoothing_; }
  void setSmoothing(bool on) { smoothing_ = on; }

  // Texture coordinates per corner, 0..1 over the texture (default the four corners).
  void setTexCoords(int corner, float u, float v);
  Point texCoords(int corner) const;
  void resetTexCoords();

  std::optional<Rectangle> opaqueRect() const override;
  // Its texture may have an opaque interior (Texture::opaqueInterior): the walk looks for what it hides.
  bool mayHide() const { return hides_; }
  // That interior in local coordinates (up to four rectangles), when the image shows it opaquely.
  size_t interiorRects(Rectangle out[4]) const;
  void render(RenderSupport& support, float parentAlpha) override;
  // render() of this very class, inline for the container's walk (platform/display/DrawInline.h).
  inline void renderInline(RenderSupport& support, float parentAlpha);

 protected:
  Rectangle localRect() const override;
  // Swaps the texture without touching the size (frame changes of clips).
  void assignTexture(std::shared_ptr<Texture> t) {
    texture_ = std::move(t);
    remap();
  }
  void noteHiding();

 private:
  void remap() {
    uvDirty_ = true;
    upright_ = false;
    noteHiding();
  }
  // Brings the cached root and mapped coordinates up to date; false when there is nothing to draw.
  bool refreshMapping();
  [[gnu::noinline]] void renderSlow(RenderSupport& support, float parentAlpha);
  // What the drawing path reads, in the line after the quad's own fields: the root, and while the corners map
  // to an upright rectangle of it (no frame, no turn), that rectangle (u0, v0, u1, v1) and the root size it
  // was mapped for. Anything else takes the slow path with the full mapping below.
  TextureData* root_ = nullptr;
  std::array<float, 4> uprightUv_{};
  uint16_t uprightW_ = 0, uprightH_ = 0;

 protected:
  bool smoothing_ = true;

 private:
  bool upright_ = false;
  // Root coordinates of the corners, worked out once per texture, coordinate or root size change.
  bool uvDirty_ = true;
  bool framed_ = false;
  bool hides_ = false;
  int mappedW_ = -1, mappedH_ = -1;
  std::array<float, 8> mapped_{};

 protected:
  std::shared_ptr<Texture> texture_;
  std::array<float, 8> uv_{0, 0, 1, 0, 0, 1, 1, 1};
};

using ImagePtr = std::shared_ptr<Image>;

}  // namespace platform
