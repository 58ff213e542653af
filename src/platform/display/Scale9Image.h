#pragma once
// Nine-slice and three-slice images: corners keep their size, edges and the middle stretch. Setting width or
// height resizes the image instead of scaling it; below the fixed parts' size the fixed parts shrink evenly.
//   auto bg = std::make_shared<Scale9Image>(tex, Rectangle{30, 30, 10, 10});  bg->setWidth(550);
//   auto bar = std::make_shared<Scale3Image>(tex, 8, 4, Scale3Image::Horizontal);
#include <memory>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

namespace platform {

class Scale9Image : public DisplayObject {
 public:
  // grid: the middle cell in the texture's logical coordinates.
  Scale9Image(std::shared_ptr<Texture> texture, const Rectangle& grid);

  const std::shared_ptr<Texture>& texture() const { return texture_; }
  void setTexture(std::shared_ptr<Texture> t);
  const Rectangle& grid() const { return grid_; }
  void setGrid(const Rectangle& g);
  uint32_t color() const { return color_; }
  void setColor(uint32_t rgb) { color_ = rgb; }
  bool smoothing() const { return smoothing_; }
  void setSmoothing(bool on) { smoothing_ = on; }

  double width() const override;
  void setWidth(double v) override;
  double height() const override;
  void setHeight(double v) override;
  // Unscaled size.
  double imageWidth() const { return w_; }
  double imageHeight() const { return h_; }
  void setSize(double w, double h);

  Rectangle localBounds() const override;
  void render(RenderSupport& support, float parentAlpha) override;

 protected:
  std::shared_ptr<Texture> texture_;
  Rectangle grid_;
  double w_, h_;
  uint32_t color_ = 0xFFFFFF;
  bool smoothing_ = true;
  // Column and row edges in texture units (4 each) and in image units.
  void slices(double tx[4], double ty[4], double ix[4], double iy[4]) const;

 private:
  // The cells as last laid out, and what they were laid out from: most frames draw them unchanged.
  struct Cells {
    const Texture* texture = nullptr;
    Rectangle grid;
    double w = -1, h = -1;
    uint32_t color = 0;
    std::vector<QuadVertices> quads;
  };
  Cells cells_;
};

class Scale3Image : public Scale9Image {
 public:
  enum Direction { Horizontal, Vertical };
  // firstRegion: size of the fixed start part; secondRegion: size of the stretching part.
  Scale3Image(std::shared_ptr<Texture> texture, double firstRegion, double secondRegion,
              Direction direction = Horizontal);
  Direction direction() const { return dir_; }

 private:
  static Rectangle gridFor(const Texture* t, double first, double second, Direction d);
  Direction dir_;
};

}  // namespace platform
