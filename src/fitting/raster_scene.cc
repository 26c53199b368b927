/*
 * Flattens a placed part tree into one list of coloured triangles in the part's frame, the form
 * the rasteriser takes. The tree is walked depth first, polygons are wound consistently and split,
 * and colour codes become integers that can be compared. Boxes are turned into the same kind of
 * triangles, so they can be drawn by the same code.
 */
#include "fitting/raster_scene.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <system_error>

namespace vorerudiv {
namespace {

void addPolygon(const PlacedShape& shape, int colour, std::vector<RasterTriangle>& out) {
  std::array<Vec3, 4> p = shape.points;
  // Only the vertices in use are reversed, since a triangle's fourth point is no corner. A
  // reversed quad becomes p3, p2, p1, p0, and both halves cut along its first diagonal keep that
  // winding.
  if (shape.reversed) std::reverse(p.begin(), p.begin() + shape.vertexCount());
  out.push_back({{p[0], p[1], p[2]}, colour, shape.windingKnown});
  if (shape.type == 4) out.push_back({{p[0], p[2], p[3]}, colour, shape.windingKnown});
}

void collect(PartLibrary& library, const PlacedNode& node, std::vector<RasterTriangle>& out) {
  if (node.stud && node.shapes.empty() && node.children.empty()) {
    // A stud whose file draws nothing expands to itself again: it adds nothing.
    const PlacedNode expanded = expandedStud(library, node);
    // The triangles are copied into `out`, so the expansion may go out of scope afterwards.
    if (!expanded.shapes.empty() || !expanded.children.empty()) collect(library, expanded, out);
    return;
  }
  for (const PlacedShape& shape : node.shapes) {
    if (shape.type == 3 || shape.type == 4) addPolygon(shape, colourNumber(shape.colour), out);
  }
  for (const PlacedNode& child : node.children) collect(library, child, out);
}

}  // namespace

int colourNumber(const std::string& colour) {
  constexpr std::uint32_t kOthers = 1u << 30;
  std::uint32_t value = 0;
  // std::from_chars accepts no 0x prefix, so it is skipped here; a bare "0x" is read as decimal,
  // stops at the x and ends up hashed.
  const bool hex = colour.size() > 2 && colour[0] == '0' && (colour[1] == 'x' || colour[1] == 'X');
  const char* first = colour.data() + (hex ? 2 : 0);
  const char* last = colour.data() + colour.size();
  const auto [end, error] = std::from_chars(first, last, value, hex ? 16 : 10);
  // The whole text must be a number below 2^30: "16" and "0x10" both give 16, while "16a" and an
  // empty code are hashed.
  if (error == std::errc() && end == last && first != last && value < kOthers) return static_cast<int>(value);
  std::uint32_t hash = 2166136261u;  // FNV-1a
  for (const char c : colour) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  // Hashed codes land in 2^30 to 2^31 - 1, clear of the plain numbers and still within a 32-bit
  // int.
  return static_cast<int>(kOthers + hash % kOthers);
}

std::vector<RasterTriangle> sceneTriangles(PartLibrary& library, const PlacedNode& root) {
  std::vector<RasterTriangle> out;
  collect(library, root, out);
  return out;
}

bool Box::holds(Vec3 p) const {
  return p.x >= min.x - kTolerance && p.x <= max.x + kTolerance && p.y >= min.y - kTolerance &&
         p.y <= max.y + kTolerance && p.z >= min.z - kTolerance && p.z <= max.z + kTolerance;
}

std::vector<RasterTriangle> boxTriangles(const Box& box, int colour) {
  auto corner = [&](int k) {
    return Vec3{k & 1 ? box.max.x : box.min.x, k & 2 ? box.max.y : box.min.y, k & 4 ? box.max.z : box.min.z};
  };
  // Each face by its four corners, bits x = 1, y = 2, z = 4, counter-clockwise from outside.
  static constexpr std::array<std::array<int, 4>, 6> kFaces{
      {{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}}};
  std::vector<RasterTriangle> out;
  for (const auto& f : kFaces) {
    // Marked not cullable, so the box also shows when seen from inside.
    out.push_back({{corner(f[0]), corner(f[1]), corner(f[2])}, colour, false});
    out.push_back({{corner(f[0]), corner(f[2]), corner(f[3])}, colour, false});
  }
  return out;
}

}  // namespace vorerudiv
