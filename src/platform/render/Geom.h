#pragma once
// Plain 2D geometry shared by the renderer and the display tree.
//   Rectangle r{10, 20, 100, 50}; r.contains(15, 25);
//   Matrix m; m.scale(2, 2); m.translate(5, 0); Point p = m.transformPoint({1, 1});  // (7, 2)
#include <algorithm>
#include <cmath>

namespace platform {

struct Point {
  double x = 0;
  double y = 0;
  bool operator==(const Point&) const = default;
};

struct Rectangle {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  double left() const { return x; }
  double top() const { return y; }
  double right() const { return x + width; }
  double bottom() const { return y + height; }
  bool isEmpty() const { return !(width > 0) || !(height > 0); }
  // Right and bottom edges are outside, as for pixels.
  bool contains(double px, double py) const { return px >= x && py >= y && px < x + width && py < y + height; }
  bool contains(Point p) const { return contains(p.x, p.y); }
  Rectangle intersection(const Rectangle& o) const {
    double l = std::max(x, o.x), t = std::max(y, o.y);
    double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
    if (r <= l || b <= t) return {};
    return {l, t, r - l, b - t};
  }
  // The smallest rectangle holding both; an empty one is ignored.
  Rectangle unite(const Rectangle& o) const {
    if (isEmpty()) return o;
    if (o.isEmpty()) return *this;
    double l = std::min(x, o.x), t = std::min(y, o.y);
    return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
  }
  bool operator==(const Rectangle&) const = default;
};

// 2D affine matrix: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Matrix identity() { return {}; }
  bool isIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1 && tx == 0 && ty == 0; }

  Point transformPoint(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Point transformPoint(double x, double y) const { return {a * x + c * y + tx, b * x + d * y + ty}; }
  // Applies m after this one (this = this * then m).
  void concat(const Matrix& m) {
    Matrix r;
    r.a = a * m.a + b * m.c;
    r.b = a * m.b + b * m.d;
    r.c = c * m.a + d * m.c;
    r.d = c * m.b + d * m.d;
    r.tx = tx * m.a + ty * m.c + m.tx;
    r.ty = tx * m.b + ty * m.d + m.ty;
    *this = r;
  }
  // this applied first, then m.
  Matrix then(const Matrix& m) const {
    Matrix r = *this;
    r.concat(m);
    return r;
  }
  double determinant() const { return a * d - b * c; }
  // False (and unchanged) when the matrix cannot be inverted, e.g. a zero scale.
  bool invert() {
    double det = determinant();
    if (det == 0 || !std::isfinite(det)) return false;
    Matrix r;
    r.a = d / det;
    r.b = -b / det;
    r.c = -c / det;
    r.d = a / det;
    r.tx = (c * ty - d * tx) / det;
    r.ty = (b * tx - a * ty) / det;
    *this = r;
    return true;
  }
  void translate(double dx, double dy) {
    tx += dx;
    ty += dy;
  }
  void scale(double sx, double sy) {
    a *= sx;
    b *= sy;
    c *= sx;
    d *= sy;
    tx *= sx;
    ty *= sy;
  }
  void rotate(double radians) {
    Matrix r{std::cos(radians), std::sin(radians), -std::sin(radians), std::cos(radians), 0, 0};
    concat(r);
  }
  // The axis-aligned bounds of a rectangle after this transformation.
  Rectangle transformRect(const Rectangle& r) const {
    Point p[4] = {transformPoint(r.x, r.y), transformPoint(r.right(), r.y), transformPoint(r.x, r.bottom()),
                  transformPoint(r.right(), r.bottom())};
    double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
    for (auto& q : p) {
      l = std::min(l, q.x);
      t = std::min(t, q.y);
      rr = std::max(rr, q.x);
      bb = std::max(bb, q.y);
    }
    return {l, t, rr - l, bb - t};
  }
  bool operator==(const Matrix&) const = default;
};

}  // namespace platform
