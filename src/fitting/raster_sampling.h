#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "fitting/raster_image.h"

namespace vorerudiv {

/// Screen positions are snapped to this fraction of a pixel, so that edge functions are
/// computed exactly, in integers: the two triangles of a shared edge see opposite values.
inline constexpr double kSubpixels = 256;

/// A vertex on the snapped grid.
struct GridPoint {
  std::int64_t x = 0, y = 0;
};

/// One triangle on the screen, counter-clockwise on the snapped grid, ready for sampling.
struct ScreenTriangle {
  std::array<GridPoint, 3> v;
  std::array<double, 3> length{};  ///< of the edge from v[k] to v[k + 1], in grid steps
  std::array<bool, 3> owned{};     ///< pixel centres on the edge from v[k] belong to the triangle
  /// The depth at (x, y) in pixels is dx * x + dy * y + d0: taken from the unsnapped vertices,
  /// so that triangles of one plane agree on it whatever their outlines.
  double dx = 0, dy = 0, d0 = 0;
};

/// Sets `out` to the triangle with these corners; false when it covers no area on the grid or
/// is seen so exactly edge-on that it has no depth slope.
bool screenTriangle(const std::array<ScreenPoint, 3>& corners, ScreenTriangle& out);

/// Twice the signed area of (a, b, (x, y)): positive when the point lies left of the edge from
/// a to b.
inline std::int64_t edgeValue(const GridPoint& a, const GridPoint& b, std::int64_t x, std::int64_t y) {
  return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
}

/// A sample of a triangle at a pixel centre.
struct Sample {
  std::size_t index;  ///< j * width + i
  double depth;
  bool covered;   ///< the centre lies inside, or on an edge the triangle owns (the top-left rule)
  bool nearEdge;  ///< the centre lies within the slack of the triangle's outline
};

/// Calls visit(Sample) for every pixel centre of a width x height raster, and of `clip` within
/// it, inside the triangle or within `slack` pixels of its outline.
template <class Visit>
void sampleTriangle(const ScreenTriangle& t, int width, int height, double slack, Visit visit,
                    const PixelRect& clip = {}) {
  const double margin = slack * kSubpixels;
  const auto [minX, maxX] = std::minmax({t.v[0].x, t.v[1].x, t.v[2].x});
  const auto [minY, maxY] = std::minmax({t.v[0].y, t.v[1].y, t.v[2].y});
  // Pixel i has its centre at grid position i * step + half.
  const std::int64_t half = static_cast<std::int64_t>(kSubpixels / 2), step = 2 * half;
  auto firstAtOrAbove = [&](double g) { return static_cast<int>(std::ceil((g - half) / step)); };
  auto lastAtOrBelow = [&](double g) { return static_cast<int>(std::floor((g - half) / step)); };
  const int i0 = std::max({0, clip.i0, firstAtOrAbove(static_cast<double>(minX) - margin)});
  const int i1 = std::min({width - 1, clip.i1, lastAtOrBelow(static_cast<double>(maxX) + margin)});
  const int j0 = std::max({0, clip.j0, firstAtOrAbove(static_cast<double>(minY) - margin)});
  const int j1 = std::min({height - 1, clip.j1, lastAtOrBelow(static_cast<double>(maxY) + margin)});
  if (i0 > i1 || j0 > j1) return;
  std::array<double, 3> limit{};
  std::array<std::int64_t, 3> stepX{};
  for (int k = 0; k < 3; ++k) {
    limit[k] = margin * t.length[k];
    stepX[k] = -(t.v[(k + 1) % 3].y - t.v[k].y) * step;
  }
  for (int j = j0; j <= j1; ++j) {
    const std::int64_t y = j * step + half;
    // The run of the row within reach of all three edges, found in floating point and widened
    // by a pixel; the exact integer test below has the last word.
    double from = i0, to = i1;
    for (int k = 0; k < 3; ++k) {
      const double e0 = static_cast<double>(edgeValue(t.v[k], t.v[(k + 1) % 3], i0 * step + half, y)) + limit[k];
      const double slope = static_cast<double>(stepX[k]);
      if (slope > 0) from = std::max(from, i0 + std::ceil(-e0 / slope) - 1);
      if (slope < 0) to = std::min(to, i0 + std::floor(e0 / -slope) + 1);
      if (slope == 0 && e0 < 0) to = from - 1;
    }
    if (from > to) continue;
    const int first = static_cast<int>(from), last = static_cast<int>(to);
    std::array<std::int64_t, 3> e{};
    for (int k = 0; k < 3; ++k) e[k] = edgeValue(t.v[k], t.v[(k + 1) % 3], first * step + half, y);
    for (int i = first; i <= last; ++i, e[0] += stepX[0], e[1] += stepX[1], e[2] += stepX[2]) {
      bool inside = true, covered = true, nearEdge = false;
      for (int k = 0; k < 3; ++k) {
        const double value = static_cast<double>(e[k]);
        inside = inside && value >= -limit[k];
        covered = covered && (e[k] > 0 || (e[k] == 0 && t.owned[k]));
        nearEdge = nearEdge || value <= limit[k];
      }
      if (!inside) continue;
      const double depth = t.dx * (i + 0.5) + t.dy * (j + 0.5) + t.d0;
      visit(Sample{static_cast<std::size_t>(j) * static_cast<std::size_t>(width) + static_cast<std::size_t>(i), depth,
                   covered, nearEdge});
    }
  }
}

}  // namespace vorerudiv
