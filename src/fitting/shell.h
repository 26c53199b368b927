#pragma once

#include <array>
#include <vector>

#include "fitting/body_profile.h"

namespace vorerudiv {

/// A rectangle of the outer surface of stacked boxes: it lies in the plane where coordinate
/// `axis` (0 x, 1 y, 2 z) equals `value`, faces towards `outward` (+1 or -1) along that axis, and
/// spans u0..u1 and v0..v1 along the other two axes taken in the order x, y, z.
struct ShellFace {
  int axis = 0;
  double value = 0;
  int outward = 1;
  double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
};

/// The outer surface of a stack of boxes: the sides of every layer, the top face, the steps
/// between layers whose rectangles differ and, when `closed`, the bottom face of the lowest
/// layer (which otherwise stays open onto the underside).
std::vector<ShellFace> shellFaces(const std::vector<Slab>& slabs, bool closed);

/// A quad with its corners counter-clockwise seen from outside.
using Quad = std::array<Vec3, 4>;
/// A straight edge line.
struct EdgeLine {
  Vec3 a, b;
};

/// The faces as few quads: coplanar faces facing the same way are merged.
std::vector<Quad> shellQuads(const std::vector<ShellFace>& faces);

/// The edge lines of the surface: where the merged faces end, each line drawn once.
std::vector<EdgeLine> shellEdges(const std::vector<ShellFace>& faces);

/// True when all the points lie on one plane of the faces and within the faces of that plane.
bool onShell(const std::vector<ShellFace>& faces, const std::vector<Vec3>& points);

}  // namespace vorerudiv
