/*
 * Reduces a part's body polygons to a stack of axis-aligned boxes, or refuses the part with
 * NotAnalysable. bodySlabs collects the distinct vertex heights, has sectionAt cut the polygons
 * twice between each neighbouring pair, and compares the two rectangles. sectionAt takes the
 * bounds of the cut and accepts them only if cut segments cover all four sides. The rectangle
 * helpers and insideSlabs work on such results, with the same tolerance for borders.
 */
#include "fitting/body_profile.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "fitting/not_analysable.h"
#include "fitting/reason_text.h"

namespace vorerudiv {
namespace {

/// A piece of the cut through the body at one height: from (x0, z0) to (x1, z1).
struct Segment {
  double x0, z0, x1, z1;
};

// Sorts the heights ascending, so from the top down, and drops each one within the tolerance of
// the last level kept. Comparing with the kept level rather than the previous height stops a chain
// of close heights from merging without limit.
std::vector<double> vertexHeights(const std::vector<BodyPolygon>& polygons) {
  std::vector<double> heights;
  for (const BodyPolygon& polygon : polygons) {
    for (int k = 0; k < polygon.count; ++k) heights.push_back(polygon.points[k].y);
  }
  std::sort(heights.begin(), heights.end());
  std::vector<double> levels;
  for (const double y : heights) {
    if (levels.empty() || y - levels.back() > kTolerance) levels.push_back(y);
  }
  return levels;
}

/// The cut of the polygons at height y, which is no vertex height.
std::vector<Segment> cutAt(const std::vector<BodyPolygon>& polygons, double y) {
  std::vector<Segment> segments;
  for (const BodyPolygon& polygon : polygons) {
    std::vector<std::pair<double, double>> crossings;
    for (int k = 0; k < polygon.count; ++k) {
      const Vec3 a = polygon.points[k];
      const Vec3 b = polygon.points[(k + 1) % polygon.count];
      // An end exactly at y counts as not below it, so a closed outline crosses an even number of
      // times. Level edges are skipped too, which keeps the division below away from zero. An edge
      // from y 0 to y 8 cut at y 2 gives t = 0.25.
      if ((a.y < y) == (b.y < y)) continue;
      const double t = (y - a.y) / (b.y - a.y);
      crossings.emplace_back(a.x + t * (b.x - a.x), a.z + t * (b.z - a.z));
    }
    for (size_t k = 0; k + 1 < crossings.size(); k += 2) {
      segments.push_back({crossings[k].first, crossings[k].second, crossings[k + 1].first, crossings[k + 1].second});
    }
  }
  return segments;
}

Rect boundsOf(const std::vector<Segment>& segments) {
  // Starts inside out so that the first segment sets all four bounds; without segments it would
  // stay so, which is why sectionAt refuses an empty cut first.
  Rect rect{std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest(),
            std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest()};
  for (const Segment& s : segments) {
    rect.minX = std::min({rect.minX, s.x0, s.x1});
    rect.maxX = std::max({rect.maxX, s.x0, s.x1});
    rect.minZ = std::min({rect.minZ, s.z0, s.z1});
    rect.maxZ = std::max({rect.maxZ, s.z0, s.z1});
  }
  return rect;
}

/// True when the segments lying on the line `fixed` = value (x when alongZ, else z) cover the
/// span from `from` to `to` without a gap.
bool sideCovered(const std::vector<Segment>& segments, bool alongZ, double value, double from, double to) {
  std::vector<std::pair<double, double>> spans;
  for (const Segment& s : segments) {
    const double f0 = alongZ ? s.x0 : s.z0, f1 = alongZ ? s.x1 : s.z1;
    // Both ends must lie on the line: a segment that merely touches it with one end, such as the
    // adjoining side, covers nothing of it.
    if (!near(f0, value) || !near(f1, value)) continue;
    const double v0 = alongZ ? s.z0 : s.x0, v1 = alongZ ? s.z1 : s.x1;
    spans.emplace_back(std::min(v0, v1), std::max(v0, v1));
  }
  // Sorted by start, the spans need one sweep. For 0 to 10, the spans 0-4, 3-7 and 7-10 move
  // `reached` to 4, 7 and 10, so the side is covered; without 3-7 the span starting at 7 would lie
  // beyond 4 and reveal the gap.
  std::sort(spans.begin(), spans.end());
  double reached = from;
  for (const auto& [start, end] : spans) {
    if (start > reached + kTolerance) return false;
    reached = std::max(reached, end);
  }
  return reached >= to - kTolerance;
}

std::string heightSpan(double top, double bottom) { return "y " + reasonNumber(top) + " to " + reasonNumber(bottom); }

/// The cross-section at height y with its four sides checked.
Rect sectionAt(const std::vector<BodyPolygon>& polygons, double y, double top, double bottom) {
  const std::vector<Segment> segments = cutAt(polygons, y);
  if (segments.empty()) throw NotAnalysable("gap in the body", heightSpan(top, bottom));
  const Rect r = boundsOf(segments);
  const struct {
    bool alongZ;
    double value, from, to;
    const char* name;
  } sides[] = {{true, r.minX, r.minZ, r.maxZ, "-x"},
               {true, r.maxX, r.minZ, r.maxZ, "+x"},
               {false, r.minZ, r.minX, r.maxX, "-z"},
               {false, r.maxZ, r.minX, r.maxX, "+z"}};
  // Only the border is tested: segments inside the rectangle neither help nor refuse the section.
  for (const auto& side : sides) {
    if (!sideCovered(segments, side.alongZ, side.value, side.from, side.to)) {
      throw NotAnalysable("side not flat", std::string(side.name) + " side at " + heightSpan(top, bottom));
    }
  }
  return r;
}

}  // namespace

bool Rect::holds(double x, double z) const {
  return x >= minX - kTolerance && x <= maxX + kTolerance && z >= minZ - kTolerance && z <= maxZ + kTolerance;
}

// Two opposite corners are enough, as both rectangles are aligned to the axes.
bool Rect::contains(const Rect& inner) const { return holds(inner.minX, inner.minZ) && holds(inner.maxX, inner.maxZ); }

// The shared span must exceed the tolerance on both axes; it is zero for rectangles that touch and
// negative for ones apart.
bool Rect::overlaps(const Rect& other) const {
  return std::min(maxX, other.maxX) - std::max(minX, other.minX) > kTolerance &&
         std::min(maxZ, other.maxZ) - std::max(minZ, other.minZ) > kTolerance;
}

bool Rect::sameAs(const Rect& other) const {
  return near(minX, other.minX) && near(maxX, other.maxX) && near(minZ, other.minZ) && near(maxZ, other.maxZ);
}

// Taking x 2 to 6, z 3 to 5 out of a square from 0 to 10 leaves two full-width bands, z 0 to 3 and
// z 5 to 10, and between them x 0 to 2 and x 6 to 10. Strips no wider than the tolerance are
// dropped, so the result is empty when `b` covers `a`.
std::vector<Rect> rectMinus(const Rect& a, const Rect& b) {
  if (!a.overlaps(b)) return {a};
  std::vector<Rect> out;
  // Bands in front of and behind `b` take a's whole width; the middle band loses b's span of x.
  const double midMinZ = std::max(a.minZ, b.minZ), midMaxZ = std::min(a.maxZ, b.maxZ);
  if (midMinZ - a.minZ > kTolerance) out.push_back({a.minX, a.maxX, a.minZ, midMinZ});
  if (a.maxZ - midMaxZ > kTolerance) out.push_back({a.minX, a.maxX, midMaxZ, a.maxZ});
  if (b.minX - a.minX > kTolerance) out.push_back({a.minX, b.minX, midMinZ, midMaxZ});
  if (a.maxX - b.maxX > kTolerance) out.push_back({b.maxX, a.maxX, midMinZ, midMaxZ});
  return out;
}

std::vector<Slab> bodySlabs(const std::vector<BodyPolygon>& polygons) {
  const std::vector<double> levels = vertexHeights(polygons);
  std::vector<Slab> slabs;
  for (size_t k = 0; k + 1 < levels.size(); ++k) {
    const double top = levels[k], bottom = levels[k + 1];
    // Levels 0 and 8 are cut at y 2 and y 6. A side leaning from x 0 to x 4 between them would lie
    // at x 1 and then x 3, so the rectangles differ and the part is refused.
    const Rect upper = sectionAt(polygons, top + 0.25 * (bottom - top), top, bottom);
    const Rect lower = sectionAt(polygons, top + 0.75 * (bottom - top), top, bottom);
    if (!upper.sameAs(lower)) throw NotAnalysable("sloped side", heightSpan(top, bottom));
    // Moving the bottom is enough to merge, because the slabs have no gaps between them: each pair
    // of levels either yields a rectangle or raises.
    if (!slabs.empty() && slabs.back().rect.sameAs(upper)) {
      slabs.back().bottom = bottom;
    } else {
      slabs.push_back({top, bottom, upper});
    }
  }
  // Reached with fewer than two levels, that is with no polygons or with all vertices at one
  // height.
  if (slabs.empty()) throw NotAnalysable("no body", "no polygon outside the studs has any height");
  return slabs;
}

bool insideSlabs(const std::vector<Slab>& slabs, Vec3 point) {
  return std::any_of(slabs.begin(), slabs.end(), [&](const Slab& slab) {
    return point.y >= slab.top - kTolerance && point.y <= slab.bottom + kTolerance && slab.rect.holds(point.x, point.z);
  });
}

}  // namespace vorerudiv
