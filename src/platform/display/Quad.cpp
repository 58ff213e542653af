/*
 * Draws two untextured shapes through RenderSupport and keeps their sizes from going below zero. A
 * Quad goes out as one rectangle with a colour and alpha per corner, while a RoundedRect is put
 * together from three strips and four corner fans. The rounded shape's hit test and drawing limit
 * the radius in the same way, so what can be hit matches what is drawn.
 */
#include "platform/display/Quad.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/display/DrawInline.h"
#include "platform/render/RenderSupport.h"

namespace platform {

namespace {
// Returns true for an index that must not be used, after logging it, so callers can leave before
// touching colors_.
bool badCorner(int corner) {
  if (corner >= 0 && corner < 4) return false;
  log::warn("display: quad corner {} out of 0..3", corner);
  return true;
}
}  // namespace

Quad::Quad(double width, double height, uint32_t color)
    : colors_{Rgba::fromRgb(color), Rgba::fromRgb(color), Rgba::fromRgb(color), Rgba::fromRgb(color)},
      w_(std::max(0.0, width)),
      h_(std::max(0.0, height)) {}

void Quad::setColor(uint32_t rgb) {
  for (auto& c : colors_) {
    // Only the colour changes; each corner's alpha is saved and put back around the conversion.
    uint8_t a = c.a;
    c = Rgba::fromRgb(rgb);
    c.a = a;
  }
}

uint32_t Quad::vertexColor(int corner) const { return badCorner(corner) ? 0 : colors_[corner].rgb(); }

void Quad::setVertexColor(int corner, uint32_t rgb) {
  if (badCorner(corner)) return;
  uint8_t a = colors_[corner].a;
  colors_[corner] = Rgba::fromRgb(rgb);
  colors_[corner].a = a;
}

double Quad::vertexAlpha(int corner) const { return badCorner(corner) ? 0 : colors_[corner].a / 255.0; }

void Quad::setVertexAlpha(int corner, double alpha) {
  if (badCorner(corner)) return;
  // Adding 0.5 rounds to the nearest step: 0.5 becomes 128, which reads back as about 0.502.
  colors_[corner].a = static_cast<uint8_t>(std::clamp(alpha, 0.0, 1.0) * 255 + 0.5);
}

void Quad::setQuadSize(double width, double height) {
  w_ = std::max(0.0, width);
  h_ = std::max(0.0, height);
}

std::optional<Rectangle> Quad::opaqueRect() const {
  for (const Rgba& c : colors_)
    if (c.a != 255) return std::nullopt;
  return localRect();
}

void Quad::render(RenderSupport& support, float parentAlpha) {
  static const float kUv[8] = {0, 0, 1, 0, 0, 1, 1, 1};
  Rectangle r = localRect();
  support.drawRect(r.x, r.y, r.x + r.width, r.y + r.height, kUv, colors_.data(), nullptr, true,
                   parentAlpha * static_cast<float>(alpha()));
}

// --- rounded rectangle -----------------------------------------------------------------------------------------

RoundedRect::RoundedRect(double width, double height, double radius, uint32_t color, double fillAlpha)
    : w_(std::max(0.0, width)),
      h_(std::max(0.0, height)),
      radius_(std::max(0.0, radius)),
      color_(color),
      fillAlpha_(std::clamp(fillAlpha, 0.0, 1.0)) {}

void RoundedRect::setSize(double width, double height) {
  w_ = std::max(0.0, width);
  h_ = std::max(0.0, height);
}
void RoundedRect::setRadius(double r) { radius_ = std::max(0.0, r); }
void RoundedRect::setColor(uint32_t rgb) { color_ = rgb; }

Rectangle RoundedRect::localBounds() const { return {0, 0, w_, h_}; }

DisplayObject* RoundedRect::hitTest(Point p) {
  if (!visible() || !touchable()) return nullptr;
  if (!localBounds().contains(p)) return nullptr;
  // Half the shorter side is the largest radius that fits, and it keeps the clamp bounds below in
  // order. radius_ itself stays as set, so a larger size can use it again.
  double r = std::min(radius_, std::min(w_, h_) / 2);
  // Finds the nearest point of the rectangle inset by r; the shape is everything within r of it.
  // For 100 x 50 with radius 10, point (2, 2) is measured from (10, 10): 64 + 64 exceeds 100, so
  // it misses.
  double cx = std::clamp(p.x, r, w_ - r), cy = std::clamp(p.y, r, h_ - r);
  double dx = p.x - cx, dy = p.y - cy;
  return dx * dx + dy * dy <= r * r ? this : nullptr;
}

void RoundedRect::render(RenderSupport& support, float parentAlpha) {
  if (w_ <= 0 || h_ <= 0) return;
  float a = parentAlpha * static_cast<float>(alpha());
  Rgba c = Rgba::fromRgb(color_, static_cast<float>(fillAlpha_));
  double r = std::min(radius_, std::min(w_, h_) / 2);
  auto rect = [&](double x, double y, double w, double h) {
    if (w <= 0 || h <= 0) return;
    QuadVertices q;
    q[0] = {float(x), float(y), 0, 0, c};
    q[1] = {float(x + w), float(y), 0, 0, c};
    q[2] = {float(x), float(y + h), 0, 0, c};
    q[3] = {float(x + w), float(y + h), 0, 0, c};
    support.drawQuad(q, nullptr, true, a);
  };
  // Full-height middle strip, then the two sides between the corners. The pieces meet without
  // overlapping, so a translucent fill is not blended twice.
  rect(r, 0, w_ - 2 * r, h_);
  rect(0, r, r, h_ - 2 * r);
  rect(w_ - r, r, r, h_ - 2 * r);
  if (r <= 0) return;
  // Each corner is a fan of triangles, each sent as a quad with its centre twice.
  int segments = std::clamp(static_cast<int>(r / 2), 3, 12);
  // Centre and start angle of each corner. With y pointing down, a quarter turn from M_PI runs
  // from the left edge to the top edge.
  const double centres[4][3] = {{r, r, M_PI}, {w_ - r, r, 1.5 * M_PI}, {w_ - r, h_ - r, 0}, {r, h_ - r, 0.5 * M_PI}};
  for (const auto& cc : centres) {
    for (int i = 0; i < segments; ++i) {
      // The end angle of one step is computed just like the start angle of the next, so
      // neighbouring triangles share their edge points.
      double a0 = cc[2] + (M_PI / 2) * i / segments, a1 = cc[2] + (M_PI / 2) * (i + 1) / segments;
      QuadVertices q;
      q[0] = {float(cc[0]), float(cc[1]), 0, 0, c};
      q[1] = {float(cc[0] + r * std::cos(a0)), float(cc[1] + r * std::sin(a0)), 0, 0, c};
      q[2] = q[0];
      q[3] = {float(cc[0] + r * std::cos(a1)), float(cc[1] + r * std::sin(a1)), 0, 0, c};
      support.drawQuad(q, nullptr, true, a);
    }
  }
}

}  // namespace platform
