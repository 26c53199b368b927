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

// Coordinates beyond what 32 bits of ten-thousandths hold are kept apart from the others; both
// kinds must answer alike, also after the table has grown and been made larger ahead.
TEST(PointSet, FarPointsAndAGrownTableAnswerAsNearOnes) {
  struct Row {
    const char* name;
    double x;
  };
  const Row rows[] = {
      {"near", 20},
      {"last that fits 32 bits", 214748.3647},
      {"first beyond", 214748.3648},
      {"far", 9e10},
      {"far negative", -9e10},
  };
  PointSet points;
  points.reserve(50);
  for (int i = 0; i < 5000; ++i) points.add(0, keyAt("T ", {static_cast<double>(i), -24, 10}));
  std::uint32_t section = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ++section;  // a file of its own for each row, so that the rows never meet
    points.add(section, keyAt("B ", {row.x, 0, 0}));
    EXPECT_TRUE(points.contains(section, keyAt("B ", {row.x, 0, 0})));
    EXPECT_FALSE(points.contains(section, keyAt("T ", {row.x, 0, 0})));
    EXPECT_FALSE(points.contains(section, keyAt("B ", {-row.x, 0, 0})));
    EXPECT_FALSE(points.contains(section + 1, keyAt("B ", {row.x, 0, 0})));
    const PointSet::Position position = points.position(points.locate(section, keyAt("B ", {row.x, 0, 0})));
    EXPECT_TRUE(points.hasSide(position, PointSet::kBottomSide));
    EXPECT_FALSE(points.hasSide(position, PointSet::kTopSide));
  }
  for (int i = 0; i < 5000; i += 499) EXPECT_TRUE(points.contains(0, keyAt("T ", {static_cast<double>(i), -24, 10})));
  EXPECT_FALSE(points.contains(0, keyAt("T ", {5000, -24, 10})));
  EXPECT_EQ(points.positionCount(), 5000u + std::size(rows));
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
