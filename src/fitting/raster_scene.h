#pragma once

#include <array>
#include <string>
#include <vector>

#include "fitting/placed_part.h"
#include "fitting/transform.h"

namespace vorerudiv {

/// Small numbers for the colour codes of one comparison, so that the same code gets the same
/// number in every scene made with the table.
class ColourTable {
 public:
  int idOf(const std::string& colour);

 private:
  std::vector<std::string> colours_;
};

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
std::vector<RasterTriangle> sceneTriangles(PartLibrary& library, const PlacedNode& root, ColourTable& colours);

/// An axis-aligned box, closed: its boundary belongs to it.
struct Box {
  Vec3 min, max;

  bool holds(Vec3 p) const;
};

/// The twelve triangles of the box's surface, in colour `colour`, wound counter-clockwise
/// from outside and drawn from both sides.
std::vector<RasterTriangle> boxTriangles(const Box& box, int colour);

}  // namespace vorerudiv
