#pragma once

#include <cstdint>
#include <string_view>

#include "boxing/transparency.h"
#include "model/line_fields.h"

namespace vorerudiv {

/// True for a type-1 line whose colour is not transparent where it stands (in the document's
/// section `section`), whose matrix fields b, d, e, f, h read exactly "0", "0", "1", "0", "0",
/// and whose file name has more than four characters. What shows through a part is in sight,
/// and so is the part's own underside through its walls. The colour of every type-1 line is
/// read, first: raises "'TEXT' is not a valid integer value".
bool isEligiblePlacement(std::string_view line, const LineFields& fields, const Transparency& transparency,
                         std::uint32_t section);

/// The numbers of an eligible placement that the engine uses; b, d, e, f, h are fixed by eligibility.
struct PlacementParameters {
  double x, y, z;  // position
  double a, c;     // first matrix row, x and z parts
  double g, i;     // third matrix row, x and z parts
};

/// Reads fields 3, 4, 5, 6, 8, 12 and 14 in that order. Raises the conversion error.
PlacementParameters readPlacementParameters(const LineFields& fields);

}  // namespace vorerudiv
