#include "boxing/point_set.h"

#include <gtest/gtest.h>

#include <string>

#include "boxing/placement.h"
#include "boxing/point_key.h"

namespace vorerudiv {
namespace {

struct Point {
  double x, y, z;
};

PointKey keyAt(const char* label, Point p) {
  const PlacementParameters origin{0, 0, 0, 1, 0, 0, 1};
  return pointKey(label, origin, FittingPoint{label, FittingKind::Other, p.x, p.y, p.z});
}

// A part and its mirror image share every coordinate but a sign: only the sign keeps their keys
// apart, and it has to for each axis and each side.
TEST(PointSet, APointAndItsMirrorImagesAreDifferentKeys) {
  struct Row {
    const char* name;
    Point added, sought;
    bool found;
  };
  const Row rows[] = {
      {"the same point", {20, -4, 10}, {20, -4, 10}, true},
      {"x mirrored", {20, -4, 10}, {-20, -4, 10}, false},
      {"x mirrored back", {-20, -4, 10}, {20, -4, 10}, false},
      {"z mirrored", {20, -4, 10}, {20, -4, -10}, false},
      {"z mirrored back", {20, -4, -10}, {20, -4, 10}, false},
      {"y mirrored", {20, -4, 10}, {20, 4, 10}, false},
      {"x and z mirrored", {20, -4, 10}, {-20, -4, -10}, false},
      {"x and z swap their signs", {-20, -4, 10}, {20, -4, -10}, false},
      {"y and z swap their signs", {20, -4, 10}, {20, 4, -10}, false},
      {"a negative zero is zero", {0, 0, 0}, {-0.00004, -0.00004, -0.00004}, true},
  };
  for (const char* label : {"T ", "B "}) {
    for (const Row& row : rows) {
      SCOPED_TRACE(std::string(label) + row.name);
      const PointKey added = keyAt(label, row.added), sought = keyAt(label, row.sought);
      ASSERT_EQ(pointKeyText(added) == pointKeyText(sought), row.found);
      PointSet points;
      points.add(0, added);
      EXPECT_EQ(points.contains(0, sought), row.found);
    }
  }
}

// X = (lx*a + x) + lz*c and Z = (lx*g + z) + lz*i, in that grouping: where a part coordinate and
// the placement's position cancel, adding them first keeps the small term that any other
// grouping loses to rounding.
TEST(PointKey, TheGroupingOfTheAdditionsDecidesTheKey) {
  struct Row {
    const char* name;
    PlacementParameters placement;
    FittingPoint point;
    const char* key;
  };
  const Row rows[] = {
      {"x cancels the position", {-1e20, 0, 0, 1, 1, 0, 1}, {"Stud", FittingKind::Stud, 1e20, 0, 1}, "T 1 0 1"},
      {"z cancels the position", {0, 0, -1e20, 0, 0, 1, 1}, {"Stud", FittingKind::Stud, 1e20, 0, 1}, "T 0 0 1"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(pointKeyText(pointKey("T ", row.placement, row.point)), row.key);
  }
}

}  // namespace
}  // namespace vorerudiv
