#pragma once

#include <vector>

#include "fitting/raster_scene.h"

namespace vorerudiv {

/// The width of the narrowest face that one of the scenes draws and the other does not, a face
/// being the triangles of one colour that lie in one plane facing one way and meet at their
/// corners; its width is its area over the diagonal of its bounding box. Triangles that lie in
/// one of the boxes `hidden` do not count. kFarAway when the scenes draw the same faces.
double narrowestDistinctFace(const std::vector<RasterTriangle>& a, const std::vector<RasterTriangle>& b,
                             const std::vector<Box>& hidden);

}  // namespace vorerudiv
