#include "fitting/ldraw_lines.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "model/coordinate_text.h"

namespace vorerudiv {
namespace {

void appendPoint(std::string& line, Vec3 p) {
  for (const double value : {p.x, p.y, p.z}) {
    line += ' ';
    line += FloatToLDraw(value);
  }
}

std::string shapeLine(int type, const std::string& colour, const std::vector<Vec3>& points) {
  std::string line = std::to_string(type) + " " + colour;
  for (const Vec3 p : points) appendPoint(line, p);
  return line;
}

/// The points that must lie on the shell for the shape to be part of it: its own vertices and,
/// so that a shape spanning an opening is not taken for the surface around it, their centre.
std::vector<Vec3> testPoints(const PlacedShape& shape) {
  std::vector<Vec3> points(shape.points.begin(), shape.points.begin() + shape.vertexCount());
  Vec3 centre;
  for (const Vec3 p : points) centre = centre + p;
  points.push_back((1.0 / static_cast<double>(points.size())) * centre);
  return points;
}

bool liesOnShell(const PlacedShape& shape, const std::vector<ShellFace>& faces) {
  return onShell(faces, testPoints(shape));
}

/// The number of shapes below the node when everything there is kept, else nothing.
std::optional<size_t> keptWhole(const PlacedNode& node, const Keeping& keeping) {
  if (!keeping.node(node)) return std::nullopt;
  size_t count = 0;
  for (const PlacedShape& shape : node.shapes) {
    if (!keeping.shape(shape)) return std::nullopt;
    ++count;
  }
  for (const PlacedNode& child : node.children) {
    const std::optional<size_t> below = keptWhole(child, keeping);
    if (!below) return std::nullopt;
    count += *below;
  }
  return count;
}

void addShape(const PlacedShape& shape, GeometryLines& lines) {
  std::vector<Vec3> points(shape.points.begin(), shape.points.begin() + (shape.type == 5 ? 4 : shape.vertexCount()));
  const bool polygon = shape.type == 3 || shape.type == 4;
  if (polygon && shape.windingKnown && shape.reversed) std::reverse(points.begin() + 1, points.end());
  (polygon && !shape.windingKnown ? lines.unculled : lines.culled)
      .push_back(shapeLine(shape.type, shape.colour, points));
}

bool exactInText(const PlacedShape& shape) {
  for (const Vec3& p : shape.points) {
    for (const double v : {p.x, p.y, p.z}) {
      if (std::fabs(v * 10000 - std::round(v * 10000)) > 1e-6) return false;
    }
  }
  return true;
}

/// True when the shapes the node would be written out as, shape by shape, keep their places in
/// at most four decimals; sub-files kept whole or left out are no matter.
bool expandsExactly(const PlacedNode& node, const Keeping& keeping) {
  for (const PlacedShape& shape : node.shapes) {
    if (keeping.shape(shape) && !exactInText(shape)) return false;
  }
  return std::all_of(node.children.begin(), node.children.end(), [&](const PlacedNode& child) {
    return !keeping.node(child) || keptWhole(child, keeping) || expandsExactly(child, keeping);
  });
}

/// True when the keeping leaves out a sub-file below the node (a covered stud).
bool dropsANode(const PlacedNode& node, const Keeping& keeping) {
  return std::any_of(node.children.begin(), node.children.end(),
                     [&](const PlacedNode& child) { return !keeping.node(child) || dropsANode(child, keeping); });
}

size_t shapesBelow(const PlacedNode& node) {
  size_t count = node.shapes.size();
  for (const PlacedNode& child : node.children) count += shapesBelow(child);
  return count;
}

size_t addNode(const PlacedNode& node, bool root, const Keeping& keeping, GeometryLines& lines) {
  if (!keeping.node(node)) return 0;
  if (!root) {
    if (const std::optional<size_t> whole = keptWhole(node, keeping)) {
      addReference(node, lines);
      return *whole;
    }
    // Written out shape by shape the sub-file would move by the rounding of its corners, and
    // its faces would no longer be quite those of the part: it stays whole instead.
    if (!dropsANode(node, keeping) && !expandsExactly(node, keeping)) {
      addReference(node, lines);
      return shapesBelow(node);
    }
  }
  size_t count = 0;
  for (const PlacedShape& shape : node.shapes) {
    if (!keeping.shape(shape)) continue;
    addShape(shape, lines);
    ++count;
  }
  for (const PlacedNode& child : node.children) count += addNode(child, false, keeping, lines);
  return count;
}

}  // namespace

void GeometryLines::appendTo(std::vector<std::string>& out) const {
  out.insert(out.end(), culled.begin(), culled.end());
  if (unculled.empty()) return;
  out.emplace_back("0 BFC NOCLIP");
  out.insert(out.end(), unculled.begin(), unculled.end());
  out.emplace_back("0 BFC CLIP");
}

void addReference(const PlacedNode& node, GeometryLines& lines) {
  std::string line = "1 " + node.colour;
  for (const double value : node.toPart.v) {
    line += ' ';
    line += FloatToLDraw(value);
  }
  line += ' ';
  line += node.name;
  std::vector<std::string>& target = node.cullable ? lines.culled : lines.unculled;
  // An inverted sub-file under culling switched off shows both sides anyway.
  if (node.inverted && node.cullable) target.emplace_back("0 BFC INVERTNEXT");
  target.push_back(std::move(line));
}

void addShell(const std::vector<Quad>& quads, const std::vector<EdgeLine>& edges, GeometryLines& lines) {
  for (const Quad& quad : quads) lines.culled.push_back(shapeLine(4, "16", {quad.begin(), quad.end()}));
  for (const EdgeLine& edge : edges) lines.culled.push_back(shapeLine(2, "24", {edge.a, edge.b}));
}

size_t addKept(const PlacedNode& root, const Keeping& keeping, GeometryLines& lines) {
  return addNode(root, true, keeping, lines);
}

size_t addUnderside(const PlacedNode& root, const std::vector<ShellFace>& faces, GeometryLines& lines) {
  const Keeping keeping{[](const PlacedNode& node) { return !node.stud; },
                        [&](const PlacedShape& shape) { return !liesOnShell(shape, faces); }};
  return addKept(root, keeping, lines);
}

}  // namespace vorerudiv
