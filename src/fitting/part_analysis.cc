#include "fitting/part_analysis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "fitting/not_analysable.h"
#include "fitting/reason_text.h"
#include "fitting/surface_coverage.h"

namespace vorerudiv {
namespace {

constexpr double kPitch = 20;
constexpr double kHalfCell = kPitch / 2;
constexpr double kStudRadius = 6;
/// The largest footprint side, 128 studs: larger than any real part, and it bounds the rasters
/// and cubes that sample the part.
constexpr double kMaxSide = 128 * kPitch;
/// The narrowest hidden polygon of the underside left out, in parts of the part's diagonal: a
/// two hundredth, so that the variant's difference shows at 400 pixels across the part.
constexpr double kNarrowestLeftOut = 1.0 / 200;
/// How far from the part's origin it may reach on any axis: every point of its files must have
/// coordinate text, and no real part comes near.
constexpr double kMaxReach = kMaxSide;
/// A flat face may miss this share of its samples: where curved primitives meet straight faces
/// their outlines leave slivers. A real hole, even a Technic one, opens far more.
constexpr double kOpenShare = 0.002;

/// The part's polygons: the body (all but the studs) and, for what hides what, everything.
struct Drawn {
  std::vector<BodyPolygon> body;
  std::vector<BodyPolygon> all;
  /// Each stud with the range of `all` its own polygons take.
  struct Stud {
    const PlacedNode* node;
    size_t first, last;
  };
  std::vector<Stud> studs;
};

void addPolygons(const PlacedNode& node, std::vector<BodyPolygon>& out) {
  for (const PlacedShape& shape : node.shapes) {
    if (shape.type == 3 || shape.type == 4) out.push_back({shape.points, shape.vertexCount()});
  }
  for (const PlacedNode& child : node.children) addPolygons(child, out);
}

void collect(const PlacedNode& node, Drawn& drawn) {
  if (node.stud) {
    const size_t first = drawn.all.size();
    addPolygons(node, drawn.all);
    drawn.studs.push_back({&node, first, drawn.all.size()});
    return;
  }
  for (const PlacedShape& shape : node.shapes) {
    if (shape.type != 3 && shape.type != 4) continue;
    drawn.body.push_back({shape.points, shape.vertexCount()});
    drawn.all.push_back(drawn.body.back());
  }
  for (const PlacedNode& child : node.children) collect(child, drawn);
}

/// Turned about y and stretched in y at most, so that its foot lies flat and its top points up.
bool upright(const PlacedNode& stud) {
  const auto& m = stud.toPart.v;
  const bool axisUp = near(m[4], 0) && near(m[6], 0) && near(m[8], 0) && near(m[10], 0) && m[7] > kTolerance;
  const bool turnedOnly =
      near(std::hypot(m[3], m[9]), 1) && near(std::hypot(m[5], m[11]), 1) && near(m[3] * m[5] + m[9] * m[11], 0);
  return axisUp && turnedOnly;
}

Rect squareAround(double x, double z, double half) { return {x - half, x + half, z - half, z + half}; }

struct Bounds {
  Vec3 low, high;
};

Bounds boundsOf(const std::vector<BodyPolygon>& polygons) {
  const double inf = std::numeric_limits<double>::infinity();
  Bounds b{{inf, inf, inf}, {-inf, -inf, -inf}};
  for (const BodyPolygon& polygon : polygons) {
    for (int k = 0; k < polygon.count; ++k) {
      const Vec3 p = polygon.points[k];
      b.low = {std::min(b.low.x, p.x), std::min(b.low.y, p.y), std::min(b.low.z, p.z)};
      b.high = {std::max(b.high.x, p.x), std::max(b.high.y, p.y), std::max(b.high.z, p.z)};
    }
  }
  return b;
}

/// The highest point (least y) of the polygons' parts strictly inside the square, seen from above.
double highestIn(const std::vector<BodyPolygon>& polygons, const Rect& square, size_t skipFirst = 0,
                 size_t skipLast = 0) {
  const Rect inner{square.minX + kTolerance, square.maxX - kTolerance, square.minZ + kTolerance,
                   square.maxZ - kTolerance};
  double highest = std::numeric_limits<double>::infinity();
  // A cut gains one corner per edge it crosses, so each of the four cuts at most doubles the
  // corners: a twisted quad, which crosses a side more than twice, needs more than a convex one.
  std::array<Vec3, 4 << 4> points{}, kept{};
  for (size_t n = 0; n < polygons.size(); ++n) {
    if (n >= skipFirst && n < skipLast) continue;
    const BodyPolygon& polygon = polygons[n];
    double minX = polygon.points[0].x, maxX = minX, minZ = polygon.points[0].z, maxZ = minZ, minY = polygon.points[0].y;
    for (int k = 1; k < polygon.count; ++k) {
      const Vec3 p = polygon.points[k];
      minX = std::min(minX, p.x), maxX = std::max(maxX, p.x), minZ = std::min(minZ, p.z), maxZ = std::max(maxZ, p.z);
      minY = std::min(minY, p.y);
    }
    if (minY >= highest || maxX <= inner.minX || minX >= inner.maxX || maxZ <= inner.minZ || minZ >= inner.maxZ) {
      continue;
    }
    size_t count = static_cast<size_t>(polygon.count);
    std::copy(polygon.points.begin(), polygon.points.begin() + polygon.count, points.begin());
    // Cut by the square's four sides in turn.
    for (int side = 0; side < 4 && count > 0; ++side) {
      const bool alongX = side < 2;
      const double limit = side == 0 ? inner.minX : side == 1 ? inner.maxX : side == 2 ? inner.minZ : inner.maxZ;
      const double sign = side % 2 == 0 ? 1 : -1;
      auto inside = [&](Vec3 p) { return sign * ((alongX ? p.x : p.z) - limit) >= 0; };
      size_t out = 0;
      for (size_t k = 0; k < count; ++k) {
        const Vec3 a = points[k], b = points[(k + 1) % count];
        if (inside(a)) kept[out++] = a;
        if (inside(a) != inside(b)) {
          const double t = alongX ? (limit - a.x) / (b.x - a.x) : (limit - a.z) / (b.z - a.z);
          kept[out++] = a + t * (b - a);
        }
      }
      count = out;
      std::copy(kept.begin(), kept.begin() + static_cast<long>(count), points.begin());
    }
    for (size_t k = 0; k < count; ++k) highest = std::min(highest, points[k].y);
  }
  return highest;
}

bool flatAndClosed(const std::vector<BodyPolygon>& body, double y, const Rect& cell, const std::vector<Disc>& feet) {
  const Coverage coverage = surfaceCoverage(body, y, {cell}, feet);
  return coverage.total > 0 && static_cast<double>(coverage.open) <= kOpenShare * static_cast<double>(coverage.total);
}

/// What the tests found, for the reason of a part that gets no line.
struct Findings {
  long studs = 0, uprightStuds = 0, cells = 0, bottomCandidates = 0;
};

void addStudLines(const Drawn& drawn, PartAnalysis& analysis, Findings& findings) {
  std::vector<FittingLine> lines;
  for (const Drawn::Stud& stud : drawn.studs) {
    ++findings.studs;
    if (!upright(*stud.node)) continue;
    ++findings.uprightStuds;
    const Vec3 at = stud.node->toPart.origin();
    const Rect cell = squareAround(at.x, at.z, kHalfCell);
    const double opening = stud.node->stud->openingRadius;
    if (highestIn(drawn.all, cell, stud.first, stud.last) < at.y - kTolerance) continue;
    if (!flatAndClosed(drawn.body, at.y, cell, {{at.x, at.z, kStudRadius, opening}})) continue;
    const bool again = std::any_of(lines.begin(), lines.end(),
                                   [&](const FittingLine& l) { return near(l.at.x, at.x) && near(l.at.z, at.z); });
    if (again) continue;
    lines.push_back({"Stud", at});
    analysis.studs.push_back(stud.node);
  }
  std::stable_sort(lines.begin(), lines.end(), [](const FittingLine& a, const FittingLine& b) {
    return !near(a.at.z, b.at.z) ? a.at.z < b.at.z : a.at.x < b.at.x;
  });
  analysis.points = lines;
}

/// The 20-unit lattice of the part: in each direction through 0 or 10, whichever puts more stud
/// feet into the part's resting face (its foot may be drawn a little inside the cells), then
/// more whole cells into its outline, then more of its studs on lattice points.
struct Lattice {
  double x0 = 0, z0 = 0;

  std::vector<Vec3> cellsWithin(const Rect& r, double half) const {
    std::vector<Vec3> cells;
    for (double z = z0 + kPitch * std::ceil((r.minZ + half - z0) / kPitch - 1e-6); z + half <= r.maxZ + kTolerance;
         z += kPitch) {
      for (double x = x0 + kPitch * std::ceil((r.minX + half - x0) / kPitch - 1e-6); x + half <= r.maxX + kTolerance;
           x += kPitch) {
        cells.push_back({x, 0, z});
      }
    }
    return cells;
  }
};

Lattice latticeOf(const Rect& resting, const Rect& outline, const std::vector<Drawn::Stud>& studs) {
  Lattice best;
  long bestScore = -1;
  for (const double x0 : {10.0, 0.0}) {
    for (const double z0 : {10.0, 0.0}) {
      const Lattice lattice{x0, z0};
      long onLattice = 0;
      for (const Drawn::Stud& stud : studs) {
        const Vec3 at = stud.node->toPart.origin();
        const double fx = std::fmod(std::fabs(at.x - x0), kPitch), fz = std::fmod(std::fabs(at.z - z0), kPitch);
        if ((fx < kTolerance || fx > kPitch - kTolerance) && (fz < kTolerance || fz > kPitch - kTolerance)) ++onLattice;
      }
      const long score = static_cast<long>(lattice.cellsWithin(resting, kStudRadius).size()) * 1000000 +
                         static_cast<long>(lattice.cellsWithin(outline, kHalfCell).size()) * 1000 + onLattice;
      if (score > bestScore) {
        bestScore = score;
        best = lattice;
      }
    }
  }
  return best;
}

void addTopLines(const Drawn& drawn, const Lattice& lattice, const Rect& outline, PartAnalysis& analysis,
                 Findings& findings) {
  for (const Vec3& centre : lattice.cellsWithin(outline, kHalfCell)) {
    ++findings.cells;
    const Rect cell = squareAround(centre.x, centre.z, kHalfCell);
    const bool studFree = std::none_of(drawn.studs.begin(), drawn.studs.end(), [&](const Drawn::Stud& s) {
      const Vec3 at = s.node->toPart.origin();
      return squareAround(at.x, at.z, kStudRadius).overlaps(cell);
    });
    if (!studFree) continue;
    const double top = highestIn(drawn.all, cell);
    if (!std::isfinite(top) || !flatAndClosed(drawn.body, top, cell, {})) continue;
    analysis.points.push_back({"Top", {centre.x, top, centre.z}});
  }
}

void addBottomLines(const Drawn& drawn, const Bounds& bounds, const Lattice& lattice, const Rect& resting,
                    PartAnalysis& analysis, Findings& findings) {
  const double plane = bounds.high.y;
  std::vector<Vec3> candidates;
  for (Vec3 c : lattice.cellsWithin(resting, kStudRadius)) {
    c.y = plane;
    candidates.push_back(c);
  }
  findings.bottomCandidates = static_cast<long>(candidates.size());
  if (candidates.empty()) return;
  VoxelSpace space = undersideSpace(drawn.all, bounds.low, bounds.high, plane);
  std::vector<Vec3> cells = enclosedCells(plane, candidates, space);
  if (cells.empty()) return;
  for (const Vec3& c : cells) analysis.points.push_back({"Bottom", c});
  const Vec3 size = bounds.high - bounds.low;
  analysis.underside = std::make_shared<const Underside>(
      Underside{plane, std::move(cells), std::move(space), std::sqrt(dot(size, size)) * kNarrowestLeftOut});
}

/// The outline of what the part draws in its lowest plane.
Rect restingFace(const std::vector<BodyPolygon>& body, double plane) {
  const double inf = std::numeric_limits<double>::infinity();
  Rect r{inf, -inf, inf, -inf};
  for (const BodyPolygon& polygon : body) {
    for (int k = 0; k < polygon.count; ++k) {
      const Vec3 p = polygon.points[k];
      if (!near(p.y, plane)) continue;
      r = {std::min(r.minX, p.x), std::max(r.maxX, p.x), std::min(r.minZ, p.z), std::max(r.maxZ, p.z)};
    }
  }
  return r;
}

std::string findingsText(const Findings& f) {
  return std::to_string(f.studs) + " studs, " + std::to_string(f.uprightStuds) + " upright, " +
         std::to_string(f.cells) + " cells, " + std::to_string(f.bottomCandidates) + " under the resting face";
}

void checkReach(Vec3 p) {
  // Written so that a coordinate that is not a number is refused too.
  if (!(std::fabs(p.x) <= kMaxReach && std::fabs(p.y) <= kMaxReach && std::fabs(p.z) <= kMaxReach)) {
    throw NotAnalysable("too far from the origin", reasonPoint(p));
  }
}

/// Refuses a part with a number its files would write, or its analysis sample, beyond kMaxReach:
/// any point of a shape (an optional line's control points too), any number placing a stud.
void checkReach(const PlacedNode& node) {
  if (node.stud) {
    checkReach(node.toPart.origin());
    for (size_t k = 3; k < node.toPart.v.size(); k += 3) {
      checkReach({node.toPart.v[k], node.toPart.v[k + 1], node.toPart.v[k + 2]});
    }
  }
  for (const PlacedShape& shape : node.shapes) {
    const int count = shape.type == 5 ? 4 : shape.vertexCount();
    for (int k = 0; k < count; ++k) checkReach(shape.points[k]);
  }
  for (const PlacedNode& child : node.children) checkReach(child);
}

/// The stack-of-boxes reading, kept when it says just what the local tests say.
std::optional<StackAnalysis> agreeingStack(const PlacedNode& root, const PartAnalysis& analysis) {
  try {
    StackAnalysis stack = analyseStack(root);
    if (stack.points == analysis.points) return stack;
  } catch (const NotAnalysable&) {
  }
  return std::nullopt;
}

}  // namespace

PartAnalysis analysePart(const PlacedNode& root) {
  Drawn drawn;
  collect(root, drawn);
  if (drawn.body.empty()) throw NotAnalysable("no body", "no polygon outside the studs");
  const Bounds bounds = boundsOf(drawn.all);
  const Bounds body = boundsOf(drawn.body);
  const Rect outline{body.low.x, body.high.x, body.low.z, body.high.z};
  const double width = outline.maxX - outline.minX, depth = outline.maxZ - outline.minZ;
  if (width > kMaxSide || depth > kMaxSide) {
    throw NotAnalysable("footprint too large", reasonNumber(width) + " x " + reasonNumber(depth));
  }
  checkReach(root);
  const Rect resting = restingFace(drawn.body, bounds.high.y);

  PartAnalysis analysis;
  Findings findings;
  addStudLines(drawn, analysis, findings);
  const Lattice lattice = latticeOf(resting, outline, drawn.studs);
  addTopLines(drawn, lattice, outline, analysis, findings);
  addBottomLines(drawn, bounds, lattice, resting, analysis, findings);
  if (analysis.points.empty()) {
    const bool small = width < kPitch - kTolerance || depth < kPitch - kTolerance;
    throw NotAnalysable(small ? "smaller than a stud cell" : "no covered stud, flat top cell or closed underside",
                        findingsText(findings));
  }
  analysis.stack = agreeingStack(root, analysis);
  return analysis;
}

}  // namespace vorerudiv
