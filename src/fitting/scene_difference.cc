#include "fitting/scene_difference.h"

#include <array>
#include <cmath>
#include <functional>
#include <unordered_map>

namespace vorerudiv {
namespace {

using PointKey = std::array<long long, 3>;

bool nearPoint(Vec3 a, Vec3 b) { return near(a.x, b.x) && near(a.y, b.y) && near(a.z, b.z); }

/// One triangle in both scenes: the same colour and winding, the corners within the tolerance
/// (a written variant rounds them), whichever corner comes first.
bool sameTriangle(const RasterTriangle& a, const RasterTriangle& b) {
  if (a.colour != b.colour || a.cullable != b.cullable) return false;
  for (int r = 0; r < 3; ++r) {
    if (nearPoint(a.points[0], b.points[r]) && nearPoint(a.points[1], b.points[(r + 1) % 3]) &&
        nearPoint(a.points[2], b.points[(r + 2) % 3])) {
      return true;
    }
  }
  return false;
}

/// The cell of a grid coarser than the tolerance that holds the triangle's centroid.
PointKey cellOf(const RasterTriangle& t) {
  constexpr double kCell = 0.25;
  const Vec3 c = (1.0 / 3) * (t.points[0] + t.points[1] + t.points[2]);
  return {static_cast<long long>(std::floor(c.x / kCell)), static_cast<long long>(std::floor(c.y / kCell)),
          static_cast<long long>(std::floor(c.z / kCell))};
}

struct PointKeyHash {
  size_t operator()(const PointKey& key) const {
    size_t hash = 0;
    for (const long long value : key) hash = hash * 1'000'003u ^ std::hash<long long>()(value);
    return hash;
  }
};

}  // namespace

SceneDifference compareScenes(const std::vector<RasterTriangle>& a, const std::vector<RasterTriangle>& b) {
  // Only looked up, never walked: the outcome does not depend on the order of the cells.
  std::unordered_map<PointKey, std::vector<size_t>, PointKeyHash> cells;
  for (size_t k = 0; k < b.size(); ++k) cells[cellOf(b[k])].push_back(k);
  std::vector<bool> paired(b.size(), false);
  SceneDifference out;
  for (const RasterTriangle& t : a) {
    const PointKey c = cellOf(t);
    bool found = false;
    for (int k = 0; k < 27 && !found; ++k) {
      const auto at = cells.find({c[0] + k % 3 - 1, c[1] + k / 3 % 3 - 1, c[2] + k / 9 - 1});
      if (at == cells.end()) continue;
      for (const size_t candidate : at->second) {
        if (!paired[candidate] && sameTriangle(t, b[candidate])) {
          paired[candidate] = true;
          found = true;
          break;
        }
      }
    }
    (found ? out.shared : out.distinct).push_back(&t);
  }
  for (size_t k = 0; k < b.size(); ++k) {
    if (!paired[k]) out.distinct.push_back(&b[k]);
  }
  return out;
}

}  // namespace vorerudiv
