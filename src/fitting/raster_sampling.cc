#include "fitting/raster_sampling.h"

namespace vorerudiv {
namespace {

/// Top-left rule for a triangle whose vertices run counter-clockwise on the grid: a pixel
/// centre lying on the edge from a to b belongs to it when the edge runs up, or runs left.
bool ownsEdge(const GridPoint& a, const GridPoint& b) {
  const std::int64_t dy = b.y - a.y;
  return dy > 0 || (dy == 0 && b.x < a.x);
}

std::int64_t onGrid(double pixels) { return static_cast<std::int64_t>(std::floor(pixels * kSubpixels + 0.5)); }

GridPoint snapped(const ScreenPoint& p) { return {onGrid(p.x), onGrid(p.y)}; }

}  // namespace

bool screenTriangle(const std::array<ScreenPoint, 3>& p, ScreenTriangle& out) {
  for (int k = 0; k < 3; ++k) out.v[k] = snapped(p[k]);
  // The plane's normal in (x, y, depth); a triangle seen almost exactly edge-on has no usable
  // depth slope, and covers next to nothing.
  const Vec3 u{p[1].x - p[0].x, p[1].y - p[0].y, p[1].depth - p[0].depth};
  const Vec3 w{p[2].x - p[0].x, p[2].y - p[0].y, p[2].depth - p[0].depth};
  const Vec3 n = cross(u, w);
  if (std::fabs(n.z) < 1e-9) return false;
  out.dx = -n.x / n.z;
  out.dy = -n.y / n.z;
  out.d0 = p[0].depth - out.dx * p[0].x - out.dy * p[0].y;
  const std::int64_t area = edgeValue(out.v[0], out.v[1], out.v[2].x, out.v[2].y);
  if (area == 0) return false;
  if (area < 0) std::swap(out.v[1], out.v[2]);
  for (int k = 0; k < 3; ++k) {
    const GridPoint& a = out.v[k];
    const GridPoint& b = out.v[(k + 1) % 3];
    const double dx = static_cast<double>(b.x - a.x), dy = static_cast<double>(b.y - a.y);
    out.length[k] = std::sqrt(dx * dx + dy * dy);
    out.owned[k] = ownsEdge(a, b);
  }
  return true;
}

}  // namespace vorerudiv
