#include "fitting/raster_variant_check.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>

#include "fitting/face_width.h"
#include "fitting/not_analysable.h"
#include "fitting/parallel_work.h"
#include "fitting/part_analysis.h"
#include "fitting/placed_part.h"
#include "fitting/scene_difference.h"
#include "fitting/variant_seal.h"
#include "model/coordinate_text.h"

namespace vorerudiv {
namespace {

/// Pixels across the diagonal of the bounds, at least (big faces need no more), and across a
/// close-up at most (beyond it a face costs too much time and memory to verify).
constexpr double kFewestPixels = 32;
constexpr double kMostPixels = 400;
/// A face at least this many pixels wide shows at some pixel centre from a view along the axis
/// it turns least from.
constexpr double kPixelsPerFace = 2;
/// Depths of one surface in the part and in the written variant differ by the rounding of its
/// coordinates at most.
constexpr double kDepthMatch = 10 * kTolerance;
constexpr int kSealColour = -2;
/// Pixels across the diagonal of the whole part at most: narrower faces are looked at closely,
/// those near one another together.
constexpr double kWholePixels = 400;
constexpr double kCloseUpCell = 8;
/// Close-ups a variant may need at most, so that a part of many fine details costs bounded time.
constexpr size_t kMostCloseUps = 24;

Box boundsOf(const std::vector<RasterTriangle>& triangles) {
  Box box{{kFarAway, kFarAway, kFarAway}, {-kFarAway, -kFarAway, -kFarAway}};
  for (const RasterTriangle& t : triangles) {
    for (const Vec3& p : t.points) {
      box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y), std::min(box.min.z, p.z)};
      box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y), std::max(box.max.z, p.z)};
    }
  }
  return box;
}

Box hull(const Box& a, const Box& b) {
  return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y), std::min(a.min.z, b.min.z)},
          {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y), std::max(a.max.z, b.max.z)}};
}

double diagonal(const Box& box) {
  const Vec3 d = box.max - box.min;
  return std::sqrt(dot(d, d));
}

/// What a pixel shows once the seal is in place: the seal wins a tie with a surface.
std::pair<int, double> sealed(const RasterImage& image, const std::vector<double>& seal, size_t k) {
  if (seal[k] < kFarAway && seal[k] <= image.depth[k] + kDepthTie) return {kSealColour, seal[k]};
  return {image.colour[k], image.depth[k]};
}

/// The tiles of a view's raster that some triangles reach.
class TileMask {
 public:
  static constexpr int kTile = 8;

  TileMask(const Projection& projection)
      : width_(projection.width()),
        columns_((projection.width() + kTile - 1) / kTile),
        rows_((projection.height() + kTile - 1) / kTile),
        marked_(static_cast<size_t>(columns_) * static_cast<size_t>(rows_), 0) {}

  /// Marks the tiles that the triangle's screen box, a pixel wider, meets.
  void mark(const RasterTriangle& t, const Projection& projection) {
    const auto [i0, i1, j0, j1] = tileRange(t, projection);
    for (int j = j0; j <= j1; ++j) {
      for (int i = i0; i <= i1; ++i)
        marked_[static_cast<size_t>(j) * static_cast<size_t>(columns_) + static_cast<size_t>(i)] = 1;
    }
  }
  bool reaches(const RasterTriangle& t, const Projection& projection) const {
    const auto [i0, i1, j0, j1] = tileRange(t, projection);
    for (int j = j0; j <= j1; ++j) {
      for (int i = i0; i <= i1; ++i) {
        if (marked_[static_cast<size_t>(j) * static_cast<size_t>(columns_) + static_cast<size_t>(i)]) return true;
      }
    }
    return false;
  }
  /// The pixels of the marked tiles' bounding rectangle.
  PixelRect reach() const {
    PixelRect rect{std::numeric_limits<int>::max(), -1, std::numeric_limits<int>::max(), -1};
    for (int j = 0; j < rows_; ++j) {
      for (int i = 0; i < columns_; ++i) {
        if (!marked_[static_cast<size_t>(j) * static_cast<size_t>(columns_) + static_cast<size_t>(i)]) continue;
        rect = {std::min(rect.i0, i * kTile), std::max(rect.i1, i * kTile + kTile - 1), std::min(rect.j0, j * kTile),
                std::max(rect.j1, j * kTile + kTile - 1)};
      }
    }
    return rect;
  }
  /// Calls visit(k) for the index k of every pixel of the marked tiles, row by row.
  template <class Visit>
  void forEachPixel(int height, Visit visit) const {
    for (int j = 0; j < height; ++j) {
      const size_t row = static_cast<size_t>(j / kTile) * static_cast<size_t>(columns_);
      for (int i = 0; i < columns_; ++i) {
        if (!marked_[row + static_cast<size_t>(i)]) continue;
        const int last = std::min(width_, i * kTile + kTile);
        for (int x = i * kTile; x < last; ++x)
          visit(static_cast<size_t>(j) * static_cast<size_t>(width_) + static_cast<size_t>(x));
      }
    }
  }

 private:
  std::array<int, 4> tileRange(const RasterTriangle& t, const Projection& projection) const {
    double minX = kFarAway, maxX = -kFarAway, minY = kFarAway, maxY = -kFarAway;
    for (const Vec3& p : t.points) {
      const ScreenPoint s = projection.toScreen(p);
      minX = std::min(minX, s.x), maxX = std::max(maxX, s.x), minY = std::min(minY, s.y), maxY = std::max(maxY, s.y);
    }
    auto tile = [](double pixels, int count) {
      return std::clamp(static_cast<int>(std::floor(pixels / kTile)), 0, count - 1);
    };
    return {tile(minX - 1, columns_), tile(maxX + 1, columns_), tile(minY - 1, rows_), tile(maxY + 1, rows_)};
  }

  int width_, columns_, rows_;
  std::vector<char> marked_;
};

/// The pixels of `mask` where the part and the variant, sealed, differ.
long differingPixels(const RasterImage& part, const RasterImage& variant, const std::vector<double>& seal,
                     const TileMask& mask) {
  long count = 0;
  mask.forEachPixel(part.height, [&](size_t k) {
    const auto [partColour, partDepth] = sealed(part, seal, k);
    const auto [variantColour, variantDepth] = sealed(variant, seal, k);
    if (partColour == kSealColour && variantColour == kSealColour) return;
    if (part.unsure[k] || variant.unsure[k]) return;
    const bool sameDepth = partDepth == variantDepth || std::fabs(partDepth - variantDepth) <= kDepthMatch;
    if (partColour != variantColour || !sameDepth) ++count;
  });
  return count;
}

/// What one of the scenes draws and the other does not, but for degenerate triangles and those
/// inside a box of the seal: the triangles and the faces they make.
struct Difference {
  std::vector<const RasterTriangle*> triangles;
  std::vector<Face> faces;
};

Difference differenceOf(const std::vector<RasterTriangle>& part, const std::vector<RasterTriangle>& variant,
                        const std::vector<Box>& seal) {
  SceneDifference difference = compareScenes(part, variant);
  std::erase_if(difference.distinct, [&](const RasterTriangle* t) {
    const Vec3 n = cross(t->points[1] - t->points[0], t->points[2] - t->points[1]);
    const bool degenerate = dot(n, n) < kTolerance * kTolerance * kTolerance * kTolerance;
    return degenerate || std::any_of(seal.begin(), seal.end(), [&](const Box& box) {
             return box.holds(t->points[0]) && box.holds(t->points[1]) && box.holds(t->points[2]);
           });
  });
  std::vector<Face> faces = facesOf(difference.distinct);
  return {std::move(difference.distinct), std::move(faces)};
}

/// The faces narrower than `wide`, gathered by the cell of a coarse grid their bounds start in:
/// each gathering is the bounds of its faces and the width of the narrowest.
std::vector<Face> closeUps(const std::vector<Face>& faces, double wide) {
  std::map<std::array<long long, 3>, Face> cells;
  for (const Face& face : faces) {
    if (face.width >= wide) continue;
    const Vec3 at = face.bounds.min;
    const std::array<long long, 3> cell{static_cast<long long>(std::floor(at.x / kCloseUpCell)),
                                        static_cast<long long>(std::floor(at.y / kCloseUpCell)),
                                        static_cast<long long>(std::floor(at.z / kCloseUpCell))};
    const auto [it, fresh] = cells.emplace(cell, face);
    if (!fresh) it->second = {std::min(it->second.width, face.width), hull(it->second.bounds, face.bounds)};
  }
  std::vector<Face> out;
  for (const auto& [cell, face] : cells) out.push_back(face);
  return out;
}

/// What a triangle or a box covers of a view's image plane, in LDraw units along its axes.
struct Span {
  double minX = kFarAway, maxX = -kFarAway, minY = kFarAway, maxY = -kFarAway;

  void add(Vec3 p, const Projection& projection) {
    const double x = dot(p, projection.right()), y = dot(p, projection.up());
    minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
  }
  bool overlaps(const Span& o) const { return minX <= o.maxX && o.minX <= maxX && minY <= o.maxY && o.minY <= maxY; }
};

std::vector<Span> spansOf(const std::vector<RasterTriangle>& triangles, const Projection& projection) {
  std::vector<Span> out(triangles.size());
  for (size_t k = 0; k < triangles.size(); ++k) {
    for (const Vec3& p : triangles[k].points) out[k].add(p, projection);
  }
  return out;
}

/// What the projection's raster takes in, and a pixel more on every side.
Span spanOf(const Projection& projection) {
  const std::array<double, 4> range = projection.imageRange();
  const double margin = projection.pixelSize();
  return {range[0] - margin, range[1] + margin, range[2] - margin, range[3] + margin};
}

/// The spans of a view's triangles: the part's, the variant's and the seal's.
struct ViewSpans {
  std::vector<Span> part, variant, seal;
};

/// The triangles whose span meets `in`: the only ones a close-up there can show.
std::vector<RasterTriangle> within(const std::vector<RasterTriangle>& triangles, const std::vector<Span>& spans,
                                   const Span& in) {
  std::vector<RasterTriangle> out;
  for (size_t k = 0; k < triangles.size(); ++k) {
    if (spans[k].overlaps(in)) out.push_back(triangles[k]);
  }
  return out;
}

Box grown(const Box& box, double by) { return {box.min - Vec3{by, by, by}, box.max + Vec3{by, by, by}}; }

std::string pointText(Vec3 p) { return FloatToLDraw(p.x) + " " + FloatToLDraw(p.y) + " " + FloatToLDraw(p.z); }

SealedSide sealedSide(CoveredSide covered) {
  return covered == CoveredSide::Studs       ? SealedSide::top
         : covered == CoveredSide::Underside ? SealedSide::bottom
                                             : SealedSide::both;
}

}  // namespace

std::string RasterVariantCheck::refusal(PartLibrary& library, const PlacedNode& part, const PartAnalysis& analysis,
                                        const BoxVariant& variant) {
  const std::vector<RasterTriangle> shown = sceneTriangles(library, part);
  const std::vector<RasterTriangle> drawn = sceneTriangles(library, placeFileText(library, variant.text));
  const std::vector<Box> seal = sealBoxes(analysis.points, sealedSide(variant.covered));
  if (shown.empty() && drawn.empty()) return "";
  const Box bounds = hull(boundsOf(shown), boundsOf(drawn));
  std::vector<RasterTriangle> sealTriangles;
  for (const Box& box : seal) {
    for (const RasterTriangle& t : boxTriangles(box, kSealColour)) sealTriangles.push_back(t);
  }

  // Only where a triangle drawn by one of the two alone reaches can a pixel differ: with none,
  // the two draw alike. The whole part is drawn at the resolution the faces of the difference
  // need, up to a limit; faces narrower than that are then looked at closely.
  const Difference difference = differenceOf(shown, drawn, seal);
  if (difference.triangles.empty()) return "";
  const std::vector<Face>& faces = difference.faces;
  const double size = diagonal(bounds);
  double narrowest = kFarAway;
  for (const Face& face : faces) narrowest = std::min(narrowest, face.width);
  const double pixelSize = size / std::clamp(size * kPixelsPerFace / narrowest, kFewestPixels, kWholePixels);
  const std::vector<ViewDirection>& views = checkViews();
  std::vector<long> differing(views.size(), 0);
  forEachInParallel(views.size(), [&](size_t v) {
    const Projection projection(views[v].direction, bounds, pixelSize);
    TileMask mask(projection);
    for (const RasterTriangle* t : difference.triangles) mask.mark(*t, projection);
    auto reaching = [&](const std::vector<RasterTriangle>& triangles) {
      std::vector<RasterTriangle> out;
      for (const RasterTriangle& t : triangles) {
        if (mask.reaches(t, projection)) out.push_back(t);
      }
      return out;
    };
    const PixelRect clip = mask.reach();
    differing[v] =
        differingPixels(renderScene(reaching(shown), projection, clip), renderScene(reaching(drawn), projection, clip),
                        renderDepth(sealTriangles, projection, clip), mask);
  });
  for (size_t v = 0; v < views.size(); ++v) {
    if (differing[v] > 0) return std::to_string(differing[v]) + " pixels seen from " + views[v].name;
  }
  const std::vector<Face> close = closeUps(faces, kPixelsPerFace * pixelSize);
  if (close.empty()) return "";
  if (close.size() > kMostCloseUps) {
    throw NotAnalysable("too fine to verify", variant.fileName + ": " + std::to_string(close.size()) +
                                                  " places with faces too narrow for the whole view");
  }
  std::vector<ViewSpans> spans;
  for (const ViewDirection& view : views) {
    const Projection projection(view.direction, bounds, pixelSize);
    spans.push_back({spansOf(shown, projection), spansOf(drawn, projection), spansOf(sealTriangles, projection)});
  }
  for (const Face& closeUp : close) {
    const double closePixel = closeUp.width / kPixelsPerFace;
    const Box window = grown(closeUp.bounds, 2 * closePixel);
    const std::string where = "faces " + FloatToLDraw(closeUp.width) + " wide near " + pointText(closeUp.bounds.min);
    if (diagonal(window) / closePixel > kMostPixels) {
      throw NotAnalysable("too fine to verify", variant.fileName + ": " + where + " would need " +
                                                    std::to_string(std::lround(diagonal(window) / closePixel)) +
                                                    " pixels across");
    }
    forEachInParallel(views.size(), [&](size_t v) {
      const Projection projection(views[v].direction, window, closePixel);
      const Span in = spanOf(projection);
      TileMask all(projection);
      for (const RasterTriangle* t : difference.triangles) all.mark(*t, projection);
      differing[v] = differingPixels(renderScene(within(shown, spans[v].part, in), projection),
                                     renderScene(within(drawn, spans[v].variant, in), projection),
                                     renderDepth(within(sealTriangles, spans[v].seal, in), projection), all);
    });
    for (size_t v = 0; v < views.size(); ++v) {
      if (differing[v] > 0) {
        return std::to_string(differing[v]) + " pixels seen from " + views[v].name + " close up on " + where;
      }
    }
  }
  return "";
}

}  // namespace vorerudiv
