/*
 * Splits a set of triangles into flat connected faces and measures how wide each one is. facesOf
 * joins triangles that share both a plane key and a corner key, using a disjoint-set forest over
 * their indices, and faceOf then sums the area and bounds of each group. Rounding to grids makes
 * planes and corners usable as exact map keys.
 */
#include "fitting/face_width.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <tuple>

#include "fitting/raster_image.h"

namespace vorerudiv {
namespace {

using PointKey = std::array<long long, 3>;

PointKey keyOf(Vec3 p) {
  return {std::llround(p.x / kTolerance), std::llround(p.y / kTolerance), std::llround(p.z / kTolerance)};
}

// The length is twice the triangle's area, which faceOf relies on, and the direction follows the
// order of the corners, so opposite windings give opposite normals.
Vec3 normalOf(const RasterTriangle& t) { return cross(t.points[1] - t.points[0], t.points[2] - t.points[1]); }

/// The plane a triangle lies in, facing its way, on a coarse grid.
std::tuple<int, long long, long long, long long, long long> planeOf(const RasterTriangle& t) {
  const Vec3 n = normalOf(t);
  // Scaled to length 1 so that the size of a triangle does not affect its key; the triangle must
  // have an area.
  const Vec3 u = (1 / std::sqrt(dot(n, n))) * n;
  constexpr double kDirectionStep = 1e-3;
  // The last entry is the plane's signed distance from the origin, which tells parallel planes
  // apart.
  return {t.colour, std::llround(u.x / kDirectionStep), std::llround(u.y / kDirectionStep),
          std::llround(u.z / kDirectionStep), std::llround(dot(u, t.points[0]) / kTolerance)};
}

/// The width and bounds of one face's triangles.
Face faceOf(const std::vector<const RasterTriangle*>& triangles) {
  double area = 0;
  Face face{0, {{kFarAway, kFarAway, kFarAway}, {-kFarAway, -kFarAway, -kFarAway}}};
  for (const RasterTriangle* t : triangles) {
    const Vec3 n = normalOf(*t);
    area += std::sqrt(dot(n, n)) / 2;
    for (const Vec3& p : t->points) {
      face.bounds.min = {std::min(face.bounds.min.x, p.x), std::min(face.bounds.min.y, p.y),
                         std::min(face.bounds.min.z, p.z)};
      face.bounds.max = {std::max(face.bounds.max.x, p.x), std::max(face.bounds.max.y, p.y),
                         std::max(face.bounds.max.z, p.z)};
    }
  }
  const Vec3 d = face.bounds.max - face.bounds.min;
  // A 3 by 4 rectangle has area 12 and diagonal 5, hence width 2.4; for a long thin strip the
  // result comes close to its true width.
  face.width = area / std::sqrt(dot(d, d));
  return face;
}

}  // namespace

std::vector<Face> facesOf(const std::vector<const RasterTriangle*>& triangles) {
  if (triangles.empty()) return {};
  std::vector<size_t> parent(triangles.size());
  std::iota(parent.begin(), parent.end(), 0);
  // Finds the index standing for k's group, shortening the path on the way so that later lookups
  // stay quick.
  auto root = [&](size_t k) {
    while (parent[k] != k) k = parent[k] = parent[parent[k]];
    return k;
  };
  std::map<std::pair<decltype(planeOf(*triangles[0])), PointKey>, size_t> firstAt;
  for (size_t k = 0; k < triangles.size(); ++k) {
    const auto plane = planeOf(*triangles[k]);
    for (const Vec3& p : triangles[k]->points) {
      // The first triangle seen at a corner in a plane is remembered, and later ones there join
      // its group. With the plane in the key, two sides of a box stay separate although they share
      // corners.
      const auto [at, fresh] = firstAt.emplace(std::make_pair(plane, keyOf(p)), k);
      if (!fresh) parent[root(k)] = root(at->second);
    }
  }
  // Keyed by index rather than by pointer, so the order of the faces does not depend on memory
  // addresses.
  std::map<size_t, std::vector<const RasterTriangle*>> groups;
  for (size_t k = 0; k < triangles.size(); ++k) groups[root(k)].push_back(triangles[k]);
  std::vector<Face> faces;
  for (const auto& [id, group] : groups) faces.push_back(faceOf(group));
  return faces;
}

}  // namespace vorerudiv
