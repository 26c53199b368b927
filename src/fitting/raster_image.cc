/*
 * Projects triangles orthographically onto a pixel grid and finds, for each pixel centre drawn,
 * the nearest depth, the colour there and whether rounding could change the result. A Projection,
 * built from one direction and the bounds to take in, fixes the image axes and raster size;
 * triangles pass through it and are then sampled on the integer grid. The scene renderer samples
 * twice, because colours can be chosen only when the nearest depths are settled, while the depth
 * renderer needs a single pass and ignores facing.
 */
#include "fitting/raster_image.h"

#include <algorithm>
#include <cmath>

#include "fitting/raster_sampling.h"

namespace vorerudiv {
namespace {

/// How far a written coordinate may lie from the part's own: the rounding of composed
/// placements to four decimals.
constexpr double kPositionSlack = kTolerance;
/// A surface whose normal makes less than this cosine with the view is seen almost edge-on.
constexpr double kGrazing = 0.1;

// The vector must not be zero: its length would divide by zero and the components become NaN.
Vec3 normalised(Vec3 v) { return (1 / std::sqrt(dot(v, v))) * v; }

/// The triangle on the screen; false when it covers nothing there or lies off the raster.
bool screenTriangle(const RasterTriangle& t, const Projection& projection, ScreenTriangle& out) {
  const std::array<ScreenPoint, 3> p{projection.toScreen(t.points[0]), projection.toScreen(t.points[1]),
                                     projection.toScreen(t.points[2])};
  const double w = projection.width(), h = projection.height();
  // Drops a triangle only when all three corners lie beyond the same side, so one that passes
  // diagonally by a raster corner still goes on and finds no pixels in sampling. The extra pixel
  // keeps triangles just outside, whose outline can still make a border pixel unsure.
  if ((p[0].x < -1 && p[1].x < -1 && p[2].x < -1) || (p[0].x > w + 1 && p[1].x > w + 1 && p[2].x > w + 1) ||
      (p[0].y < -1 && p[1].y < -1 && p[2].y < -1) || (p[0].y > h + 1 && p[1].y > h + 1 && p[2].y > h + 1)) {
    return false;
  }
  return screenTriangle(p, out);
}

// The direction points away from the viewer, so a front normal with a positive share along it
// shows its back: looking along (0, 0, 1), a normal of (0, 0, -1) gives -1 and faces the viewer.
// Exactly edge-on gives 0 and counts as facing away.
bool facesAway(const RasterTriangle& t, Vec3 direction) {
  const Vec3 front = cross(t.points[1] - t.points[0], t.points[2] - t.points[1]);
  return dot(front, direction) >= 0;
}

// Scaling the limit by the normal's length avoids a division; a triangle without area has no
// normal and counts as grazing.
bool grazing(const RasterTriangle& t, Vec3 direction) {
  const Vec3 n = cross(t.points[1] - t.points[0], t.points[2] - t.points[1]);
  const double length = std::sqrt(dot(n, n));
  return length == 0 || std::fabs(dot(n, direction)) < kGrazing * length;
}

}  // namespace

// Built once on the first call and shared by reference afterwards; C++ makes that initialisation
// safe when several threads arrive together.
const std::vector<ViewDirection>& checkViews() {
  // Each named by where the viewer stands; up is -y.
  static const std::vector<ViewDirection> views = [] {
    const std::vector<std::pair<std::string, Vec3>> from{
        {"+x", {1, 0, 0}},
        {"-x", {-1, 0, 0}},
        {"above", {0, -1, 0}},
        {"below", {0, 1, 0}},
        {"+z", {0, 0, 1}},
        {"-z", {0, 0, -1}},
        {"above +x+z", {1, -1, 1}},
        {"above -x+z", {-1, -1, 1}},
        {"above -x-z", {-1, -1, -1}},
        {"above +x-z", {1, -1, -1}},
        {"below +x+z", {1, 1, 1}},
        {"below -x+z", {-1, 1, 1}},
        {"below -x-z", {-1, 1, -1}},
        {"below +x-z", {1, 1, -1}},
        {"low above +x", {2, -0.5, 1}},
        {"low below +z", {-1, 0.5, 2}},
        {"low above -x", {-2, -0.5, -1}},
        {"low below -z", {1, 0.5, -2}},
    };
    std::vector<ViewDirection> out;
    // Turns the viewer's position into the direction of sight: standing at (1, 0, 0) means looking
    // along (-1, 0, 0).
    for (const auto& [name, at] : from) out.push_back({name, normalised(-1 * at)});
    return out;
  }();
  return views;
}

Projection::Projection(Vec3 direction, const Box& bounds, double pixelSize)
    : direction_(normalised(direction)), pixelSize_(pixelSize) {
  // The cross product with -y vanishes for a view straight up or down, so steep views take z as
  // helper instead. The third axis needs no normalising, being the cross product of two
  // perpendicular unit vectors.
  const Vec3 helper = std::fabs(direction_.y) > 0.9 ? Vec3{0, 0, 1} : Vec3{0, -1, 0};
  right_ = normalised(cross(direction_, helper));
  up_ = cross(right_, direction_);
  double minX = kFarAway, maxX = -kFarAway, minY = kFarAway, maxY = -kFarAway;
  // The bits of k pick the corner, so k = 5 takes greatest x, least y and greatest z. Eight
  // corners suffice because a projection onto an axis is linear and has its extremes there.
  for (int k = 0; k < 8; ++k) {
    const Vec3 c{k & 1 ? bounds.max.x : bounds.min.x, k & 2 ? bounds.max.y : bounds.min.y,
                 k & 4 ? bounds.max.z : bounds.min.z};
    minX = std::min(minX, dot(c, right_));
    maxX = std::max(maxX, dot(c, right_));
    minY = std::min(minY, dot(c, up_));
    maxY = std::max(maxY, dot(c, up_));
  }
  // An odd fraction of a pixel off the bounds, so that the round coordinates of library parts
  // seldom fall on a pixel centre.
  constexpr double kOffset = 1.381966;
  originX_ = minX - kOffset * pixelSize;
  originY_ = minY - kOffset * pixelSize;
  // With an extent of 10 units and pixels of 1, the far bound lies at 11.38 pixels, which rounds
  // up to 12 and gives a width of 14.
  width_ = static_cast<int>(std::ceil((maxX - originX_) / pixelSize)) + 2;
  height_ = static_cast<int>(std::ceil((maxY - originY_) / pixelSize)) + 2;
}

ScreenPoint Projection::toScreen(Vec3 p) const {
  // Only x and y are scaled to pixels; depth stays in units, as the comparison with kDepthTie
  // needs.
  return {(dot(p, right_) - originX_) / pixelSize_, (dot(p, up_) - originY_) / pixelSize_, dot(p, direction_)};
}

RasterImage renderScene(const std::vector<RasterTriangle>& triangles, const Projection& projection,
                        const PixelRect& clip) {
  RasterImage image;
  image.width = projection.width();
  image.height = projection.height();
  const size_t size = static_cast<size_t>(image.width) * static_cast<size_t>(image.height);
  image.depth.assign(size, kFarAway);
  image.colour.assign(size, kNothing);
  image.unsure.assign(size, 0);
  const Vec3 direction = projection.direction();
  const double slack = kPositionSlack / projection.pixelSize();

  std::vector<ScreenTriangle> screen;
  // Runs parallel to `screen`, so both must be appended to together; the pointers refer to the
  // caller's vector.
  std::vector<const RasterTriangle*> source;
  for (const RasterTriangle& t : triangles) {
    if (t.cullable && facesAway(t, direction)) continue;
    ScreenTriangle s;
    if (!screenTriangle(t, projection, s)) continue;
    screen.push_back(s);
    source.push_back(&t);
  }
  // First the nearest depth, then the colours of the surfaces at it: the outcome does not
  // depend on the order of the triangles.
  for (const ScreenTriangle& s : screen) {
    sampleTriangle(
        s, image.width, image.height, 0,
        [&](const Sample& at) {
          if (at.covered) image.depth[at.index] = std::min(image.depth[at.index], at.depth);
        },
        clip);
  }
  for (size_t k = 0; k < screen.size(); ++k) {
    const bool edgeOn = grazing(*source[k], direction);
    const int colour = source[k]->colour;
    sampleTriangle(
        screen[k], image.width, image.height, slack,
        [&](const Sample& at) {
          // Hidden surfaces may neither colour a pixel nor make it unsure. A sample that is merely
          // near an edge passes on to the unsure flag even where nothing is drawn, since the depth
          // there is infinite.
          if (at.depth > image.depth[at.index] + kDepthTie) return;
          // kNothing is -1, below the numbers colourNumber gives, so the first such colour
          // replaces it.
          if (at.covered) image.colour[at.index] = std::max(image.colour[at.index], colour);
          if (at.nearEdge || edgeOn) image.unsure[at.index] = 1;
        },
        clip);
  }
  return image;
}

std::vector<double> renderDepth(const std::vector<RasterTriangle>& triangles, const Projection& projection,
                                const PixelRect& clip) {
  std::vector<double> depth(static_cast<size_t>(projection.width()) * static_cast<size_t>(projection.height()),
                            kFarAway);
  // `cullable` is not consulted here, so a surface seen from behind also sets the depth.
  for (const RasterTriangle& t : triangles) {
    ScreenTriangle s;
    if (!screenTriangle(t, projection, s)) continue;
    sampleTriangle(
        s, projection.width(), projection.height(), 0,
        [&](const Sample& at) {
          if (at.covered) depth[at.index] = std::min(depth[at.index], at.depth);
        },
        clip);
  }
  return depth;
}

}  // namespace vorerudiv
