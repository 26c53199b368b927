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

/// A triangle as a value: its colour and its corners on the tolerance grid, in a fixed order.
using TriangleKey = std::tuple<int, PointKey, PointKey, PointKey>;

TriangleKey keyOf(const RasterTriangle& t) {
  std::array<PointKey, 3> p{keyOf(t.points[0]), keyOf(t.points[1]), keyOf(t.points[2])};
  // Rotated to start at the least corner: the winding stays as it is.
  const auto least = std::min_element(p.begin(), p.end()) - p.begin();
  std::rotate(p.begin(), p.begin() + least, p.end());
  return {t.colour, p[0], p[1], p[2]};
}

Vec3 normalOf(const RasterTriangle& t) { return cross(t.points[1] - t.points[0], t.points[2] - t.points[1]); }

/// The triangles of `from` that `other` lacks, counted with their multiplicity.
std::vector<const RasterTriangle*> lacking(const std::vector<RasterTriangle>& from,
                                           const std::vector<RasterTriangle>& other) {
  std::map<TriangleKey, long> count;
  for (const RasterTriangle& t : other) ++count[keyOf(t)];
  std::vector<const RasterTriangle*> out;
  for (const RasterTriangle& t : from) {
    long& left = count[keyOf(t)];
    if (left > 0) {
      --left;
    } else {
      out.push_back(&t);
    }
  }
  return out;
}

/// The plane a triangle lies in, facing its way, on a coarse grid.
std::tuple<int, long long, long long, long long, long long> planeOf(const RasterTriangle& t) {
  const Vec3 n = normalOf(t);
  const Vec3 u = (1 / std::sqrt(dot(n, n))) * n;
  constexpr double kDirectionStep = 1e-3;
  return {t.colour, std::llround(u.x / kDirectionStep), std::llround(u.y / kDirectionStep),
          std::llround(u.z / kDirectionStep), std::llround(dot(u, t.points[0]) / kTolerance)};
}

double widthOf(const std::vector<const RasterTriangle*>& face) {
  double area = 0;
  Vec3 lo{kFarAway, kFarAway, kFarAway}, hi = -1 * lo;
  for (const RasterTriangle* t : face) {
    const Vec3 n = normalOf(*t);
    area += std::sqrt(dot(n, n)) / 2;
    for (const Vec3& p : t->points) {
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
  }
  const Vec3 d = hi - lo;
  return area / std::sqrt(dot(d, d));
}

/// The narrowest face the triangles make, grouping them by plane and by shared corners.
double narrowestFace(const std::vector<const RasterTriangle*>& triangles) {
  std::vector<size_t> parent(triangles.size());
  std::iota(parent.begin(), parent.end(), 0);
  auto root = [&](size_t k) {
    while (parent[k] != k) k = parent[k] = parent[parent[k]];
    return k;
  };
  std::map<std::pair<decltype(planeOf(*triangles[0])), PointKey>, size_t> firstAt;
  for (size_t k = 0; k < triangles.size(); ++k) {
    const auto plane = planeOf(*triangles[k]);
    for (const Vec3& p : triangles[k]->points) {
      const auto [at, fresh] = firstAt.emplace(std::make_pair(plane, keyOf(p)), k);
      if (!fresh) parent[root(k)] = root(at->second);
    }
  }
  std::map<size_t, std::vector<const RasterTriangle*>> faces;
  for (size_t k = 0; k < triangles.size(); ++k) faces[root(k)].push_back(triangles[k]);
  double narrowest = kFarAway;
  for (const auto& [id, face] : faces) narrowest = std::min(narrowest, widthOf(face));
  return narrowest;
}

}  // namespace

double narrowestDistinctFace(const std::vector<RasterTriangle>& a, const std::vector<RasterTriangle>& b,
                             const std::vector<Box>& hidden) {
  std::vector<const RasterTriangle*> distinct = lacking(a, b);
  for (const RasterTriangle* t : lacking(b, a)) distinct.push_back(t);
  std::erase_if(distinct, [&](const RasterTriangle* t) {
    const Vec3 n = normalOf(*t);
    const bool degenerate = dot(n, n) < kTolerance * kTolerance * kTolerance * kTolerance;
    return degenerate || std::any_of(hidden.begin(), hidden.end(), [&](const Box& box) {
             return box.holds(t->points[0]) && box.holds(t->points[1]) && box.holds(t->points[2]);
           });
  });
  return distinct.empty() ? kFarAway : narrowestFace(distinct);
}

}  // namespace vorerudiv
