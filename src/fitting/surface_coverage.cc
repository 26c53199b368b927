/*
 * Measures by sampling how much of a horizontal region the polygons at one height draw. Polygons
 * level with that height become x-z outlines, and each rectangle of the region gets a raster of
 * its own on which stud feet are marked first and outlines second. A sample is marked once at
 * most, so this order keeps the feet out of the totals even where a polygon lies under them. The
 * counts of the rectangles are then summed, so a place where two rectangles overlap counts twice.
 */
#include "fitting/surface_coverage.h"

#include <algorithm>
#include <cmath>

namespace vorerudiv {
namespace {

// A nominal step: each raster stretches it so that whole cells fill the rectangle. A side of 20
// gives 40 cells, with samples at 0.25, 0.75 and so on from the edge.
constexpr double kSampleStep = 0.5;

/// A polygon's outline seen from above, its corners in one turning direction.
struct Outline {
  std::vector<std::pair<double, double>> corners;
  double turn = 0;  // +1 or -1
  double minX, maxX, minZ, maxZ;
};

// Tests the point against each edge, which is right for convex outlines only. The cross product is
// the edge's length times the point's distance from it, hence the tolerance scaled by length:
// beside an edge of 20, a point 0.004 outside gives -0.08, above the limit of -0.1, and still
// counts as inside.
bool holds(const Outline& outline, double x, double z) {
  const size_t n = outline.corners.size();
  for (size_t k = 0; k < n; ++k) {
    const auto [ax, az] = outline.corners[k];
    const auto [bx, bz] = outline.corners[(k + 1) % n];
    const double length = std::hypot(bx - ax, bz - az);
    if (outline.turn * ((bx - ax) * (z - az) - (bz - az) * (x - ax)) < -kTolerance * length) return false;
  }
  return true;
}

std::vector<Outline> outlinesAt(const std::vector<BodyPolygon>& polygons, double y) {
  std::vector<Outline> outlines;
  for (const BodyPolygon& polygon : polygons) {
    bool level = true;
    // A sloping polygon that only touches the height with a corner or an edge is passed over.
    for (int k = 0; k < polygon.count; ++k) level = level && near(polygon.points[k].y, y);
    if (!level) continue;
    Outline outline;
    double area = 0;
    for (int k = 0; k < polygon.count; ++k) {
      const Vec3 a = polygon.points[k], b = polygon.points[(k + 1) % polygon.count];
      // Sums to twice the signed area, whose sign gives the turning direction that the edge test
      // needs.
      area += a.x * b.z - b.x * a.z;
      outline.corners.emplace_back(a.x, a.z);
    }
    if (std::fabs(area) < kTolerance) continue;
    outline.turn = area > 0 ? 1 : -1;
    outline.minX = outline.maxX = outline.corners[0].first;
    outline.minZ = outline.maxZ = outline.corners[0].second;
    for (const auto& [x, z] : outline.corners) {
      outline.minX = std::min(outline.minX, x);
      outline.maxX = std::max(outline.maxX, x);
      outline.minZ = std::min(outline.minZ, z);
      outline.maxZ = std::max(outline.maxZ, z);
    }
    outlines.push_back(std::move(outline));
  }
  return outlines;
}

/// The cell number `cell` within a row of `count` cells. Clamped while still a double: a
/// rectangle of no width has a step of 0, which makes the cell infinite or not a number.
long clampedCell(double cell, long count) {
  // Written as a negation so that a NaN also lands in cell 0.
  if (!(cell > 0)) return 0;
  return cell < static_cast<double>(count - 1) ? static_cast<long>(cell) : count - 1;
}

/// The raster of one rectangle; each shape marks only the samples under its own bounds.
class Raster {
 public:
  explicit Raster(const Rect& rect) : rect_(rect) {
    // At least one column, so that even a very narrow rectangle is sampled.
    columns_ = std::max(1L, std::lround((rect.maxX - rect.minX) / kSampleStep));
    rows_ = std::max(1L, std::lround((rect.maxZ - rect.minZ) / kSampleStep));
    stepX_ = (rect.maxX - rect.minX) / static_cast<double>(columns_);
    stepZ_ = (rect.maxZ - rect.minZ) / static_cast<double>(rows_);
    state_.assign(static_cast<size_t>(columns_ * rows_), kOpen);
  }

  /// Gives every still open sample within the bounds for which `inside` holds the state `mark`.
  template <typename Inside>
  void mark(double minX, double maxX, double minZ, double maxZ, char mark, Inside inside) {
    const long c0 = clampedCell(std::floor((minX - rect_.minX) / stepX_), columns_);
    const long c1 = clampedCell(std::ceil((maxX - rect_.minX) / stepX_), columns_);
    const long r0 = clampedCell(std::floor((minZ - rect_.minZ) / stepZ_), rows_);
    const long r1 = clampedCell(std::ceil((maxZ - rect_.minZ) / stepZ_), rows_);
    for (long r = r0; r <= r1; ++r) {
      for (long c = c0; c <= c1; ++c) {
        char& state = state_[static_cast<size_t>(r * columns_ + c)];
        const double x = rect_.minX + (static_cast<double>(c) + 0.5) * stepX_;
        const double z = rect_.minZ + (static_cast<double>(r) + 0.5) * stepZ_;
        // The first mark stays; later shapes cannot change it.
        if (state == kOpen && inside(x, z)) state = mark;
      }
    }
  }

  void addTo(Coverage& coverage) const {
    for (const char state : state_) {
      if (state == kExcluded) continue;
      ++coverage.total;
      if (state == kOpen) ++coverage.open;
    }
  }

  static constexpr char kOpen = 0, kCovered = 1, kExcluded = 2;

 private:
  Rect rect_;
  long columns_, rows_;
  double stepX_, stepZ_;
  std::vector<char> state_;
};

}  // namespace

Coverage surfaceCoverage(const std::vector<BodyPolygon>& polygons, double y, const std::vector<Rect>& region,
                         const std::vector<Disc>& discs) {
  const std::vector<Outline> outlines = outlinesAt(polygons, y);
  Coverage coverage;
  for (const Rect& rect : region) {
    Raster raster(rect);
    for (const Disc& d : discs) {
      raster.mark(d.x - d.radius, d.x + d.radius, d.z - d.radius, d.z + d.radius, Raster::kExcluded,
                  [&](double x, double z) {
                    const double r = std::hypot(x - d.x, z - d.z);
                    // With radii 6 and 4, a sample 5 from the centre is excluded, while one at 3
                    // lies in the hole and still needs a polygon to cover it.
                    return r <= d.radius + kTolerance && r >= d.innerRadius - kTolerance;
                  });
    }
    for (const Outline& outline : outlines) {
      raster.mark(outline.minX, outline.maxX, outline.minZ, outline.maxZ, Raster::kCovered,
                  [&](double x, double z) { return holds(outline, x, z); });
    }
    raster.addTo(coverage);
  }
  return coverage;
}

}  // namespace vorerudiv
