#pragma once

#include <string>
#include <vector>

#include "fitting/body_profile.h"
#include "fitting/placed_part.h"

namespace vorerudiv {

/// One line of a fitting file: "Stud", "Top" or "Bottom" and a position in the part's frame.
struct FittingLine {
  std::string kind;
  Vec3 at;

  bool operator==(const FittingLine& other) const {
    return kind == other.kind && near(at.x, other.at.x) && near(at.y, other.at.y) && near(at.z, other.at.z);
  }
};

/// A part whose body is a stack of boxes, so that its outer walls can be drawn as a shell.
struct StackAnalysis {
  std::vector<Slab> slabs;               ///< the body, a stack of boxes from the top down
  std::vector<const PlacedNode*> studs;  ///< the top studs, nodes of the analysed tree
  std::vector<FittingLine> points;       ///< Stud lines, then Top lines, then Bottom lines
};

/// Describes the part whose tree is `root`, which must outlive the result, as a stack of boxes:
/// - studs are the top stud primitives, upright and unscaled, each standing on an exposed top
///   face of the body and on the 10-unit lattice of the footprint's stud grid; a "Stud" line
///   at each one's origin;
/// - the body is everything else; only the part's colour and edge colour may appear in it; it
///   must be a stack of boxes (see bodySlabs) whose overall footprint measures whole multiples
///   of 20 units and at most 2560 units a side, with no polygon outside the stack and the top face and every step
///   between layers drawn without a hole (stud feet aside, but not the hole of an open stud);
/// - the stud grid runs at 20-unit steps from 10 units inside the footprint's corner;
/// - a "Top" line at each grid position of an exposed top face whose whole 20 x 20 cell is flat
///   and free of studs, at the face's height;
/// - a "Bottom" line at each grid position under the lowest layer, at the body's bottom; every
///   cell the lowest layer reaches must hold a whole stud foot.
/// Raises NotAnalysable with the first rule that fails.
StackAnalysis analyseStack(const PlacedNode& root);

}  // namespace vorerudiv
