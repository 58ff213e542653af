#pragma once
// What a rasterizer fills for a batch of quads: their area in pixels of the current target, inside the target
// and the scissor, each quad counted whole however much of it is transparent or hidden by a later one. Both
// backends keep one and add each batch to RenderStats::pixelsFilled.
//   FillCounter f;  f.setTarget(960, 640);  f.setProjection(region, viewport);  f.area(vertices, quads);
#include <cstddef>

#include "platform/render/Geom.h"
#include "platform/render/RenderTypes.h"

namespace platform {

class FillCounter {
 public:
  // The current target's size in pixels (the scissor stays as set, as a GL context keeps it).
  void setTarget(int width, int height);
  // Logical `region` shown in the pixel rectangle `viewport`, as Renderer::setProjection.
  void setProjection(const Rectangle& region, const Rectangle& viewport);
  // nullptr: no clip.
  void setScissor(const Rectangle* pixels);
  double area(const Vertex* vertices, size_t quads) const;

 private:
  void updateBounds();

  double sx_ = 1, sy_ = 1, ox_ = 0, oy_ = 0;  // pixel = logical * s + o
  Rectangle target_;
  Rectangle scissor_;
  bool scissorOn_ = false;
  // The target within the scissor: where pixels can land.
  double left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;
};

}  // namespace platform
