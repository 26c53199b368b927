#pragma once

#include <string_view>

#include "model/line_fields.h"

namespace vorerudiv {

/// True for a type-1 line whose colour is outside 32 to 47, whose matrix fields b, d, e, f, h read
/// exactly "0", "0", "1", "0", "0", and whose file name has more than four characters. The colour
/// of every type-1 line is read, first: raises "'TEXT' is not a valid integer value".
bool isEligiblePlacement(std::string_view line, const LineFields& fields);

/// The numbers of an eligible placement that the engine uses; b, d, e, f, h are fixed by eligibility.
struct PlacementParameters {
  double x, y, z;  // position
  double a, c;     // first matrix row, x and z parts
  double g, i;     // third matrix row, x and z parts
};

/// Reads fields 3, 4, 5, 6, 8, 12 and 14 in that order. Raises the conversion error.
PlacementParameters readPlacementParameters(const LineFields& fields);

}  // namespace vorerudiv
