#pragma once

#include <vector>

#include "fitting/raster_scene.h"

namespace vorerudiv {

/// Two scenes' triangles sorted into those both draw and those only one draws. A triangle of
/// one scene is one of the other when it has the same colour and winding and its corners lie
/// within the tolerance of the other's (a written variant rounds them), whichever corner
/// comes first; each pairs with at most one.
struct SceneDifference {
  std::vector<const RasterTriangle*> shared;    ///< of the first scene
  std::vector<const RasterTriangle*> distinct;  ///< of the first scene, then of the second
};

SceneDifference compareScenes(const std::vector<RasterTriangle>& a, const std::vector<RasterTriangle>& b);

}  // namespace vorerudiv
