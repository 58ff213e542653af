#include "platform/render/FillCounter.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

struct P {
  double x, y;
};

// Keeps the part of a convex polygon on the inner side of one edge (Sutherland-Hodgman, one step).
template <typename Inside, typename Cross>
int clipEdge(const P* in, int n, P* out, Inside inside, Cross cross) {
  int m = 0;
  for (int i = 0; i < n; ++i) {
    const P& a = in[i];
    const P& b = in[(i + 1) % n];
    const bool ia = inside(a), ib = inside(b);
    if (ia) out[m++] = a;
    if (ia != ib) out[m++] = cross(a, b);
  }
  return m;
}

}  // namespace

void FillCounter::setTarget(int width, int height) {
  target_ = {0, 0, static_cast<double>(std::max(0, width)), static_cast<double>(std::max(0, height))};
  updateBounds();
}

void FillCounter::setProjection(const Rectangle& region, const Rectangle& viewport) {
  sx_ = region.width > 0 ? viewport.width / region.width : 1;
  sy_ = region.height > 0 ? viewport.height / region.height : 1;
  ox_ = viewport.x - region.x * sx_;
  oy_ = viewport.y - region.y * sy_;
}

void FillCounter::setScissor(const Rectangle* pixels) {
  scissorOn_ = pixels != nullptr;
  if (pixels) scissor_ = *pixels;
  updateBounds();
}

void FillCounter::updateBounds() {
  Rectangle b = target_;
  if (scissorOn_) {
    left_ = std::max(b.x, scissor_.x);
    top_ = std::max(b.y, scissor_.y);
    right_ = std::min(b.right(), scissor_.right());
    bottom_ = std::min(b.bottom(), scissor_.bottom());
  } else {
    left_ = b.x;
    top_ = b.y;
    right_ = b.right();
    bottom_ = b.bottom();
  }
  right_ = std::max(right_, left_);
  bottom_ = std::max(bottom_, top_);
}

double FillCounter::area(const Vertex* v, size_t quads) const {
  double total = 0;
  for (size_t q = 0; q < quads; ++q, v += 4) {
    const double x0 = v[0].x * sx_ + ox_, y0 = v[0].y * sy_ + oy_, x1 = v[1].x * sx_ + ox_, y1 = v[1].y * sy_ + oy_;
    const double x2 = v[2].x * sx_ + ox_, y2 = v[2].y * sy_ + oy_, x3 = v[3].x * sx_ + ox_, y3 = v[3].y * sy_ + oy_;
    const double minX = std::min(std::min(x0, x1), std::min(x2, x3)),
                 maxX = std::max(std::max(x0, x1), std::max(x2, x3));
    const double minY = std::min(std::min(y0, y1), std::min(y2, y3)),
                 maxY = std::max(std::max(y0, y1), std::max(y2, y3));
    if (minX >= left_ && maxX <= right_ && minY >= top_ && maxY <= bottom_) [[likely]] {
      // Wholly inside, as nearly every quad is: half the cross product of the outline's diagonals.
      total += std::abs((x3 - x0) * (y2 - y1) - (y3 - y0) * (x2 - x1)) / 2;
      continue;
    }
    if (maxX <= left_ || minX >= right_ || maxY <= top_ || minY >= bottom_) continue;
    if (y0 == y1 && y2 == y3 && x0 == x2 && x1 == x3) {
      // Upright: the rectangle's part inside.
      total += (std::min(maxX, right_) - std::max(minX, left_)) * (std::min(maxY, bottom_) - std::max(minY, top_));
      continue;
    }
    // Turned or skewed across an edge: the outline 0-1-3-2 clipped to the bounds, then its area. Each edge at
    // most doubles the outline (a convex quad never needs more than 8 points).
    P a[64] = {{x0, y0}, {x1, y1}, {x3, y3}, {x2, y2}}, b[64];
    const double l = left_, t = top_, r = right_, btm = bottom_;
    auto atX = [](const P& p, const P& o, double x) { return P{x, p.y + (o.y - p.y) * (x - p.x) / (o.x - p.x)}; };
    auto atY = [](const P& p, const P& o, double y) { return P{p.x + (o.x - p.x) * (y - p.y) / (o.y - p.y), y}; };
    int n = clipEdge(
        a, 4, b, [l](const P& p) { return p.x >= l; }, [&](const P& p, const P& o) { return atX(p, o, l); });
    n = clipEdge(
        b, n, a, [r](const P& p) { return p.x <= r; }, [&](const P& p, const P& o) { return atX(p, o, r); });
    n = clipEdge(
        a, n, b, [t](const P& p) { return p.y >= t; }, [&](const P& p, const P& o) { return atY(p, o, t); });
    n = clipEdge(
        b, n, a, [btm](const P& p) { return p.y <= btm; }, [&](const P& p, const P& o) { return atY(p, o, btm); });
    double twice = 0;
    for (int i = 0; i < n; ++i) twice += a[i].x * a[(i + 1) % n].y - a[(i + 1) % n].x * a[i].y;
    total += std::abs(twice) / 2;
  }
  return total;
}

}  // namespace platform
