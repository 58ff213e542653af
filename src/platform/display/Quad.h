#pragma once
// A filled rectangle with a colour per corner, and RoundedRect, a filled rounded rectangle.
//   auto bar = std::make_shared<Quad>(200, 10, 0xFF0000);  bar->setVertexColor(3, 0x000000);
//   auto pane = std::make_shared<RoundedRect>(300, 120, 12, 0x202020);
#include <array>
#include <cstdint>
#include <optional>

#include "platform/display/DisplayObject.h"
#include "platform/render/RenderTypes.h"

namespace platform {

class Quad : public DisplayObject {
 public:
  Quad(double width = 0, double height = 0, uint32_t color = 0xFFFFFF);

  // Colour of every corner (0xRRGGBB); reading gives corner 0.
  uint32_t color() const { return colors_[0].rgb(); }
  void setColor(uint32_t rgb);
  // Corners 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right.
  uint32_t vertexColor(int corner) const;
  void setVertexColor(int corner, uint32_t rgb);
  double vertexAlpha(int corner) const;
  void setVertexAlpha(int corner, double alpha);

  // The unscaled size of the quad; changing it keeps the scale.
  double quadWidth() const { return w_; }
  double quadHeight() const { return h_; }
  virtual void setQuadSize(double width, double height);

  Rectangle localBounds() const override { return {0, 0, w_, h_}; }
  // Large enough to hide a screen's worth of what is below it: the walk looks only at such quads for covers.
  bool mayCover() const { return w_ >= 256 && h_ >= 256; }
  // The local rectangle this draws fully opaque (its own alpha aside), or nullopt: a translucent corner colour,
  // or an image whose texture has transparent pixels.
  virtual std::optional<Rectangle> opaqueRect() const;
  void render(RenderSupport& support, float parentAlpha) override;
  // render() of this very class, inline for the container's walk (platform/display/DrawInline.h).
  inline void renderInline(RenderSupport& support, float parentAlpha);

 protected:
  // Local positions of the corners (images offset them by the texture frame).
  virtual Rectangle localRect() const { return {0, 0, w_, h_}; }
  std::array<Rgba, 4> colors_;
  double w_, h_;
};

class RoundedRect : public DisplayObject {
 public:
  RoundedRect(double width, double height, double radius, uint32_t color = 0xFFFFFF, double fillAlpha = 1);
  void setSize(double width, double height);
  void setRadius(double r);
  void setColor(uint32_t rgb);
  uint32_t color() const { return color_; }
  double radius() const { return radius_; }
  double rectWidth() const { return w_; }
  double rectHeight() const { return h_; }

  Rectangle localBounds() const override;
  // Hits only inside the rounded shape.
  DisplayObject* hitTest(Point local) override;
  void render(RenderSupport& support, float parentAlpha) override;

 private:
  double w_, h_, radius_;
  uint32_t color_;
  double fillAlpha_;
};

}  // namespace platform
