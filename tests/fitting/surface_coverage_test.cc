#include "fitting/surface_coverage.h"

#include <gtest/gtest.h>

#include <vector>

namespace vorerudiv {
namespace {

TEST(SurfaceCoverage, ARegionOfNoWidthIsSampledAlongItsLength) {
  // A region of no width has a step of 0 across it, so shapes reach infinitely many steps
  // either way: the raster must still find which of its samples they hold.
  const std::vector<Rect> sliver{{0, 0, 0, 10}};
  const struct {
    const char* name;
    std::vector<Disc> feet;
    long total;
  } rows[] = {
      {"a stud foot over it", {{0, 5, 6, 0}}, 0},
      {"stud feet on either side", {{-20, 5, 6, 0}, {20, 5, 6, 0}}, 20},
      {"a stud foot over half of it", {{0, 10, 5, 0}}, 10},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const Coverage coverage = surfaceCoverage({}, 0, sliver, row.feet);
    EXPECT_EQ(coverage.total, row.total);
    EXPECT_EQ(coverage.open, row.total);
  }
}

}  // namespace
}  // namespace vorerudiv
