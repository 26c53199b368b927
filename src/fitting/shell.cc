/*
 * Turns a stack of boxes into the flat faces of its outer surface, and those faces into quads,
 * edge lines and a test for points lying on them. For quads and edges, planeGrids first groups the
 * faces by plane and direction and lays each group on a grid of its own borders. Quads then cover
 * the filled cells, and edges follow the limits between filled and empty ones. onShell works on
 * the faces directly.
 */
#include "fitting/shell.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace vorerudiv {
namespace {

double coordinate(Vec3 p, int axis) { return axis == 0 ? p.x : axis == 1 ? p.y : p.z; }

/// The point of plane `axis` = value at (u, v).
Vec3 pointOf(int axis, double value, double u, double v) {
  if (axis == 0) return {value, u, v};
  if (axis == 1) return {u, value, v};
  return {u, v, value};
}

/// The faces of one plane that face one way, on the grid of all their borders: a cell is filled
/// when a face covers it.
class PlaneGrid {
 public:
  // Borders closer than the tolerance become one, so rounding differences leave no sliver cells.
  // The faces must not be empty, since axis(), value() and outward() read the first one for the
  // whole group.
  explicit PlaneGrid(std::vector<ShellFace> faces) : faces_(std::move(faces)) {
    for (const ShellFace& f : faces_) {
      us_.insert(us_.end(), {f.u0, f.u1});
      vs_.insert(vs_.end(), {f.v0, f.v1});
    }
    unique(us_);
    unique(vs_);
  }

  int axis() const { return faces_.front().axis; }
  double value() const { return faces_.front().value; }
  int outward() const { return faces_.front().outward; }
  size_t columns() const { return us_.size() - 1; }
  size_t rows() const { return vs_.size() - 1; }
  double u(size_t i) const { return us_[i]; }
  double v(size_t j) const { return vs_[j]; }

  // Signed indices let callers ask about neighbours at -1 or one past the end, which count as
  // empty. The cell's centre is tested because it keeps clear of the borders, where merged values
  // may differ slightly from a face's own.
  bool filled(long i, long j) const {
    if (i < 0 || j < 0 || i >= static_cast<long>(columns()) || j >= static_cast<long>(rows())) return false;
    const double cu = (us_[i] + us_[i + 1]) / 2, cv = (vs_[j] + vs_[j + 1]) / 2;
    return std::any_of(faces_.begin(), faces_.end(),
                       [&](const ShellFace& f) { return cu > f.u0 && cu < f.u1 && cv > f.v0 && cv < f.v1; });
  }

 private:
  static void unique(std::vector<double>& values) {
    std::sort(values.begin(), values.end());
    std::vector<double> kept;
    for (const double x : values) {
      if (kept.empty() || x - kept.back() > kTolerance) kept.push_back(x);
    }
    values = std::move(kept);
  }

  std::vector<ShellFace> faces_;
  std::vector<double> us_, vs_;
};

// Faces that share a plane but look opposite ways stay in separate groups, as one quad has only
// one winding to show.
std::vector<PlaneGrid> planeGrids(const std::vector<ShellFace>& faces) {
  std::vector<std::vector<ShellFace>> groups;
  for (const ShellFace& face : faces) {
    auto group = std::find_if(groups.begin(), groups.end(), [&](const std::vector<ShellFace>& g) {
      return g.front().axis == face.axis && g.front().outward == face.outward && near(g.front().value, face.value);
    });
    if (group == groups.end()) {
      groups.push_back({face});
    } else {
      group->push_back(face);
    }
  }
  std::vector<PlaneGrid> grids;
  grids.reserve(groups.size());
  for (std::vector<ShellFace>& group : groups) grids.emplace_back(std::move(group));
  return grids;
}

// Swapping corners 1 and 3 reverses the winding and keeps corner 0 first. On a y plane the corners
// (u0,v0), (u1,v0), (u1,v1) have their normal along x cross z, which is -y, so a top face stays as
// it is and a bottom face is swapped.
Quad facingOutward(Quad quad, int axis, int outward) {
  const Vec3 normal = cross(quad[1] - quad[0], quad[2] - quad[1]);
  if (coordinate(normal, axis) * outward < 0) std::swap(quad[1], quad[3]);
  return quad;
}

/// A face of the plane y = value: u runs along x, v along z.
ShellFace horizontal(double value, int outward, const Rect& r) {
  return {1, value, outward, r.minX, r.maxX, r.minZ, r.maxZ};
}

}  // namespace

// The slabs must not be empty and must run from top to bottom, each starting where the one above
// ends, because a step is placed at the upper layer's bottom.
std::vector<ShellFace> shellFaces(const std::vector<Slab>& slabs, bool closed) {
  std::vector<ShellFace> faces;
  for (const Slab& s : slabs) {
    const Rect& r = s.rect;
    // On an x plane u is y and v is z, on a z plane u is x and v is y, so the height range changes
    // place between these sides.
    faces.push_back({0, r.minX, -1, s.top, s.bottom, r.minZ, r.maxZ});
    faces.push_back({0, r.maxX, 1, s.top, s.bottom, r.minZ, r.maxZ});
    faces.push_back({2, r.minZ, -1, r.minX, r.maxX, s.top, s.bottom});
    faces.push_back({2, r.maxZ, 1, r.minX, r.maxX, s.top, s.bottom});
  }
  // Up is -y: the top face and the steps that face up look towards -1.
  faces.push_back(horizontal(slabs.front().top, -1, slabs.front().rect));
  for (size_t k = 0; k + 1 < slabs.size(); ++k) {
    const double y = slabs[k].bottom;
    // An upper layer over x 0..20 on a lower one over 0..40, with equal z, leaves the strip 20..40
    // facing up here; with the layers exchanged, the next line finds it facing down.
    for (const Rect& r : rectMinus(slabs[k + 1].rect, slabs[k].rect)) faces.push_back(horizontal(y, -1, r));
    for (const Rect& r : rectMinus(slabs[k].rect, slabs[k + 1].rect)) faces.push_back(horizontal(y, 1, r));
  }
  if (closed) faces.push_back(horizontal(slabs.back().bottom, 1, slabs.back().rect));
  return faces;
}

std::vector<Quad> shellQuads(const std::vector<ShellFace>& faces) {
  std::vector<Quad> quads;
  for (const PlaneGrid& grid : planeGrids(faces)) {
    std::vector<char> used(grid.columns() * grid.rows(), 0);
    auto free = [&](size_t i, size_t j) {
      return grid.filled(static_cast<long>(i), static_cast<long>(j)) && !used[j * grid.columns() + i];
    };
    // Greedy cover: a run along u as long as it goes, then as many rows of that run as follow.
    for (size_t j = 0; j < grid.rows(); ++j) {
      for (size_t i = 0; i < grid.columns(); ++i) {
        // In a 2 x 2 grid whose cell (1, 1) is empty, the run from (0, 0) takes both columns of
        // row 0, cannot add row 1, and leaves (0, 1) for a second quad.
        if (!free(i, j)) continue;
        size_t iEnd = i + 1;
        while (iEnd < grid.columns() && free(iEnd, j)) ++iEnd;
        size_t jEnd = j + 1;
        auto rowFree = [&](size_t row) {
          for (size_t k = i; k < iEnd; ++k) {
            if (!free(k, row)) return false;
          }
          return true;
        };
        while (jEnd < grid.rows() && rowFree(jEnd)) ++jEnd;
        for (size_t row = j; row < jEnd; ++row) {
          for (size_t k = i; k < iEnd; ++k) used[row * grid.columns() + k] = 1;
        }
        const double u0 = grid.u(i), u1 = grid.u(iEnd), v0 = grid.v(j), v1 = grid.v(jEnd);
        const int a = grid.axis();
        const double w = grid.value();
        quads.push_back(
            facingOutward({pointOf(a, w, u0, v0), pointOf(a, w, u1, v0), pointOf(a, w, u1, v1), pointOf(a, w, u0, v1)},
                          a, grid.outward()));
      }
    }
  }
  return quads;
}

std::vector<EdgeLine> shellEdges(const std::vector<ShellFace>& faces) {
  // Collinear pieces gathered by line: the direction axis and the two fixed coordinates.
  using LineKey = std::tuple<int, long long, long long>;
  std::map<LineKey, std::vector<std::pair<double, double>>> lines;
  std::map<LineKey, std::pair<double, double>> fixedOf;
  auto add = [&](Vec3 a, Vec3 b) {
    const int along = !near(a.x, b.x) ? 0 : !near(a.y, b.y) ? 1 : 2;
    const int f1 = along == 0 ? 1 : 0, f2 = along == 2 ? 1 : 2;
    const double c1 = coordinate(a, f1), c2 = coordinate(a, f2);
    // Rounding to multiples of the tolerance lets the pieces that two planes give for their common
    // edge meet under one key. The emplace below keeps the first coordinates seen, which then
    // place the whole line.
    const LineKey key{along, std::llround(c1 / kTolerance), std::llround(c2 / kTolerance)};
    const double s = coordinate(a, along), e = coordinate(b, along);
    lines[key].emplace_back(std::min(s, e), std::max(s, e));
    fixedOf.emplace(key, std::make_pair(c1, c2));
  };
  for (const PlaneGrid& grid : planeGrids(faces)) {
    const int a = grid.axis();
    const double w = grid.value();
    for (size_t j = 0; j < grid.rows(); ++j) {
      for (size_t i = 0; i < grid.columns(); ++i) {
        const long li = static_cast<long>(i), lj = static_cast<long>(j);
        if (!grid.filled(li, lj)) continue;
        const double u0 = grid.u(i), u1 = grid.u(i + 1), v0 = grid.v(j), v1 = grid.v(j + 1);
        // An edge arises only where a filled cell meets an empty one, so seams between coplanar
        // faces vanish.
        if (!grid.filled(li, lj - 1)) add(pointOf(a, w, u0, v0), pointOf(a, w, u1, v0));
        if (!grid.filled(li, lj + 1)) add(pointOf(a, w, u0, v1), pointOf(a, w, u1, v1));
        if (!grid.filled(li - 1, lj)) add(pointOf(a, w, u0, v0), pointOf(a, w, u0, v1));
        if (!grid.filled(li + 1, lj)) add(pointOf(a, w, u1, v0), pointOf(a, w, u1, v1));
      }
    }
  }
  std::vector<EdgeLine> edges;
  for (auto& [key, spans] : lines) {
    std::sort(spans.begin(), spans.end());
    const int along = std::get<0>(key);
    const double c1 = fixedOf[key].first, c2 = fixedOf[key].second;
    auto pointAt = [&](double t) {
      if (along == 0) return Vec3{t, c1, c2};
      if (along == 1) return Vec3{c1, t, c2};
      return Vec3{c1, c2, t};
    };
    double start = spans.front().first, end = spans.front().second;
    for (size_t k = 1; k <= spans.size(); ++k) {
      if (k < spans.size() && spans[k].first <= end + kTolerance) {
        end = std::max(end, spans[k].second);
        continue;
      }
      edges.push_back({pointAt(start), pointAt(end)});
      if (k < spans.size()) std::tie(start, end) = spans[k];
    }
  }
  return edges;
}

// Each face in turn offers its plane, which all the points must share. Direction is not compared,
// so faces looking either way count. With no points the answer is true once there is a face.
bool onShell(const std::vector<ShellFace>& faces, const std::vector<Vec3>& points) {
  return std::any_of(faces.begin(), faces.end(), [&](const ShellFace& plane) {
    return std::all_of(points.begin(), points.end(), [&](Vec3 p) {
      if (!near(coordinate(p, plane.axis), plane.value)) return false;
      const int ua = plane.axis == 0 ? 1 : 0, va = plane.axis == 2 ? 1 : 2;
      const double u = coordinate(p, ua), v = coordinate(p, va);
      // The point may lie on any face of the same plane: a shape can span two neighbours.
      return std::any_of(faces.begin(), faces.end(), [&](const ShellFace& f) {
        return f.axis == plane.axis && near(f.value, plane.value) && u >= f.u0 - kTolerance && u <= f.u1 + kTolerance &&
               v >= f.v0 - kTolerance && v <= f.v1 + kTolerance;
      });
    });
  });
}

}  // namespace vorerudiv
