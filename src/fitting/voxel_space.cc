/*
 * Turns a part's polygons into a grid of cubes and tells which points the grid's border can reach.
 * One byte of flags per cube is the shared state: block() adds walls, sealBelow() replaces the
 * sealed region and clears the outside marks, and flood() spreads from the border through cubes
 * that carry no flag. The queries only read these flags, so flood() has to run after the last
 * block() or sealBelow() and before outside(), besideOutside() or enclosedTogether() is asked.
 * flood() itself removes no mark: marks behind a wall added later go only when sealBelow() clears
 * them.
 */
#include "fitting/voxel_space.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vorerudiv {
namespace {

// In cubes. block() reaches little more than half a cube past a polygon, so for polygons within
// the bounds the outermost layer stays unblocked and the flood can pass round the part.
constexpr long kMargin = 2;

Vec3 unit(int axis) { return axis == 0 ? Vec3{1, 0, 0} : axis == 1 ? Vec3{0, 1, 0} : Vec3{0, 0, 1}; }

/// A triangle prepared for the separating-axis test against cubes of half edge h: besides the
/// cube's own axes (its bounds) it can be told apart from a cube along its normal or along the
/// cross product of a cube axis with one of its edges.
class CubeTest {
 public:
  CubeTest(const std::array<Vec3, 3>& v, double h) : v_(v), h_(h) {
    const Vec3 normal = cross(v[1] - v[0], v[2] - v[0]);
    addAxis(normal);
    const Vec3 edges[3] = {v[1] - v[0], v[2] - v[1], v[0] - v[2]};
    for (const Vec3& e : edges) {
      for (int axis = 0; axis < 3; ++axis) addAxis(cross(unit(axis), e));
    }
  }

  /// True when the triangle touches the cube round `c`, which lies within the triangle's bounds
  /// widened by h.
  bool touches(Vec3 c) const {
    for (size_t n = 0; n < count_; ++n) {
      const Axis& a = axes_[n];
      const double centre = dot(a.direction, c);
      // The triangle spans low..high on this axis and the cube centre - reach..centre + reach; one
      // gap between them proves them apart. Directions need no unit length, since both spans scale
      // alike: for (1, 1, 0) and h = 0.5 the reach is 1.
      if (a.low - centre > a.reach || centre - a.high > a.reach) return false;
    }
    return true;
  }

 private:
  struct Axis {
    Vec3 direction;
    double low, high, reach;
  };

  void addAxis(Vec3 d) {
    // An edge parallel to a cube axis, or a triangle without area, gives a cross product near
    // zero, which can separate nothing.
    if (dot(d, d) < 1e-12) return;
    const double p0 = dot(d, v_[0]), p1 = dot(d, v_[1]), p2 = dot(d, v_[2]);
    axes_[count_++] = {d, std::min({p0, p1, p2}), std::max({p0, p1, p2}),
                       h_ * (std::fabs(d.x) + std::fabs(d.y) + std::fabs(d.z))};
  }

  std::array<Vec3, 3> v_;
  double h_;
  // The normal and the nine cross products at most.
  std::array<Axis, 10> axes_{};
  size_t count_ = 0;
};

}  // namespace

VoxelSpace::VoxelSpace(Vec3 low, Vec3 high, double size, double plane) : size_(size), plane_(plane) {
  const double m = static_cast<double>(kMargin) * size;
  // x and z snap to multiples of the cube size, but y is counted in whole cubes from the plane:
  // with size 1, plane 0 and low.y = -24.3, ceil(26.3) = 27 puts the origin at -27 and the plane
  // on the border between cubes 26 and 27.
  origin_ = {std::floor((low.x - m) / size) * size, plane - std::ceil((plane - low.y + m) / size) * size,
             std::floor((low.z - m) / size) * size};
  nx_ = static_cast<long>(std::ceil((high.x + m - origin_.x) / size));
  // The plane may lie beyond the bounds; taking the greater keeps cubes on its far side for
  // sealBelow() to mark.
  ny_ = static_cast<long>(std::ceil((std::max(high.y, plane) + m - origin_.y) / size));
  nz_ = static_cast<long>(std::ceil((high.z + m - origin_.z) / size));
  state_.assign(static_cast<size_t>(nx_ * ny_ * nz_), 0);
}

Vec3 VoxelSpace::centre(long i, long j, long k) const {
  return {origin_.x + (static_cast<double>(i) + 0.5) * size_, origin_.y + (static_cast<double>(j) + 0.5) * size_,
          origin_.z + (static_cast<double>(k) + 0.5) * size_};
}

bool VoxelSpace::inRange(Vec3 p) const {
  const double x = (p.x - origin_.x) / size_, y = (p.y - origin_.y) / size_, z = (p.z - origin_.z) / size_;
  return x >= 0 && y >= 0 && z >= 0 && x < static_cast<double>(nx_) && y < static_cast<double>(ny_) &&
         z < static_cast<double>(nz_);
}

long VoxelSpace::cubeOf(double value, double from, long count) const {
  // The clamp keeps every index valid but moves a point outside the grid into a border cube, so
  // point queries check inRange() first.
  return std::clamp(static_cast<long>(std::floor((value - from) / size_)), 0L, count - 1);
}

VoxelSpace::CubeRange VoxelSpace::cubesAround(std::span<const Vec3> points, double margin) const {
  Vec3 lo = points[0], hi = points[0];
  for (const Vec3& p : points) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
  }
  return {cubeOf(lo.x - margin, origin_.x, nx_), cubeOf(hi.x + margin, origin_.x, nx_),
          cubeOf(lo.y - margin, origin_.y, ny_), cubeOf(hi.y + margin, origin_.y, ny_),
          cubeOf(lo.z - margin, origin_.z, nz_), cubeOf(hi.z + margin, origin_.z, nz_)};
}

size_t VoxelSpace::indexOf(Vec3 p) const {
  const long i = cubeOf(p.x, origin_.x, nx_), j = cubeOf(p.y, origin_.y, ny_), k = cubeOf(p.z, origin_.z, nz_);
  // x runs fastest, then y, then z; flood() and enclosedTogether() undo exactly this order. With
  // nx_ = 10 and ny_ = 5, cube (3, 2, 1) is 73, and 73 % 10 = 3, 73 / 10 % 5 = 2, 73 / 50 = 1.
  return static_cast<size_t>((k * ny_ + j) * nx_ + i);
}

void VoxelSpace::block(const BodyPolygon& polygon) {
  // A touch closer than a hundredth of a cube counts, so faces on cube borders block both sides.
  const double h = 0.51 * size_;
  // A fan from corner 0: four corners give triangles 0-1-2 and 0-2-3, and fewer than three corners
  // block nothing.
  for (int t = 0; t + 2 < polygon.count; ++t) {
    const std::array<Vec3, 3> tri{polygon.points[0], polygon.points[t + 1], polygon.points[t + 2]};
    const auto [i0, i1, j0, j1, k0, k1] = cubesAround(tri, h);
    const CubeTest test(tri, h);
    for (long k = k0; k <= k1; ++k) {
      for (long j = j0; j <= j1; ++j) {
        for (long i = i0; i <= i1; ++i) {
          unsigned char& state = state_[static_cast<size_t>((k * ny_ + j) * nx_ + i)];
          // Neighbouring triangles share many cubes; one already blocked needs no second test.
          if (state & kBlocked) continue;
          if (test.touches(centre(i, j, k))) state |= kBlocked;
        }
      }
    }
  }
}

void VoxelSpace::sealBelow(const std::vector<Rect>& rects) {
  // Only the walls survive, so each call starts from the polygons alone and an empty list just
  // removes the earlier seal.
  for (unsigned char& state : state_) state &= static_cast<unsigned char>(~(kSealed | kOutside));
  // The cubes whose centres lie inside: from the first centre past the low border to the last
  // before the high one.
  auto first = [&](double value, double from) { return static_cast<long>(std::floor((value - from) / size_ + 0.5)); };
  const long j0 = std::max(0L, first(plane_, origin_.y));
  for (const Rect& r : rects) {
    // The upper limits are exclusive. In cube units from the origin, a rectangle from 2.3 to 5.6
    // gives 2 and 6, so cubes 2 to 5 with centres 2.5 to 5.5 are sealed.
    const long i0 = std::max(0L, first(r.minX, origin_.x)), i1 = std::min(nx_, first(r.maxX, origin_.x));
    const long k0 = std::max(0L, first(r.minZ, origin_.z)), k1 = std::min(nz_, first(r.maxZ, origin_.z));
    for (long k = k0; k < k1; ++k) {
      for (long j = j0; j < ny_; ++j) {
        for (long i = i0; i < i1; ++i) state_[static_cast<size_t>((k * ny_ + j) * nx_ + i)] |= kSealed;
      }
    }
  }
}

void VoxelSpace::flood() {
  std::vector<size_t> stack;
  auto reach = [&](long i, long j, long k) {
    const size_t index = static_cast<size_t>((k * ny_ + j) * nx_ + i);
    if (state_[index] & (kBlocked | kSealed | kOutside)) return;
    // Marked before it is pushed, so a cube enters the stack at most once and the loop below ends.
    state_[index] |= kOutside;
    stack.push_back(index);
  };
  for (long k = 0; k < nz_; ++k) {
    for (long j = 0; j < ny_; ++j) {
      // Rows on a y or z face are tried in full, inner rows only at their two ends. A grid one
      // cube wide counts as face throughout, because the step nx_ - 1 would be 0 and the loop
      // would not end.
      const bool face = k == 0 || j == 0 || k == nz_ - 1 || j == ny_ - 1 || nx_ == 1;
      for (long i = 0; i < nx_; i += face ? 1 : nx_ - 1) reach(i, j, k);
    }
  }
  while (!stack.empty()) {
    const size_t index = stack.back();
    stack.pop_back();
    const long i = static_cast<long>(index % static_cast<size_t>(nx_));
    const long j = static_cast<long>((index / static_cast<size_t>(nx_)) % static_cast<size_t>(ny_));
    const long k = static_cast<long>(index / static_cast<size_t>(nx_ * ny_));
    if (i > 0) reach(i - 1, j, k);
    if (i + 1 < nx_) reach(i + 1, j, k);
    if (j > 0) reach(i, j - 1, k);
    if (j + 1 < ny_) reach(i, j + 1, k);
    if (k > 0) reach(i, j, k - 1);
    if (k + 1 < nz_) reach(i, j, k + 1);
  }
}

bool VoxelSpace::outside(Vec3 p) const { return !inRange(p) || (state_[indexOf(p)] & kOutside); }

bool VoxelSpace::besideOutside(Vec3 p) const {
  for (const Vec3 d : {Vec3{1, 0, 0}, Vec3{-1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, -1, 0}, Vec3{0, 0, 1}, Vec3{0, 0, -1}}) {
    // A step of one cube edge keeps p's place within the cube, so it lands in the face neighbour;
    // a step off the grid counts as outside.
    if (outside(p + size_ * d)) return true;
  }
  return false;
}

bool VoxelSpace::enclosedTogether(const std::vector<Vec3>& points) const {
  if (points.empty()) return true;
  for (const Vec3& p : points) {
    // One point in a wall, a seal or the outside settles the answer, and the range check keeps
    // clamped indices out of the searches below.
    if (!inRange(p) || (state_[indexOf(p)] & (kBlocked | kSealed | kOutside))) return false;
  }
  // The region is followed only within the points' own box and a cube round it: what matters
  // is whether a wall runs between them.
  // Plain names rather than a structured binding: the flood's lambda captures them.
  const CubeRange box = cubesAround(points, size_);
  const long i0 = box.i0, i1 = box.i1, j0 = box.j0, j1 = box.j1, k0 = box.k0, k1 = box.k1;
  const long wx = i1 - i0 + 1, wy = j1 - j0 + 1, wz = k1 - k0 + 1;
  std::vector<char> seen(static_cast<size_t>(wx * wy * wz), 0);
  std::vector<std::array<long, 3>> stack;
  auto visit = [&](long i, long j, long k) {
    // Leaving the box ends the path, so points joined only by a detour beyond it count as
    // separate.
    if (i < i0 || i > i1 || j < j0 || j > j1 || k < k0 || k > k1) return;
    char& s = seen[static_cast<size_t>(((k - k0) * wy + (j - j0)) * wx + (i - i0))];
    if (s || (state_[static_cast<size_t>((k * ny_ + j) * nx_ + i)] & (kBlocked | kSealed | kOutside))) return;
    s = 1;
    stack.push_back({i, j, k});
  };
  const size_t first = indexOf(points[0]);
  visit(static_cast<long>(first % static_cast<size_t>(nx_)),
        static_cast<long>((first / static_cast<size_t>(nx_)) % static_cast<size_t>(ny_)),
        static_cast<long>(first / static_cast<size_t>(nx_ * ny_)));
  while (!stack.empty()) {
    const auto [i, j, k] = stack.back();
    stack.pop_back();
    visit(i - 1, j, k);
    visit(i + 1, j, k);
    visit(i, j - 1, k);
    visit(i, j + 1, k);
    visit(i, j, k - 1);
    visit(i, j, k + 1);
  }
  // The search started from the first point alone, so a point whose cube it did not see is cut off
  // from that one.
  return std::all_of(points.begin(), points.end(), [&](Vec3 p) {
    const size_t index = indexOf(p);
    const long i = static_cast<long>(index % static_cast<size_t>(nx_));
    const long j = static_cast<long>((index / static_cast<size_t>(nx_)) % static_cast<size_t>(ny_));
    const long k = static_cast<long>(index / static_cast<size_t>(nx_ * ny_));
    return seen[static_cast<size_t>(((k - k0) * wy + (j - j0)) * wx + (i - i0))] != 0;
  });
}

}  // namespace vorerudiv
