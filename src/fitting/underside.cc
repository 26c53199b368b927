#include "fitting/underside.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>

namespace vorerudiv {
namespace {

constexpr double kHalfCell = 10;
constexpr double kStudRadius = 6;
constexpr double kStudHeight = 4;
/// The finest cube edge, and the most cubes a part's space may take before they grow.
constexpr double kFinestCube = 0.5;
constexpr double kMostCubes = 6e5;

Rect cellAround(Vec3 centre) {
  return {centre.x - kHalfCell, centre.x + kHalfCell, centre.z - kHalfCell, centre.z + kHalfCell};
}

/// Points in the room a stud beneath the cell would take: rings on its axis and a little inside
/// its wall and below its top, as coarser cubes blur the part's faces by a cube.
std::vector<Vec3> studRoom(Vec3 centre, double plane, double cube) {
  const double inset = std::max(0.75, 1.5 * cube);
  const double radius = kStudRadius - std::max(1.0, inset);
  const double pi = std::acos(-1.0);
  std::vector<Vec3> points;
  for (const double height : {0.75, 0.5 * kStudHeight, kStudHeight - inset}) {
    const double y = plane - std::min(height, kStudHeight - inset);
    points.push_back({centre.x, y, centre.z});
    for (int k = 0; k < 12; ++k) {
      const double a = 2 * pi * k / 12;
      points.push_back({centre.x + radius * std::cos(a), y, centre.z + radius * std::sin(a)});
    }
  }
  return points;
}

Vec3 normalOf(const PlacedShape& shape) {
  const std::array<Vec3, 4>& p = shape.points;
  const Vec3 n = shape.type == 4 ? cross(p[2] - p[0], p[3] - p[1]) : cross(p[1] - p[0], p[2] - p[0]);
  const double length = std::sqrt(dot(n, n));
  return length < 1e-9 ? Vec3{} : (1 / length) * n;
}

/// Points spread over the shape no further than about two units apart, none on its border.
std::vector<Vec3> samplesOf(const PlacedShape& shape) {
  const int count = shape.vertexCount();
  std::vector<Vec3> points;
  if (count == 2) {
    const Vec3 a = shape.points[0], b = shape.points[1];
    const double length = std::sqrt(dot(b - a, b - a));
    const int steps = std::max(1, static_cast<int>(std::ceil(length / 2)));
    for (int k = 0; k < steps; ++k) points.push_back(a + ((k + 0.5) / steps) * (b - a));
    return points;
  }
  for (int t = 1; t + 1 < count; ++t) {
    const Vec3 a = shape.points[0], b = shape.points[t], c = shape.points[t + 1];
    const double longest = std::sqrt(std::max({dot(b - a, b - a), dot(c - b, c - b), dot(a - c, a - c)}));
    const int steps = std::max(1, static_cast<int>(std::ceil(longest / 2)));
    for (int i = 0; i < steps; ++i) {
      for (int j = 0; i + j < steps; ++j) {
        // The centre of each small triangle of the subdivision.
        const double u = (i + 1.0 / 3) / steps, v = (j + 1.0 / 3) / steps;
        points.push_back(a + u * (b - a) + v * (c - a));
      }
    }
  }
  return points;
}

}  // namespace

VoxelSpace undersideSpace(const std::vector<BodyPolygon>& polygons, Vec3 low, Vec3 high, double restingPlane) {
  double cube = kFinestCube;
  const Vec3 size = high - low;
  while ((size.x / cube + 5) * (size.y / cube + 5) * (size.z / cube + 5) > kMostCubes) cube *= 2;
  VoxelSpace space(low, high, cube, restingPlane);
  for (const BodyPolygon& polygon : polygons) space.block(polygon);
  return space;
}

std::vector<Vec3> enclosedCells(double restingPlane, const std::vector<Vec3>& candidates, VoxelSpace& space) {
  std::vector<Vec3> cells = candidates;
  while (!cells.empty()) {
    std::vector<Rect> sealed;
    sealed.reserve(cells.size());
    for (const Vec3& c : cells) sealed.push_back(cellAround(c));
    space.sealBelow(sealed);
    space.flood();
    std::vector<Vec3> passed;
    for (const Vec3& c : cells) {
      if (space.enclosedTogether(studRoom(c, restingPlane, space.size()))) passed.push_back(c);
    }
    if (passed.size() == cells.size()) break;
    cells = std::move(passed);
  }
  return cells;
}

bool Underside::hides(const PlacedShape& shape) const {
  const double reach = 1.8 * space.size();
  const std::vector<Vec3> samples = samplesOf(shape);
  const Vec3 normal = normalOf(shape);
  const bool flat = shape.vertexCount() > 2 && dot(normal, normal) > 0.5;
  for (const Vec3& p : samples) {
    if (flat) {
      // Seen when either side is outside; a side in a blocked cube next to the outside (a slot
      // narrower than the cubes) may be seen too.
      for (const Vec3 q : {p + reach * normal, p - reach * normal}) {
        if (space.outside(q) || (space.blocked(q) && space.besideOutside(q))) return false;
      }
      continue;
    }
    // A line, or a polygon without area: seen when any side of it is.
    for (const Vec3 d : {Vec3{1, 0, 0}, Vec3{-1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, -1, 0}, Vec3{0, 0, 1}, Vec3{0, 0, -1}}) {
      if (space.outside(p + reach * d)) return false;
    }
  }
  return true;
}

namespace {

void collectPolygons(const PlacedNode& node, std::vector<const PlacedShape*>& out) {
  for (const PlacedShape& shape : node.shapes) {
    if (shape.type == 3 || shape.type == 4) out.push_back(&shape);
  }
  for (const PlacedNode& child : node.children) collectPolygons(child, out);
}

long long quantized(double v, double step) { return std::llround(v / step); }

size_t rootOf(std::vector<size_t>& parent, size_t k) {
  while (parent[k] != k) k = parent[k] = parent[parent[k]];
  return k;
}

}  // namespace

std::unordered_set<const PlacedShape*> Underside::hiddenPolygons(const PlacedNode& root) const {
  std::vector<const PlacedShape*> polygons;
  collectPolygons(root, polygons);
  // Polygons of one plane and colour joined where they share a corner.
  std::vector<size_t> parent(polygons.size());
  for (size_t k = 0; k < parent.size(); ++k) parent[k] = k;
  std::map<std::tuple<std::string, long long, long long, long long, long long, long long, long long, long long>, size_t>
      firstAt;
  for (size_t k = 0; k < polygons.size(); ++k) {
    const PlacedShape& shape = *polygons[k];
    // Either way the plane faces: a renderer may join faces the part's winding tells apart.
    Vec3 n = normalOf(shape);
    const double lead = std::fabs(n.x) > 1e-6 ? n.x : std::fabs(n.y) > 1e-6 ? n.y : n.z;
    if (lead < 0) n = -1.0 * n;
    const double offset = dot(n, shape.points[0]);
    for (int c = 0; c < shape.vertexCount(); ++c) {
      const Vec3 p = shape.points[c];
      const auto key =
          std::make_tuple(shape.colour, quantized(n.x, 1e-3), quantized(n.y, 1e-3), quantized(n.z, 1e-3),
                          quantized(offset, 1e-2), quantized(p.x, 1e-3), quantized(p.y, 1e-3), quantized(p.z, 1e-3));
      const auto [at, added] = firstAt.try_emplace(key, k);
      if (!added) parent[rootOf(parent, k)] = rootOf(parent, at->second);
    }
  }
  struct Face {
    bool hidden = true;
    double area = 0;
    Vec3 lo{1e300, 1e300, 1e300}, hi{-1e300, -1e300, -1e300};
  };
  std::map<size_t, Face> faces;
  for (size_t k = 0; k < polygons.size(); ++k) {
    const PlacedShape& shape = *polygons[k];
    Face& face = faces[rootOf(parent, k)];
    face.hidden = face.hidden && hides(shape);
    for (int c = 0; c < shape.vertexCount(); ++c) {
      const Vec3 p = shape.points[c];
      face.lo = {std::min(face.lo.x, p.x), std::min(face.lo.y, p.y), std::min(face.lo.z, p.z)};
      face.hi = {std::max(face.hi.x, p.x), std::max(face.hi.y, p.y), std::max(face.hi.z, p.z)};
    }
    Vec3 twice;
    for (int c = 1; c + 1 < shape.vertexCount(); ++c) {
      twice = twice + cross(shape.points[c] - shape.points[0], shape.points[c + 1] - shape.points[0]);
    }
    face.area += 0.5 * std::sqrt(dot(twice, twice));
  }
  std::unordered_set<const PlacedShape*> hidden;
  for (size_t k = 0; k < polygons.size(); ++k) {
    const Face& face = faces[rootOf(parent, k)];
    const double diagonal = std::sqrt(dot(face.hi - face.lo, face.hi - face.lo));
    if (face.hidden && diagonal > 0 && face.area / diagonal >= narrowestLeftOut) hidden.insert(polygons[k]);
  }
  return hidden;
}

std::vector<Quad> Underside::closingFaces() const {
  const double cube = space.size();
  const double y = restingPlane - 0.5 * cube;
  const long perCell = std::max(1L, std::lround(2 * kHalfCell / cube));
  // A cell closes where the part shuts off all of it just above the plane: no column of cubes
  // there, nor a neighbour, is outside. The cells of round or cut outlines stay open, so that no
  // face sticks out of the part.
  auto shut = [&](const Vec3& c) {
    for (long i = 0; i < perCell; ++i) {
      for (long k = 0; k < perCell; ++k) {
        const double x = c.x - kHalfCell + (static_cast<double>(i) + 0.5) * cube;
        const double z = c.z - kHalfCell + (static_cast<double>(k) + 0.5) * cube;
        for (const auto& [dx, dz] : {std::pair{0.0, 0.0}, {cube, 0.0}, {-cube, 0.0}, {0.0, cube}, {0.0, -cube}}) {
          if (space.outside({x + dx, y, z + dz})) return false;
        }
      }
    }
    return true;
  };
  std::vector<Vec3> closed;
  for (const Vec3& c : cells) {
    if (shut(c)) closed.push_back(c);
  }
  // Runs of neighbouring cells along x, one face each; the cells come row by row.
  std::vector<Quad> quads;
  for (size_t k = 0; k < closed.size();) {
    size_t end = k + 1;
    while (end < closed.size() && near(closed[end].z, closed[k].z) &&
           near(closed[end].x - closed[end - 1].x, 2 * kHalfCell)) {
      ++end;
    }
    const double x0 = closed[k].x - kHalfCell, x1 = closed[end - 1].x + kHalfCell;
    const double z0 = closed[k].z - kHalfCell, z1 = closed[k].z + kHalfCell;
    // Corners in this order turn to face +y, down, as the shell's faces do.
    quads.push_back({Vec3{x0, restingPlane, z0}, Vec3{x0, restingPlane, z1}, Vec3{x1, restingPlane, z1},
                     Vec3{x1, restingPlane, z0}});
    k = end;
  }
  return quads;
}

}  // namespace vorerudiv
