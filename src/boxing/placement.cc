/*
 * Picks the placements that boxing can handle and reads their numbers. The test must come first,
 * since the reader skips the matrix fields it fixes.
 */
#include "boxing/placement.h"

#include "model/integer_text.h"
#include "model/number_text.h"

namespace vorerudiv {

bool isEligiblePlacement(std::string_view line, const LineFields& fields, const Transparency& transparency,
                         std::uint32_t section) {
  if (ldLineType(line) != 1) return false;
  if (transparency.isTransparent(readInteger(field(fields, 2)), section)) return false;
  // The fields are compared as text, so "1.0" fails although it equals 1. With these values the
  // matrix leaves y alone and acts only on x and z.
  return field(fields, 7) == "0" && field(fields, 9) == "0" && field(fields, 10) == "1" && field(fields, 11) == "0" &&
         field(fields, 13) == "0" && field(fields, 15).size() > 4;
}

PlacementParameters readPlacementParameters(const LineFields& fields) {
  PlacementParameters p{};
  p.x = readNumber(field(fields, 3));
  p.y = readNumber(field(fields, 4));
  p.z = readNumber(field(fields, 5));
  p.a = readNumber(field(fields, 6));
  p.c = readNumber(field(fields, 8));
  p.g = readNumber(field(fields, 12));
  p.i = readNumber(field(fields, 14));
  return p;
}

}  // namespace vorerudiv
