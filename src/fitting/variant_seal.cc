#include "fitting/variant_seal.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace vorerudiv {
namespace {

/// Half the width of a stud's foot, a little more so that the stud's own outline lies inside.
constexpr double kStudHalf = 6 + 2 * kTolerance;
constexpr double kCellHalf = 10;
/// The least height of a covering part: a plate's.
constexpr double kCoverHeight = 8;

bool same(double a, double b) { return std::fabs(a - b) <= kTolerance; }

double lower(const Box& box, int axis) { return axis == 0 ? box.min.x : axis == 1 ? box.min.y : box.min.z; }
double upper(const Box& box, int axis) { return axis == 0 ? box.max.x : axis == 1 ? box.max.y : box.max.z; }

void setUpper(Box& box, int axis, double value) { (axis == 0 ? box.max.x : axis == 1 ? box.max.y : box.max.z) = value; }

/// True when `b` continues `a` along `axis` with the same extent across it.
bool continues(const Box& a, const Box& b, int axis) {
  for (int other = 0; other < 3; ++other) {
    if (other == axis) continue;
    if (!same(lower(a, other), lower(b, other)) || !same(upper(a, other), upper(b, other))) return false;
  }
  return same(upper(a, axis), lower(b, axis));
}

/// The boxes with neighbours of the same cross-section joined, first along x, then along z:
/// the cells of a rectangle become one box, so that their faces have no seams.
std::vector<Box> mergedBoxes(std::vector<Box> boxes) {
  for (const int axis : {0, 2}) {
    std::sort(boxes.begin(), boxes.end(), [axis](const Box& a, const Box& b) {
      const int across = 2 - axis;
      return std::make_tuple(lower(a, 1), lower(a, across), upper(a, across), lower(a, axis)) <
             std::make_tuple(lower(b, 1), lower(b, across), upper(b, across), lower(b, axis));
    });
    std::vector<Box> joined;
    for (const Box& box : boxes) {
      if (!joined.empty() && continues(joined.back(), box, axis)) {
        setUpper(joined.back(), axis, upper(box, axis));
      } else {
        joined.push_back(box);
      }
    }
    boxes = std::move(joined);
  }
  return boxes;
}

}  // namespace

std::vector<Box> sealBoxes(const std::vector<FittingLine>& points, SealedSide side) {
  const bool top = side != SealedSide::bottom, bottom = side != SealedSide::top;
  std::vector<Box> boxes;
  for (const FittingLine& point : points) {
    const Vec3 p = point.at;
    if (top && point.kind == "Stud") {
      boxes.push_back(
          {{p.x - kStudHalf, p.y - kCoverHeight, p.z - kStudHalf}, {p.x + kStudHalf, p.y, p.z + kStudHalf}});
    } else if (bottom && point.kind == "Bottom") {
      boxes.push_back(
          {{p.x - kCellHalf, p.y, p.z - kCellHalf}, {p.x + kCellHalf, p.y + kCoverHeight, p.z + kCellHalf}});
    }
  }
  return mergedBoxes(std::move(boxes));
}

}  // namespace vorerudiv
