#pragma once

#include <vector>

#include "fitting/body_profile.h"

namespace vorerudiv {

/// The foot of a stud on the x-z plane: the ring between the two radii, as an open stud's hole
/// leaves the surface under it to be seen.
struct Disc {
  double x = 0, z = 0, radius = 0, innerRadius = 0;
};

/// How much of a horizontal region the body draws: of the region's sample points (a raster of
/// half a unit, the points at the centres of its cells) those off every stud foot, counted as
/// `total`, and those of them that no polygon lying at height y covers, counted as `open`.
struct Coverage {
  long total = 0;
  long open = 0;
};

Coverage surfaceCoverage(const std::vector<BodyPolygon>& polygons, double y, const std::vector<Rect>& region,
                         const std::vector<Disc>& discs);

}  // namespace vorerudiv
