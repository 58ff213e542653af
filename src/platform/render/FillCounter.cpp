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

namespace {

// A quad's part inside the bounds.
double clippedArea(const double (&x)[4], const double (&y)[4], double l, double t, double r, double btm) {
  const double minX = std::min(std::min(x[0], x[1]), std::min(x[2], x[3]));
  const double maxX = std::max(std::max(x[0], x[1]), std::max(x[2], x[3]));
  const double minY = std::min(std::min(y[0], y[1]), std::min(y[2], y[3]));
  const double maxY = std::max(std::max(y[0], y[1]), std::max(y[2], y[3]));
  if (maxX <= l || minX >= r || maxY <= t || minY >= btm) return 0;
  if (minX >= l && maxX <= r && minY >= t && maxY <= btm)
    return std::abs((x[3] - x[0]) * (y[2] - y[1]) - (y[3] - y[0]) * (x[2] - x[1])) / 2;
  if (y[0] == y[1] && y[2] == y[3] && x[0] == x[2] && x[1] == x[3])  // upright: the rectangle's part inside
    return (std::min(maxX, r) - std::max(minX, l)) * (std::min(maxY, btm) - std::max(minY, t));
  // Turned or skewed: the outline 0-1-3-2 clipped to the bounds, then its area. Each edge at most doubles the
  // outline (a convex quad never needs more than 8 points).
  P a[64] = {{x[0], y[0]}, {x[1], y[1]}, {x[3], y[3]}, {x[2], y[2]}}, b[64];
  auto atX = [](const P& p, const P& o, double v) { return P{v, p.y + (o.y - p.y) * (v - p.x) / (o.x - p.x)}; };
  auto atY = [](const P& p, const P& o, double v) { return P{p.x + (o.x - p.x) * (v - p.y) / (o.y - p.y), v}; };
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
  return std::abs(twice) / 2;
}

}  // namespace

double FillCounter::area(const Vertex* v, size_t quads) const {
  if (quads == 0) return 0;
  // A batch lies wholly inside the bounds as a rule: then each quad is half the cross product of its outline's
  // diagonals, summed in logical units and scaled once, without a test per quad.
  float minX = v[0].x, maxX = v[0].x, minY = v[0].y, maxY = v[0].y;
  for (size_t i = 1; i < quads * 4; ++i) {
    minX = std::min(minX, v[i].x), maxX = std::max(maxX, v[i].x);
    minY = std::min(minY, v[i].y), maxY = std::max(maxY, v[i].y);
  }
  const double px0 = minX * sx_ + ox_, px1 = maxX * sx_ + ox_, py0 = minY * sy_ + oy_, py1 = maxY * sy_ + oy_;
  if (std::min(px0, px1) >= left_ && std::max(px0, px1) <= right_ && std::min(py0, py1) >= top_ &&
      std::max(py0, py1) <= bottom_) {
    float sum[4] = {0, 0, 0, 0};  // four sums side by side, so that the additions do not wait on each other
    size_t q = 0;
    auto twice = [](const Vertex* c) {
      return std::abs((c[3].x - c[0].x) * (c[2].y - c[1].y) - (c[3].y - c[0].y) * (c[2].x - c[1].x));
    };
    for (; q + 4 <= quads; q += 4)
      for (int k = 0; k < 4; ++k) sum[k] += twice(v + (q + k) * 4);
    for (; q < quads; ++q) sum[0] += twice(v + q * 4);
    const double logical = (static_cast<double>(sum[0]) + sum[1]) + (static_cast<double>(sum[2]) + sum[3]);
    return logical / 2 * std::abs(sx_ * sy_);
  }
  // Some quad crosses the bounds: each one is tested in logical units, and only those across are clipped.
  const double lx0 = (left_ - ox_) / sx_, lx1 = (right_ - ox_) / sx_, ly0 = (top_ - oy_) / sy_,
               ly1 = (bottom_ - oy_) / sy_;
  const float l = static_cast<float>(std::min(lx0, lx1)), r = static_cast<float>(std::max(lx0, lx1));
  const float t = static_cast<float>(std::min(ly0, ly1)), b = static_cast<float>(std::max(ly0, ly1));
  float inside = 0;
  double across = 0;
  for (size_t q = 0; q < quads; ++q) {
    const Vertex* c = v + q * 4;
    const float x0 = std::min(std::min(c[0].x, c[1].x), std::min(c[2].x, c[3].x));
    const float x1 = std::max(std::max(c[0].x, c[1].x), std::max(c[2].x, c[3].x));
    const float y0 = std::min(std::min(c[0].y, c[1].y), std::min(c[2].y, c[3].y));
    const float y1 = std::max(std::max(c[0].y, c[1].y), std::max(c[2].y, c[3].y));
    if (x0 >= l && x1 <= r && y0 >= t && y1 <= b) [[likely]] {
      inside += std::abs((c[3].x - c[0].x) * (c[2].y - c[1].y) - (c[3].y - c[0].y) * (c[2].x - c[1].x));
    } else if (x1 > l && x0 < r && y1 > t && y0 < b) {
      double xs[4], ys[4];
      for (int k = 0; k < 4; ++k) xs[k] = c[k].x * sx_ + ox_, ys[k] = c[k].y * sy_ + oy_;
      across += clippedArea(xs, ys, left_, top_, right_, bottom_);
    }
  }
  return inside / 2.0 * std::abs(sx_ * sy_) + across;
}

}  // namespace platform
