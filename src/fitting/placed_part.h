#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fitting/stud_primitives.h"
#include "fitting/transform.h"

namespace vorerudiv {

class PartLibrary;

/// A shape of a part's file tree carried into the part's own frame.
struct PlacedShape {
  int type = 0;
  std::string colour;  ///< resolved: "16" and "24" stand for the part's colour and its edge colour
  std::array<Vec3, 4> points{};
  bool windingKnown = false;
  /// Its vertices, in this order, run clockwise seen from its front in the part frame.
  bool reversed = false;

  /// Number of vertices that carry the shape's own geometry (an optional line's control points not).
  int vertexCount() const { return type == 3 ? 3 : type == 4 ? 4 : 2; }
};

/// One file of a part's tree, placed in the part's frame: the part itself at the root, below it
/// each type-1 line with the placement composed from the root down.
struct PlacedNode {
  std::string name;  ///< the file name as the parent's line wrote it; empty at the root
  std::string colour;
  Transform toPart;
  bool inverted = false;        ///< an odd number of INVERTNEXT statements on the way down
  bool cullable = true;         ///< every line on the way down is certified with culling on
  std::optional<TopStud> stud;  ///< set for a top stud primitive, which variants keep or drop whole
  std::vector<PlacedShape> shapes;
  std::vector<PlacedNode> children;
};

/// The file tree of the part `name` (looked up like any reference), every sub-file expanded
/// with its full transform, the top stud primitives too. Raises the library's errors,
/// "NAME: too deeply nested" for a file that references itself, and NotAnalysable for a tree of
/// more than a million sub-files and shapes.
PlacedNode placePart(PartLibrary& library, std::string_view name);

/// The tree of a file that is not in the library, given by its bytes (a variant before it is
/// written); its sub-files are looked up in the library.
PlacedNode placeFileText(PartLibrary& library, std::string_view bytes);

/// A top stud node of such a tree, kept whole there, expanded like any other sub-file (studs
/// below it again kept whole). Raises what placePart raises.
PlacedNode expandedStud(PartLibrary& library, const PlacedNode& stud);

}  // namespace vorerudiv
