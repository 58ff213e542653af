#pragma once
#include <cstddef>
#include <vector>

namespace platform {

struct PathPoint {
  double x = 0;
  double y = 0;
};

// A path from its first point to its last, parameterised by t in [0, 1]; each segment takes an equal share of t.
//  Quadratic: start, control, anchor, control, anchor ...  (1 + 2k points)
//  Cubic:     start, control, control, anchor ...           (1 + 3k points)
//  Through:   a smooth curve through every point            (2 or more points)
class BezierPath {
 public:
  enum class Type { Quadratic, Cubic, Through };

  BezierPath() = default;
  // A point list of the wrong length for the type gives an invalid (empty) path and a log line.
  BezierPath(Type type, std::vector<PathPoint> points);

  bool valid() const { return !points_.empty(); }
  Type type() const { return type_; }
  const std::vector<PathPoint>& points() const { return points_; }
  std::size_t segmentCount() const;

  PathPoint pointAt(double t) const;
  // Direction of travel at t, radians clockwise from the x axis (screen y points down).
  // False where the path does not move (a degenerate segment).
  bool angleAt(double t, double& radians) const;

  static bool validCount(Type type, std::size_t count);

 private:
  void locate(double t, std::size_t& segment, double& u) const;
  PathPoint derivativeAt(double t) const;

  Type type_ = Type::Through;
  std::vector<PathPoint> points_;
};

}  // namespace platform
