/*
 * Checks that a part is a stack of boxes with upright studs on a grid, and lists its layers, studs
 * and fitting points. One walk of the placed tree gathers polygons and studs; the polygons give
 * the footprint and the layers, against which everything else is tested. Studs come before the
 * flat faces and grid points because both need the feet they leave behind, and all three need the
 * layers. The first rule a part breaks ends the analysis with NotAnalysable, so a returned result
 * has passed every check.
 */
#include "fitting/stack_analysis.h"

#include <algorithm>
#include <cmath>

#include "fitting/not_analysable.h"
#include "fitting/part_file.h"
#include "fitting/reason_text.h"
#include "fitting/surface_coverage.h"

namespace vorerudiv {
namespace {

constexpr double kPitch = 20;
/// The largest footprint side, 128 studs: larger than any real part, and it bounds the rasters
/// that sample the faces.
constexpr double kMaxSide = 128 * kPitch;
constexpr double kStudRadius = 6;
/// A flat face may miss this share of its samples: where curved primitives meet straight faces
/// their outlines leave slivers. A real hole, even a Technic one, opens far more.
constexpr double kOpenShare = 0.002;

// The stud pointers lead into the tree that was walked, so that tree must outlive them.
struct Body {
  std::vector<BodyPolygon> polygons;
  std::vector<const PlacedNode*> studs;
};

void checkColour(const std::string& colour, const std::string& where) {
  if (colour != kMainColour && colour != kEdgeColour) {
    throw NotAnalysable("printed or multi-coloured", "colour " + colour + " in " + where);
  }
}

void collect(const PlacedNode& node, Body& body) {
  const std::string where = node.name.empty() ? "the part" : node.name;
  checkColour(node.colour, where);
  // A stud ends the descent: its own reference colour is checked, but its shapes reach neither the
  // footprint nor the body polygons, and would otherwise count as geometry outside the layers.
  if (node.stud) {
    body.studs.push_back(&node);
    return;
  }
  for (const PlacedShape& shape : node.shapes) {
    checkColour(shape.colour, where);
    // Only triangles and quads have a surface; lines are still held to the colour rule above.
    if (shape.type != 3 && shape.type != 4) continue;
    body.polygons.push_back({shape.points, shape.vertexCount()});
  }
  for (const PlacedNode& child : node.children) collect(child, body);
}

// The y axis must keep its direction and length, so an upside-down stud, with entry 7 at -1, is
// refused. A turn about y passes: at 30 degrees entries 3 and 9 have sizes 0.866 and 0.5, whose
// hypot is 1.
void checkUpright(const PlacedNode& stud) {
  const auto& m = stud.toPart.v;
  const bool upright = near(m[4], 0) && near(m[6], 0) && near(m[8], 0) && near(m[10], 0) && near(m[7], 1);
  const bool unscaled = near(std::hypot(m[3], m[9]), 1) && near(std::hypot(m[5], m[11]), 1);
  if (!upright || !unscaled)
    throw NotAnalysable("stud not upright", stud.name + " at " + reasonPoint(stud.toPart.origin()));
}

// Starts from a real corner, since starting at zero would stretch the box to the origin. The list
// must not be empty; analyseStack checks that first.
Rect footprintOf(const std::vector<BodyPolygon>& polygons) {
  const Vec3 first = polygons.front().points[0];
  Rect r{first.x, first.x, first.z, first.z};
  for (const BodyPolygon& polygon : polygons) {
    for (int k = 0; k < polygon.count; ++k) {
      const Vec3 p = polygon.points[k];
      r = {std::min(r.minX, p.x), std::max(r.maxX, p.x), std::min(r.minZ, p.z), std::max(r.maxZ, p.z)};
    }
  }
  return r;
}

bool onLattice(double value, double step) { return near(value, std::round(value / step) * step); }

// Zero is a multiple of any step, so a flat extent has to be ruled out separately. With step 20,
// 40 passes and 30 does not.
bool wholeSteps(double length, double step) { return length > kTolerance && onLattice(length, step); }

Rect squareAround(double x, double z, double half) { return {x - half, x + half, z - half, z + half}; }

/// The layer whose top face shows everywhere in `square`, or none when a higher layer hides part
/// of it or the face does not reach over all of it.
const Slab* exposedTopUnder(const std::vector<Slab>& slabs, const Rect& square) {
  for (const Slab& slab : slabs) {
    // The layers run from the top down, so the first one to overlap is the one seen from above. If
    // it covers only part of the square, no lower layer can show everywhere in it, and the search
    // stops.
    if (slab.rect.overlaps(square)) return slab.rect.contains(square) ? &slab : nullptr;
  }
  return nullptr;
}

void checkFlat(const std::vector<BodyPolygon>& polygons, double y, const std::vector<Rect>& region,
               const std::vector<Disc>& feet) {
  const Coverage coverage = surfaceCoverage(polygons, y, region, feet);
  // With 50000 samples, 100 may be open and 101 are refused. A region without samples, as when two
  // layers have equal rectangles, passes.
  if (coverage.total > 0 && static_cast<double>(coverage.open) > kOpenShare * static_cast<double>(coverage.total)) {
    throw NotAnalysable("hole in a flat face", "y " + reasonNumber(y) + ", " +
                                                   std::to_string(100 * coverage.open / coverage.total) + "% open");
  }
}

/// A stud's foot and the height it stands at.
struct Foot {
  Disc disc;
  double y;
};

/// The top face and every step between two layers, where the layers' rectangles differ.
void checkFlatFaces(const std::vector<BodyPolygon>& polygons, const std::vector<Slab>& slabs,
                    const std::vector<Foot>& feet) {
  auto discsAt = [&](double y) {
    std::vector<Disc> at;
    for (const Foot& foot : feet) {
      if (near(foot.y, y)) at.push_back(foot.disc);
    }
    return at;
  };
  checkFlat(polygons, slabs.front().top, {slabs.front().rect}, discsAt(slabs.front().top));
  for (size_t k = 0; k + 1 < slabs.size(); ++k) {
    const Slab& upper = slabs[k];
    const Slab& lower = slabs[k + 1];
    std::vector<Rect> step = rectMinus(lower.rect, upper.rect);
    // A step may face up or down, so both differences are needed to take in ledges and overhangs
    // alike.
    for (const Rect& r : rectMinus(upper.rect, lower.rect)) step.push_back(r);
    checkFlat(polygons, upper.bottom, step, discsAt(upper.bottom));
  }
}

/// The grid position nearest the footprint's corner.
Vec3 firstCell(const Rect& footprint) { return {footprint.minX + kPitch / 2, 0, footprint.minZ + kPitch / 2}; }

/// Checks the studs and adds a Stud line for each position, row by row; returns their feet.
std::vector<Foot> addStuds(const std::vector<const PlacedNode*>& studs, const Rect& footprint,
                           StackAnalysis& analysis) {
  const Vec3 first = firstCell(footprint);
  std::vector<Foot> feet;
  for (const PlacedNode* stud : studs) {
    const Vec3 at = stud->toPart.origin();
    const Slab* face = exposedTopUnder(analysis.slabs, squareAround(at.x, at.z, kStudRadius));
    if (face == nullptr || !near(face->top, at.y)) throw NotAnalysable("stud not on the top face", reasonPoint(at));
    // Half steps are allowed, so a stud may stand midway between positions: from a first position
    // of -30, a stud at 0 is three half steps away and passes, while one at -25 is refused.
    if (!onLattice(at.x - first.x, kPitch / 2) || !onLattice(at.z - first.z, kPitch / 2)) {
      throw NotAnalysable("stud off the stud grid", reasonPoint(at));
    }
    // Comparing x and z is enough, because the check above ties the height to the face exposed
    // there. A repeated stud adds neither a foot nor a point.
    const bool again = std::any_of(feet.begin(), feet.end(),
                                   [&](const Foot& f) { return near(f.disc.x, at.x) && near(f.disc.z, at.z); });
    if (again) continue;
    feet.push_back({{at.x, at.z, kStudRadius, stud->stud->openingRadius}, at.y});
    analysis.studs.push_back(stud);
    analysis.points.push_back({"Stud", at});
  }
  // Only Stud lines are present yet, so the sort cannot mix kinds. analysis.studs keeps the order
  // of the tree, so equal indices in the two lists need not mean the same stud.
  std::sort(analysis.points.begin(), analysis.points.end(), [](const FittingLine& a, const FittingLine& b) {
    return a.at.z != b.at.z ? a.at.z < b.at.z : a.at.x < b.at.x;
  });
  return feet;
}

/// Adds the Top lines, then the Bottom lines, of the grid positions row by row.
void addGridPoints(const Rect& footprint, const std::vector<Foot>& feet, StackAnalysis& analysis) {
  const Vec3 first = firstCell(footprint);
  // Rounded because the footprint is whole steps only within the tolerance. A width of -40..40
  // gives 4 columns, at -30, -10, 10 and 30.
  const long columns = std::lround((footprint.maxX - footprint.minX) / kPitch);
  const long rows = std::lround((footprint.maxZ - footprint.minZ) / kPitch);
  const Slab& lowest = analysis.slabs.back();
  std::vector<FittingLine> bottoms;
  for (long row = 0; row < rows; ++row) {
    for (long column = 0; column < columns; ++column) {
      const double x = first.x + kPitch * static_cast<double>(column), z = first.z + kPitch * static_cast<double>(row);
      const Rect cell = squareAround(x, z, kPitch / 2);
      // A stud between positions blocks every cell it reaches: centred at x 0 it spans -6..6 and
      // takes the Top from the cells -20..0 and 0..20.
      const bool studFree = std::none_of(feet.begin(), feet.end(), [&](const Foot& f) {
        return squareAround(f.disc.x, f.disc.z, kStudRadius).overlaps(cell);
      });
      if (studFree) {
        if (const Slab* face = exposedTopUnder(analysis.slabs, cell))
          analysis.points.push_back({"Top", {x, face->top, z}});
      }
      if (!lowest.rect.overlaps(cell)) continue;
      // A cell may hang over the lowest layer's edge as long as a stud's square fits. For the cell
      // -20..0 that square is -16..-4, so a layer starting at -17 passes and one starting at -15
      // is refused.
      if (!lowest.rect.contains(squareAround(x, z, kStudRadius))) {
        throw NotAnalysable("underside off the stud grid", "cell at " + reasonNumber(x) + " " + reasonNumber(z));
      }
      bottoms.push_back({"Bottom", {x, lowest.bottom, z}});
    }
  }
  analysis.points.insert(analysis.points.end(), bottoms.begin(), bottoms.end());
}

}  // namespace

StackAnalysis analyseStack(const PlacedNode& root) {
  Body body;
  collect(root, body);
  if (body.polygons.empty()) throw NotAnalysable("no body", "no polygon outside the studs");
  for (const PlacedNode* stud : body.studs) checkUpright(*stud);

  const Rect footprint = footprintOf(body.polygons);
  const double width = footprint.maxX - footprint.minX, depth = footprint.maxZ - footprint.minZ;
  if (width > kMaxSide || depth > kMaxSide) {
    throw NotAnalysable("footprint too large", reasonNumber(width) + " x " + reasonNumber(depth));
  }
  if (!wholeSteps(width, kPitch) || !wholeSteps(depth, kPitch)) {
    throw NotAnalysable("footprint off the 20-unit grid", reasonNumber(width) + " x " + reasonNumber(depth));
  }

  StackAnalysis analysis;
  analysis.slabs = bodySlabs(body.polygons);
  // The layers are derived from these polygons but need not hold all of them; a corner outside
  // means that the stack does not describe the body.
  for (const BodyPolygon& polygon : body.polygons) {
    for (int k = 0; k < polygon.count; ++k) {
      if (!insideSlabs(analysis.slabs, polygon.points[k])) {
        throw NotAnalysable("geometry outside the body's box", reasonPoint(polygon.points[k]));
      }
    }
  }

  const std::vector<Foot> feet = addStuds(body.studs, footprint, analysis);
  checkFlatFaces(body.polygons, analysis.slabs, feet);
  addGridPoints(footprint, feet, analysis);
  return analysis;
}

}  // namespace vorerudiv
