#include "fitting/placed_part.h"

#include "fitting/part_file.h"
#include "fitting/part_library.h"
#include "platform/error.h"

namespace vorerudiv {
namespace {

// Real parts nest a handful of levels; a file that includes itself nests without end.
constexpr int kMaxDepth = 32;

std::string resolvedColour(const std::string& written, const std::string& parent) {
  return written == kMainColour ? parent : written;
}

void expand(PartLibrary& library, const PartFile& file, PlacedNode& node, int depth) {
  if (depth > kMaxDepth) throw Error(node.name + ": too deeply nested");
  const bool mirrored = node.toPart.determinant() < 0;
  for (const Shape& shape : file.shapes) {
    PlacedShape placed;
    placed.type = shape.type;
    placed.colour = resolvedColour(shape.colour, node.colour);
    for (int k = 0; k < 4; ++k) placed.points[k] = node.toPart.apply(shape.points[k]);
    placed.windingKnown = shape.windingKnown && node.cullable;
    placed.reversed = shape.counterClockwise == (mirrored != node.inverted);
    node.shapes.push_back(placed);
  }
  for (const Reference& reference : file.references) {
    PlacedNode child;
    child.name = reference.name;
    child.colour = resolvedColour(reference.colour, node.colour);
    child.toPart = node.toPart.then(reference.placement);
    child.inverted = node.inverted != reference.invertNext;
    child.cullable = node.cullable && reference.cullable;
    const PartFile& sub = library.file(reference.name);
    child.stud = topStudPrimitive(reference.name);
    if (!child.stud) expand(library, sub, child, depth + 1);
    node.children.push_back(std::move(child));
  }
}

}  // namespace

PlacedNode placePart(PartLibrary& library, std::string_view name) {
  PlacedNode root;
  root.colour = std::string(kMainColour);
  const PartFile& file = library.file(name);
  root.cullable = file.certified;
  expand(library, file, root, 0);
  return root;
}

}  // namespace vorerudiv
