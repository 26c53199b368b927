#include "fitting/variant_seal.h"

namespace vorerudiv {
namespace {

/// Half the width of a stud's foot, a little more so that the stud's own outline lies inside.
constexpr double kStudHalf = 6 + 2 * kTolerance;
constexpr double kCellHalf = 10;
/// The least height of a covering part: a plate's.
constexpr double kCoverHeight = 8;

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
  return boxes;
}

}  // namespace vorerudiv
