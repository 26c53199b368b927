#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "fitting/placed_part.h"
#include "fitting/shell.h"

namespace vorerudiv {

/// Geometry lines of a generated file, every number written as coordinate text. Lines whose
/// winding is unknown go to `unculled`, to be drawn with culling switched off.
struct GeometryLines {
  std::vector<std::string> culled;
  std::vector<std::string> unculled;

  /// All lines in file order: the unculled ones inside BFC NOCLIP ... BFC CLIP.
  void appendTo(std::vector<std::string>& out) const;
};

/// The type-1 line placing `node`'s file in the part's frame, after a BFC INVERTNEXT line when
/// the way down inverts it.
void addReference(const PlacedNode& node, GeometryLines& lines);

/// Quads in colour 16 and edge lines in colour 24.
void addShell(const std::vector<Quad>& quads, const std::vector<EdgeLine>& edges, GeometryLines& lines);

/// What of a part's tree a variant keeps.
struct Keeping {
  std::function<bool(const PlacedNode&)> node;    ///< false leaves the node and all below it out
  std::function<bool(const PlacedShape&)> shape;  ///< false leaves the shape out
};

/// What `keeping` keeps of the tree: a sub-file kept whole stays a reference, the rest is
/// written out shape by shape, counter-clockwise where the winding is known. Returns how many
/// shapes the lines draw.
size_t addKept(const PlacedNode& root, const Keeping& keeping, GeometryLines& lines);

/// Everything of the tree that is neither a top stud nor lies on one of `faces`. Returns how many
/// shapes the lines draw.
size_t addUnderside(const PlacedNode& root, const std::vector<ShellFace>& faces, GeometryLines& lines);

}  // namespace vorerudiv
