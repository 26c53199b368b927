#pragma once

#include <vector>

#include "fitting/part_analysis.h"
#include "fitting/raster_scene.h"

namespace vorerudiv {

/// The sides of a part that a variant may leave out, because other parts cover them there.
enum class SealedSide { top, bottom, both };

/// The space that covering parts are sure to fill, as closed boxes, from the part's fitting
/// points:
/// - top: over each Stud point the stud itself, the 12 x 12 square of its foot and 8 units up:
///   the part placed on the stud encloses it, and nothing wider is certain (a round part on it
///   leaves the corners of its cell open);
/// - bottom: under each Bottom point its 20 x 20 cell, 8 units down: the stud or flat top
///   cell of the part below.
/// Boxes that continue one another with the same cross-section are joined, so that the cells
/// of a rectangle are one box.
std::vector<Box> sealBoxes(const std::vector<FittingLine>& points, SealedSide side);

}  // namespace vorerudiv
