#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "fitting/placed_part.h"
#include "fitting/stack_analysis.h"
#include "fitting/underside.h"

namespace vorerudiv {

/// What the generator knows of a part: where other parts cover it, and what of it may go.
struct PartAnalysis {
  std::vector<FittingLine> points;       ///< Stud lines, then Top lines, then Bottom lines
  std::vector<const PlacedNode*> studs;  ///< the stud of each Stud line, nodes of the analysed tree
  /// The closed underside of the Bottom lines; none without Bottom lines.
  std::shared_ptr<const Underside> underside;
  /// The part as a stack of boxes when that reading gives the very same lines: its shells may
  /// then stand for the part's walls.
  std::optional<StackAnalysis> stack;
};

/// Describes the part whose tree is `root`, which must outlive the result, by local tests:
/// - a Stud line at each upright top stud (turned about y, stretched in y at most) whose 20 x 20
///   cell the part draws flat and closed at the stud's foot, with nothing of the part above;
/// - a lattice of 20-unit cells in x and z, the one most of the part's cells lie on;
/// - a Top line at each lattice cell without a stud whose top the part draws flat and closed,
///   at the height of that top, with nothing above;
/// - a Bottom line at each lattice cell of the resting plane (the part's lowest height) where a
///   stud beneath would be enclosed by the part and closed above (see findUnderside).
/// Raises NotAnalysable when no line passes, and for a footprint over 128 studs a side or a point
/// more than 2560 units from the origin on an axis.
PartAnalysis analysePart(const PlacedNode& root);

}  // namespace vorerudiv
