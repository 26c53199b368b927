#include "fitting/placed_part.h"

#include <string>

#include "fitting/not_analysable.h"
#include "fitting/part_file.h"
#include "fitting/part_library.h"
#include "platform/error.h"

namespace vorerudiv {
namespace {

// Real parts nest a handful of levels; a file that includes itself nests without end.
constexpr int kMaxDepth = 32;
// Real parts place a few thousand sub-files and a few ten thousand shapes; files that place
// their sub-files several times each can multiply that beyond any memory.
constexpr long kMaxPlacedLines = 1'000'000;

/// Counts the sub-files and shapes placed so far in one part's tree.
class PlacedLines {
 public:
  void add(std::size_t count) {
    placed_ += static_cast<long>(count);
    if (placed_ > kMaxPlacedLines) {
      throw NotAnalysable("too large to expand", "more than " + std::to_string(kMaxPlacedLines) + " placed lines");
    }
  }

 private:
  long placed_ = 0;
};

std::string resolvedColour(const std::string& written, const std::string& parent) {
  return written == kMainColour ? parent : written;
}

void expand(PartLibrary& library, const PartFile& file, PlacedNode& node, int depth, PlacedLines& placed) {
  if (depth > kMaxDepth) throw Error(node.name + ": too deeply nested");
  placed.add(file.shapes.size() + file.references.size());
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
    expand(library, sub, child, depth + 1, placed);
    node.children.push_back(std::move(child));
  }
}

PlacedNode placeFile(PartLibrary& library, const PartFile& file) {
  PlacedNode root;
  root.colour = std::string(kMainColour);
  root.cullable = file.certified;
  PlacedLines placed;
  expand(library, file, root, 0, placed);
  return root;
}

}  // namespace

PlacedNode placePart(PartLibrary& library, std::string_view name) { return placeFile(library, library.file(name)); }

PlacedNode placeFileText(PartLibrary& library, std::string_view bytes) {
  return placeFile(library, parsePartFile(bytes));
}

PlacedNode expandedStud(PartLibrary& library, const PlacedNode& stud) {
  PlacedNode node = stud;
  node.shapes.clear();
  node.children.clear();
  PlacedLines placed;
  expand(library, library.file(stud.name), node, 1, placed);
  return node;
}

}  // namespace vorerudiv
