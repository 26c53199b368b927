#include "fitting/raster_variant_check.h"

#include <algorithm>
#include <cmath>

#include "fitting/face_width.h"
#include "fitting/not_analysable.h"
#include "fitting/parallel_views.h"
#include "fitting/part_analysis.h"
#include "fitting/placed_part.h"
#include "fitting/variant_seal.h"
#include "model/coordinate_text.h"

namespace vorerudiv {
namespace {

/// Pixels across the diagonal of the bounds, at least (big faces need no more) and at most
/// (beyond it a part costs too much time and memory to verify).
constexpr double kFewestPixels = 32;
constexpr double kMostPixels = 400;
/// A face at least this many pixels wide shows at some pixel centre from a view along the axis
/// it turns least from.
constexpr double kPixelsPerFace = 2;
/// Depths of one surface in the part and in the written variant differ by the rounding of its
/// coordinates at most.
constexpr double kDepthMatch = 10 * kTolerance;
constexpr int kSealColour = -2;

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
  if (seal[k] <= image.depth[k] + kDepthTie) return {kSealColour, seal[k]};
  return {image.colour[k], image.depth[k]};
}

long differingPixels(const RasterImage& part, const RasterImage& variant, const std::vector<double>& seal) {
  long count = 0;
  for (size_t k = 0; k < seal.size(); ++k) {
    const auto [partColour, partDepth] = sealed(part, seal, k);
    const auto [variantColour, variantDepth] = sealed(variant, seal, k);
    if (partColour == kSealColour && variantColour == kSealColour) continue;
    if (part.unsure[k] || variant.unsure[k]) continue;
    const bool sameDepth = partDepth == variantDepth || std::fabs(partDepth - variantDepth) <= kDepthMatch;
    if (partColour != variantColour || !sameDepth) ++count;
  }
  return count;
}

bool samePoint(Vec3 a, Vec3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

bool sameTriangles(const std::vector<RasterTriangle>& a, const std::vector<RasterTriangle>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const RasterTriangle& s, const RasterTriangle& t) {
    return s.colour == t.colour && s.cullable == t.cullable && samePoint(s.points[0], t.points[0]) &&
           samePoint(s.points[1], t.points[1]) && samePoint(s.points[2], t.points[2]);
  });
}

SealedSide sealedSide(CoveredSide covered) {
  return covered == CoveredSide::Studs       ? SealedSide::top
         : covered == CoveredSide::Underside ? SealedSide::bottom
                                             : SealedSide::both;
}

}  // namespace

const std::vector<RasterImage>& RasterVariantCheck::partImages(const Box& bounds, double pixelSize) {
  const bool same = !images_.empty() && imagesFor_.second == pixelSize && samePoint(imagesFor_.first.min, bounds.min) &&
                    samePoint(imagesFor_.first.max, bounds.max);
  if (!same) {
    const std::vector<ViewDirection>& views = checkViews();
    images_.assign(views.size(), {});
    forEachInParallel(views.size(), [&](size_t v) {
      images_[v] = renderScene(part_, Projection(views[v].direction, bounds, pixelSize));
    });
    imagesFor_ = {bounds, pixelSize};
  }
  return images_;
}

std::string RasterVariantCheck::refusal(PartLibrary& library, const PlacedNode& part, const PartAnalysis& analysis,
                                        const BoxVariant& variant) {
  std::vector<RasterTriangle> shown = sceneTriangles(library, part, colours_);
  if (!sameTriangles(shown, part_)) {
    part_ = std::move(shown);
    images_.clear();
  }
  const std::vector<RasterTriangle> drawn = sceneTriangles(library, placeFileText(library, variant.text), colours_);
  const std::vector<Box> seal = sealBoxes(analysis.points, sealedSide(variant.covered));
  if (part_.empty() && drawn.empty()) return "";
  const Box bounds = hull(boundsOf(part_), boundsOf(drawn));

  const double size = diagonal(bounds);
  const double narrowest = narrowestDistinctFace(part_, drawn, seal);
  const double pixelSize = std::min(narrowest / kPixelsPerFace, size / kFewestPixels);
  if (size / pixelSize > kMostPixels) {
    throw NotAnalysable("too fine to verify", variant.fileName + ": a face " + FloatToLDraw(narrowest) +
                                                  " wide would need " + std::to_string(std::lround(size / pixelSize)) +
                                                  " pixels across");
  }
  std::vector<RasterTriangle> sealTriangles;
  for (const Box& box : seal) {
    for (const RasterTriangle& t : boxTriangles(box, kSealColour)) sealTriangles.push_back(t);
  }
  const std::vector<RasterImage>& partViews = partImages(bounds, pixelSize);
  const std::vector<ViewDirection>& views = checkViews();
  std::vector<long> differing(views.size(), 0);
  forEachInParallel(views.size(), [&](size_t v) {
    const Projection projection(views[v].direction, bounds, pixelSize);
    differing[v] =
        differingPixels(partViews[v], renderScene(drawn, projection), renderDepth(sealTriangles, projection));
  });
  for (size_t v = 0; v < views.size(); ++v) {
    if (differing[v] > 0) return std::to_string(differing[v]) + " pixels seen from " + views[v].name;
  }
  return "";
}

}  // namespace vorerudiv
