#pragma once

#include <string>
#include <string_view>

#include "boxing/fitting_point.h"
#include "boxing/placement.h"
#include "model/coordinate_text.h"

namespace vorerudiv {

/// A point of a placed part in model space, each coordinate as the decimal its text shows.
struct PointKey {
  std::string_view label;  // "T ", "B " or an unknown kind's own text
  Coordinate x, y, z;
};

/// The model-space position of a fitting point: X = (lx*a + x) + lz*c, Y = y + ly,
/// Z = (lx*g + z) + lz*i, each formed in extended precision and rounded to a double once.
/// Raises "Floating point overflow" for a coordinate beyond the double range and "Invalid
/// floating point operation" for one too large for coordinate text.
PointKey pointKey(std::string_view label, const PlacementParameters& placement, const FittingPoint& point);

/// The key as text: the label, then X, Y and Z as coordinate text with single spaces between.
std::string pointKeyText(const PointKey& key);

}  // namespace vorerudiv
