/*
 * Evaluates piecewise curves, giving a position or a direction of travel for t in [0, 1]. The
 * constructor keeps only point lists whose length fits the type, so the evaluators index points_
 * without range checks of their own. locate turns t into a segment and a local u, and pointAt and
 * derivativeAt then apply the polynomial for the type to that segment's points. angleAt reduces
 * the derivative to an angle. A rejected list leaves points_ empty, which pointAt and angleAt test
 * before they call locate.
 */
#include "platform/tween/BezierPath.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/Log.h"

namespace platform {

namespace {

const char* typeName(BezierPath::Type type) {
  switch (type) {
    case BezierPath::Type::Quadratic:
      return "quadratic";
    case BezierPath::Type::Cubic:
      return "cubic";
    case BezierPath::Type::Through:
      return "through";
  }
  return "?";
}

// The four points around segment s of a curve through the points. Beyond the ends a mirrored neighbour
// stands in, so that the curve leaves and reaches its ends at an even pace (two points make a straight line).
void around(const std::vector<PathPoint>& p, std::size_t s, PathPoint& a, PathPoint& b, PathPoint& c, PathPoint& d) {
  // Needs s + 1 < p.size(). With only (0,0) and (10,4), a becomes (-10,-4) and d becomes (20,8);
  // the square and cubic terms of the curve then cancel.
  b = p[s];
  c = p[s + 1];
  a = s > 0 ? p[s - 1] : PathPoint{2 * b.x - c.x, 2 * b.y - c.y};
  d = s + 2 < p.size() ? p[s + 2] : PathPoint{2 * c.x - b.x, 2 * c.y - b.y};
}

}  // namespace

bool BezierPath::validCount(Type type, size_t count) {
  switch (type) {
    case Type::Quadratic:
      // Neighbouring segments share an anchor, so each one after the first adds two points: 5
      // points make two segments, 4 are refused.
      return count >= 3 && (count - 1) % 2 == 0;
    case Type::Cubic:
      return count >= 4 && (count - 1) % 3 == 0;
    case Type::Through:
      return count >= 2;
  }
  return false;
}

BezierPath::BezierPath(Type type, std::vector<PathPoint> points) : type_(type) {
  if (!validCount(type, points.size())) {
    log::warn("bezier path: {} points do not make a {} path", points.size(), typeName(type));
    return;
  }
  points_ = std::move(points);
}

size_t BezierPath::segmentCount() const {
  // Without this, size() - 1 would wrap around for an empty path.
  if (points_.empty()) return 0;
  switch (type_) {
    case Type::Quadratic:
      return (points_.size() - 1) / 2;
    case Type::Cubic:
      return (points_.size() - 1) / 3;
    case Type::Through:
      return points_.size() - 1;
  }
  return 0;
}

void BezierPath::locate(double t, size_t& segment, double& u) const {
  size_t n = segmentCount();
  t = std::clamp(t, 0.0, 1.0);
  double scaled = t * static_cast<double>(n);
  // At t = 1 scaled equals n, so the cap keeps the last segment with u = 1. With 3 segments, t =
  // 0.5 gives scaled 1.5, so segment 1 and u = 0.5. n must not be 0, or n - 1 wraps.
  segment = std::min(static_cast<size_t>(scaled), n - 1);
  u = scaled - static_cast<double>(segment);
}

PathPoint BezierPath::pointAt(double t) const {
  if (points_.empty()) return {};
  // The ends are returned as stored, free of rounding.
  if (t <= 0) return points_.front();
  if (t >= 1) return points_.back();
  size_t s;
  double u;
  locate(t, s, u);
  double v = 1 - u;
  switch (type_) {
    case Type::Quadratic: {
      const PathPoint &a = points_[2 * s], &c = points_[2 * s + 1], &b = points_[2 * s + 2];
      return {v * v * a.x + 2 * v * u * c.x + u * u * b.x, v * v * a.y + 2 * v * u * c.y + u * u * b.y};
    }
    case Type::Cubic: {
      const PathPoint &a = points_[3 * s], &c1 = points_[3 * s + 1], &c2 = points_[3 * s + 2], &b = points_[3 * s + 3];
      double w0 = v * v * v, w1 = 3 * v * v * u, w2 = 3 * v * u * u, w3 = u * u * u;
      return {w0 * a.x + w1 * c1.x + w2 * c2.x + w3 * b.x, w0 * a.y + w1 * c1.y + w2 * c2.y + w3 * b.y};
    }
    case Type::Through: {
      // Catmull-Rom through the points.
      PathPoint p0, p1, p2, p3;
      around(points_, s, p0, p1, p2, p3);
      auto cr = [u](double a, double b, double c, double d) {
        // Gives b at u = 0 and c at u = 1, so adjoining segments meet exactly on the shared point.
        return 0.5 * (2 * b + (c - a) * u + (2 * a - 5 * b + 4 * c - d) * u * u + (3 * b - a - 3 * c + d) * u * u * u);
      };
      return {cr(p0.x, p1.x, p2.x, p3.x), cr(p0.y, p1.y, p2.y, p3.y)};
    }
  }
  return {};
}

// The slope is taken by the local u, not by t, and is not multiplied by the segment count: use it
// for direction, not for speed. The path must not be empty. A t outside [0, 1] gives the slope at
// the nearer end.
PathPoint BezierPath::derivativeAt(double t) const {
  size_t s;
  double u;
  locate(t, s, u);
  double v = 1 - u;
  switch (type_) {
    case Type::Quadratic: {
      const PathPoint &a = points_[2 * s], &c = points_[2 * s + 1], &b = points_[2 * s + 2];
      return {2 * v * (c.x - a.x) + 2 * u * (b.x - c.x), 2 * v * (c.y - a.y) + 2 * u * (b.y - c.y)};
    }
    case Type::Cubic: {
      const PathPoint &a = points_[3 * s], &c1 = points_[3 * s + 1], &c2 = points_[3 * s + 2], &b = points_[3 * s + 3];
      auto d = [u, v](double p0, double p1, double p2, double p3) {
        return 3 * v * v * (p1 - p0) + 6 * v * u * (p2 - p1) + 3 * u * u * (p3 - p2);
      };
      return {d(a.x, c1.x, c2.x, b.x), d(a.y, c1.y, c2.y, b.y)};
    }
    case Type::Through: {
      PathPoint p0, p1, p2, p3;
      around(points_, s, p0, p1, p2, p3);
      auto d = [u](double a, double b, double c, double e) {
        return 0.5 * ((c - a) + 2 * (2 * a - 5 * b + 4 * c - e) * u + 3 * (3 * b - a - 3 * c + e) * u * u);
      };
      return {d(p0.x, p1.x, p2.x, p3.x), d(p0.y, p1.y, p2.y, p3.y)};
    }
  }
  return {};
}

bool BezierPath::angleAt(double t, double& radians) const {
  if (points_.empty()) return false;
  PathPoint d = derivativeAt(t);
  // A cubic whose first control point equals its start has a zero slope at t = 0, for example;
  // radians is then left untouched.
  if (std::abs(d.x) < 1e-12 && std::abs(d.y) < 1e-12) return false;
  radians = std::atan2(d.y, d.x);
  return true;
}

}  // namespace platform
