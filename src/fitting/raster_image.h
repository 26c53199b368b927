#pragma once

#include <array>
#include <limits>
#include <string>
#include <vector>

#include "fitting/raster_scene.h"

namespace vorerudiv {

/// A direction the verification looks from: rays run along `direction`, away from the viewer.
struct ViewDirection {
  std::string name;
  Vec3 direction;
};

/// The six directions along the axes, then oblique ones from above and below the horizon all
/// round the part.
const std::vector<ViewDirection>& checkViews();

/// A point of the image plane in pixels, the centre of pixel (i, j) at (i + 0.5, j + 0.5), with
/// its depth in LDraw units along the view direction.
struct ScreenPoint {
  double x = 0, y = 0, depth = 0;
};

/// The orthographic projection of one view onto a raster of square pixels that takes in the
/// whole of `bounds`, with a pixel of margin round it.
class Projection {
 public:
  Projection(Vec3 direction, const Box& bounds, double pixelSize);

  ScreenPoint toScreen(Vec3 p) const;
  Vec3 direction() const { return direction_; }
  /// The image plane's axes: toScreen's x grows along right(), y along up().
  Vec3 right() const { return right_; }
  Vec3 up() const { return up_; }
  /// What the raster takes in of the image plane, in LDraw units along right() and up(): least
  /// and greatest x, then least and greatest y.
  std::array<double, 4> imageRange() const {
    return {originX_, originX_ + width_ * pixelSize_, originY_, originY_ + height_ * pixelSize_};
  }
  double pixelSize() const { return pixelSize_; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  Vec3 direction_, right_, up_;
  double pixelSize_;
  double originX_ = 0, originY_ = 0;
  int width_ = 0, height_ = 0;
};

inline constexpr double kFarAway = std::numeric_limits<double>::infinity();

/// Pixels i0..i1 of rows j0..j1, bounds included: the part of a raster to draw.
struct PixelRect {
  int i0 = 0, i1 = std::numeric_limits<int>::max(), j0 = 0, j1 = std::numeric_limits<int>::max();
};
inline constexpr int kNothing = -1;

/// What one view shows at every pixel centre: the depth of the nearest surface and its colour,
/// and whether the pixel is unsure: a visible edge passes within the position slack of its
/// centre, or the visible surface is seen almost edge-on, so that coordinates rounded in a
/// written file may change what the pixel shows.
struct RasterImage {
  int width = 0, height = 0;
  std::vector<double> depth;  ///< kFarAway where nothing is drawn
  std::vector<int> colour;    ///< kNothing where nothing is drawn
  std::vector<unsigned char> unsure;
};

/// Surfaces closer together than this along a ray are one surface.
inline constexpr double kDepthTie = kTolerance;

/// Renders the triangles, triangles whose front faces away not drawn. A pixel covered by
/// several surfaces shows the nearest; among surfaces within kDepthTie of it, the colour with
/// the highest number, whatever the order of the triangles. A pixel centre on an edge shared by
/// two triangles belongs to exactly one of them (the top-left rule). Only the pixels of `clip`
/// are drawn; the others show nothing.
RasterImage renderScene(const std::vector<RasterTriangle>& triangles, const Projection& projection,
                        const PixelRect& clip = {});

/// The depth of the nearest of the triangles at every pixel centre, both sides drawn.
std::vector<double> renderDepth(const std::vector<RasterTriangle>& triangles, const Projection& projection,
                                const PixelRect& clip = {});

}  // namespace vorerudiv
