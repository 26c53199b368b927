#pragma once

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

/// Everything of the tree that is neither a top stud nor lies on one of `faces`: a sub-file
/// that is kept whole stays a reference, the rest is written out shape by shape, counter-
/// clockwise where the winding is known.
void addUnderside(const PlacedNode& root, const std::vector<ShellFace>& faces, GeometryLines& lines);

}  // namespace vorerudiv
