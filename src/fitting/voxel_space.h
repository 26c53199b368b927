#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "fitting/body_profile.h"
#include "fitting/transform.h"

namespace vorerudiv {

/// The space round a part as cubes, to tell what of the part a viewer can reach. Cubes that a
/// polygon of the part touches are blocked; a region can be sealed below a plane as a part
/// placed there would; everything the open cubes at the border lead to is outside.
class VoxelSpace {
 public:
  /// Cubes of edge `size` over `bounds` widened by two cubes, with `plane` on a cube border so
  /// that sealing below it leaves the cubes above untouched.
  VoxelSpace(Vec3 low, Vec3 high, double size, double plane);

  double size() const { return size_; }

  /// Blocks every cube the polygon touches.
  void block(const BodyPolygon& polygon);
  /// Blocks the cubes below `plane` (greater y) whose centre lies in one of the rectangles.
  void sealBelow(const std::vector<Rect>& rects);
  /// Finds the outside: the open cubes the border reaches.
  void flood();

  /// True when p lies in a cube a polygon touches, where the cubes cannot tell what it sees.
  bool blocked(Vec3 p) const { return inRange(p) && (state_[indexOf(p)] & kBlocked); }
  /// True when p lies outside the space or in a cube the outside reaches.
  bool outside(Vec3 p) const;
  /// True when a cube next to p's, face to face, is outside.
  bool besideOutside(Vec3 p) const;
  /// True when every point lies in one open region of cubes the outside does not reach.
  bool enclosedTogether(const std::vector<Vec3>& points) const;

 private:
  static constexpr unsigned char kBlocked = 1, kSealed = 2, kOutside = 4;

  // Cube numbers, first and last on each axis.
  struct CubeRange {
    long i0, i1, j0, j1, k0, k1;
  };

  bool inRange(Vec3 p) const;
  /// The cube number of `value` on an axis starting at `from`, clamped to the axis's `count`.
  long cubeOf(double value, double from, long count) const;
  /// The cubes of the points' box widened by `margin` on every side.
  CubeRange cubesAround(std::span<const Vec3> points, double margin) const;
  size_t indexOf(Vec3 p) const;
  Vec3 centre(long i, long j, long k) const;

  Vec3 origin_;
  double size_;
  long nx_, ny_, nz_;
  double plane_;
  std::vector<unsigned char> state_;
};

}  // namespace vorerudiv
