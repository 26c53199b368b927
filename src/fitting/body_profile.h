#pragma once

#include <array>
#include <vector>

#include "fitting/transform.h"

namespace vorerudiv {

/// An axis-aligned rectangle of the x-z plane.
struct Rect {
  double minX = 0, maxX = 0, minZ = 0, maxZ = 0;

  /// True when (x, z) lies inside or within the tolerance of the border.
  bool holds(double x, double z) const;
  /// True when `inner` lies inside this one, borders within the tolerance.
  bool contains(const Rect& inner) const;
  /// True when the two share more than a border.
  bool overlaps(const Rect& other) const;
  bool sameAs(const Rect& other) const;
};

/// The part of `a` outside `b`, as at most four rectangles that do not overlap.
std::vector<Rect> rectMinus(const Rect& a, const Rect& b);

/// One layer of a body made of stacked boxes: between the heights top and bottom (top < bottom,
/// as -y is up) its cross-section is `rect` throughout.
struct Slab {
  double top = 0, bottom = 0;
  Rect rect;
};

/// A triangle or quad of the part's body in the part frame.
struct BodyPolygon {
  std::array<Vec3, 4> points{};
  int count = 0;
};

/// The body as a stack of boxes, from the top down. The body's polygons are cut between every
/// two neighbouring vertex heights, a quarter and three quarters of the way: both cuts must
/// give the same rectangle (else the side slopes or curves), and each side of that rectangle
/// must be covered by cut segments lying on it without a gap (else the side has a hole, a
/// recess or a curve). Layers of equal rectangles are merged. Raises NotAnalysable.
std::vector<Slab> bodySlabs(const std::vector<BodyPolygon>& polygons);

/// True when the point lies in the closed box of one of the slabs.
bool insideSlabs(const std::vector<Slab>& slabs, Vec3 point);

}  // namespace vorerudiv
