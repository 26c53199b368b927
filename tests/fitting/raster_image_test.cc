#include "fitting/raster_image.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fitting/raster_sampling.h"

namespace vorerudiv {
namespace {

constexpr int kSide = 12;

/// How many of the triangles cover each pixel centre of a kSide x kSide raster.
std::vector<int> coverCounts(const std::vector<std::array<ScreenPoint, 3>>& triangles) {
  std::vector<int> counts(kSide * kSide, 0);
  for (const auto& corners : triangles) {
    ScreenTriangle t;
    if (!screenTriangle(corners, t)) continue;
    sampleTriangle(t, kSide, kSide, 0, [&](const Sample& at) { counts[at.index] += at.covered ? 1 : 0; });
  }
  return counts;
}

TEST(RasterSampling, TrianglesSharingEdgesCoverEveryPixelCentreOfTheirUnionOnce) {
  // Each mesh tiles the square with corners on the pixel centres (1.5, 1.5) and (9.5, 9.5), so
  // that its edges and inner vertices run through pixel centres: the top-left rule must give
  // each of them to exactly one triangle, and of the square's own outline the sides at its
  // greatest x and y (with y counted up, those are its top and its left seen from the other way).
  const ScreenPoint a{1.5, 1.5}, b{9.5, 1.5}, c{9.5, 9.5}, d{1.5, 9.5}, m{5.5, 5.5}, e{5.5, 1.5}, f{5.5, 9.5};
  struct Row {
    std::string name;
    std::vector<std::array<ScreenPoint, 3>> triangles;
  };
  const std::vector<Row> rows{
      {"two triangles along a diagonal", {{a, b, c}, {a, c, d}}},
      {"the other diagonal, one wound the other way", {{a, b, d}, {b, d, c}}},
      {"a fan round the centre", {{a, b, m}, {b, c, m}, {c, d, m}, {d, a, m}}},
      {"a fan round a point on no pixel centre",
       {{a, b, {5.3, 4.7}}, {b, c, {5.3, 4.7}}, {c, d, {5.3, 4.7}}, {d, a, {5.3, 4.7}}}},
      {"a fan with a vertical middle edge", {{a, e, m}, {e, b, m}, {b, c, m}, {c, f, m}, {f, d, m}, {d, a, m}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::vector<int> counts = coverCounts(row.triangles);
    for (int j = 0; j < kSide; ++j) {
      for (int i = 0; i < kSide; ++i) {
        const bool inside = i >= 2 && i <= 9 && j >= 2 && j <= 9;
        EXPECT_EQ(counts[j * kSide + i], inside ? 1 : 0) << "pixel " << i << " " << j;
      }
    }
  }
}

TEST(RasterSampling, CentresNearTheOutlineAreFlaggedAndDepthFollowsThePlane) {
  // A triangle whose slanted edge passes 0.01 pixels beside the centre (4.5, 4.5).
  ScreenTriangle t;
  ASSERT_TRUE(screenTriangle({ScreenPoint{0, 0, 0}, ScreenPoint{9.02, 0, 9.02}, ScreenPoint{0, 9.02, 0}}, t));
  std::vector<Sample> samples(kSide * kSide, Sample{0, 0, false, false});
  std::vector<bool> seen(kSide * kSide, false);
  sampleTriangle(t, kSide, kSide, 0.05, [&](const Sample& at) {
    samples[at.index] = at;
    seen[at.index] = true;
  });
  const Sample& edge = samples[4 * kSide + 4];
  EXPECT_TRUE(seen[4 * kSide + 4]);
  EXPECT_TRUE(edge.covered);
  EXPECT_TRUE(edge.nearEdge);
  EXPECT_DOUBLE_EQ(edge.depth, 4.5);  // depth equals x on this plane
  const Sample& inner = samples[2 * kSide + 2];
  EXPECT_TRUE(inner.covered);
  EXPECT_FALSE(inner.nearEdge);
  EXPECT_FALSE(seen[5 * kSide + 5]);
}

/// A quad in the plane y = height from x0 to x1 and z -8 to 8, facing up (-y), in `colour`.
std::vector<RasterTriangle> rectangle(double x0, double x1, double height, int colour) {
  const std::array<Vec3, 4> p{Vec3{x0, height, -8}, Vec3{x1, height, -8}, Vec3{x1, height, 8}, Vec3{x0, height, 8}};
  return {{{p[0], p[1], p[2]}, colour, true}, {{p[0], p[2], p[3]}, colour, true}};
}

/// A square quad in the plane y = height, facing up (-y) when `up`, in colour `colour`.
std::vector<RasterTriangle> square(double half, double height, int colour, bool up, bool cullable = true) {
  std::array<Vec3, 4> p{Vec3{-half, height, -half}, Vec3{-half, height, half}, Vec3{half, height, half},
                        Vec3{half, height, -half}};
  if (up) std::swap(p[1], p[3]);
  return {{{p[0], p[1], p[2]}, colour, cullable}, {{p[0], p[2], p[3]}, colour, cullable}};
}

std::vector<RasterTriangle> joined(std::vector<RasterTriangle> a, const std::vector<RasterTriangle>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const Box kBounds{{-10, -10, -10}, {10, 10, 10}};
const Vec3 kFromAbove{0, 1, 0};

/// The pixel whose centre lies nearest the point.
size_t pixelAt(const Projection& projection, Vec3 p) {
  const ScreenPoint s = projection.toScreen(p);
  return static_cast<size_t>(s.y) * static_cast<size_t>(projection.width()) + static_cast<size_t>(s.x);
}

TEST(RasterImage, TheNearerQuadHidesTheOtherWhateverTheOrder) {
  const Projection projection(kFromAbove, kBounds, 0.5);
  const std::vector<RasterTriangle> small = square(3, -2, 1, true), big = square(8, 0, 2, true);
  for (const auto& scene : {joined(small, big), joined(big, small)}) {
    const RasterImage image = renderScene(scene, projection);
    const size_t middle = pixelAt(projection, {0, 0, 0}), rim = pixelAt(projection, {6, 0, 6});
    EXPECT_EQ(image.colour[middle], 1);
    EXPECT_DOUBLE_EQ(image.depth[middle], -2);
    EXPECT_EQ(image.colour[rim], 2);
    EXPECT_DOUBLE_EQ(image.depth[rim], 0);
    EXPECT_EQ(image.colour[pixelAt(projection, {9.5, 0, 9.5})], kNothing);
    EXPECT_EQ(image.depth[pixelAt(projection, {9.5, 0, 9.5})], kFarAway);
  }
}

TEST(RasterImage, CoincidentSurfacesShowTheSameColourInAnyOrder) {
  const Projection projection(kFromAbove, kBounds, 0.5);
  // Within the tie distance the higher colour number wins, whichever comes first.
  const std::vector<RasterTriangle> a = square(5, 0, 3, true), b = square(5, 0.001, 7, true);
  for (const auto& scene : {joined(a, b), joined(b, a)}) {
    const RasterImage image = renderScene(scene, projection);
    EXPECT_EQ(image.colour[pixelAt(projection, {1, 0, 1})], 7);
    EXPECT_DOUBLE_EQ(image.depth[pixelAt(projection, {1, 0, 1})], 0);
  }
}

TEST(RasterImage, ACertifiedFaceSeenFromBehindIsNotDrawn) {
  const Projection projection(kFromAbove, kBounds, 0.5);
  const size_t middle = pixelAt(projection, {0, 0, 0});
  EXPECT_EQ(renderScene(square(5, 0, 1, false), projection).colour[middle], kNothing);
  EXPECT_EQ(renderScene(square(5, 0, 1, false, false), projection).colour[middle], 1);
  EXPECT_EQ(renderScene(square(5, 0, 1, true), projection).colour[middle], 1);
}

TEST(RasterImage, PixelsWhoseCentreAVisibleEdgePassesCloselyAreUnsure) {
  const Projection projection(kFromAbove, kBounds, 0.5);
  // The part-frame x of the centres of pixel column 10; looking down, screen x runs along x.
  const double column = (10.5 - projection.toScreen({0, 0, 0}).x) * 0.5;
  const size_t row = static_cast<size_t>(projection.toScreen({0, 0, 0}).y);
  const size_t width = static_cast<size_t>(projection.width());
  struct Row {
    std::string name;
    double offset;  // of the quad's right edge from the centres
    bool covered;   // by a nearer quad
    bool unsure;
  };
  const std::vector<Row> rows{
      {"an edge 0.002 units beside the centre", 0.002, false, true},
      {"an edge 0.002 units inside", -0.002, false, true},
      {"an edge a quarter pixel beside", 0.125, false, false},
      {"an edge hidden under a nearer face", 0.002, true, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    std::vector<RasterTriangle> scene = rectangle(-8, column + r.offset, 0, 1);
    if (r.covered) scene = joined(scene, rectangle(-9, 9, -3, 2));
    const RasterImage image = renderScene(scene, projection);
    EXPECT_EQ(image.unsure[row * width + 10] != 0, r.unsure);
    EXPECT_FALSE(image.unsure[row * width + 5]);
  }
}

TEST(RasterImage, TheViewsLookAlongTheAxesAndFromAboveAndBelowAllRound) {
  const std::vector<ViewDirection>& views = checkViews();
  int axis = 0, above = 0, below = 0;
  for (const ViewDirection& view : views) {
    const Vec3 d = view.direction;
    EXPECT_NEAR(dot(d, d), 1, 1e-12) << view.name;
    const int zeros = (d.x == 0) + (d.y == 0) + (d.z == 0);
    if (zeros == 2) ++axis;
    if (zeros == 0 && d.y > 0) ++above;
    if (zeros == 0 && d.y < 0) ++below;
  }
  EXPECT_EQ(axis, 6);
  EXPECT_GE(above, 4);
  EXPECT_GE(below, 4);
}

}  // namespace
}  // namespace vorerudiv
