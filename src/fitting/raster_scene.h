#pragma once

#include <array>
#include <string>
#include <vector>

#include "fitting/placed_part.h"
#include "fitting/transform.h"

namespace vorerudiv {

/// The number a scene gives a colour code: its value for a code that reads as a number (the
/// LDraw colours and the 0x2RRGGBB direct colours), else a hash of its text above those. The
/// same code always gets the same number, whatever else a run has seen.
int colourNumber(const std::string& colour);

/// A filled triangle of a scene in the part's frame.
struct RasterTriangle {
  std::array<Vec3, 3> points{};
  int colour = 0;
  /// Its front, the side its vertices run counter-clockwise seen from, lies along
  /// cross(p1 - p0, p2 - p1); it is not drawn from behind.
  bool cullable = false;
};

/// The triangles and quads of a placed tree, each quad as two triangles, the studs it keeps
/// whole expanded through `library`; lines are left out. A shape whose vertices run clockwise
/// from its front is flipped, so that `points` always runs counter-clockwise from it.
std::vector<RasterTriangle> sceneTriangles(PartLibrary& library, const PlacedNode& root);

/// An axis-aligned box, closed: its boundary belongs to it.
struct Box {
  Vec3 min, max;

  bool holds(Vec3 p) const;
};

/// The twelve triangles of the box's surface, in colour `colour`, wound counter-clockwise
/// from outside and drawn from both sides.
std::vector<RasterTriangle> boxTriangles(const Box& box, int colour);

}  // namespace vorerudiv
