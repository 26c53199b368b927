#pragma once

#include <vector>

#include "fitting/raster_scene.h"

namespace vorerudiv {

/// A face: triangles of one colour that lie in one plane facing one way and meet at their
/// corners. Its width is its area over the diagonal of its bounding box.
struct Face {
  double width = 0;
  Box bounds;
};

/// The faces the triangles make, in an order fixed by the triangles' order.
std::vector<Face> facesOf(const std::vector<const RasterTriangle*>& triangles);

}  // namespace vorerudiv
