#pragma once

#include <string>

namespace vorerudiv::bench {

/// Writes into `directory` a box library "ldraw" (fitting files and variants under a lower-case
/// parts/b/) and a model "town.ldr" of exactly `placements` type-1 lines, laid out as a town of
/// houses: floors of 2 x 4 plates, running-bond walls of 1 x N bricks of several lengths (the side
/// walls turned a quarter), tiles on the floors and on some wall tops, transparent windows, tilted
/// antennas, parts without fitting files and a brick whose stud variant is missing, with comments,
/// steps, edge lines and blank lines between them. The same arguments give the same bytes.
/// `sections` above 1 spreads the houses over that many "0 FILE" sections of a multi-part document.
void writeTownLayout(const std::string& directory, long placements, int sections = 1);

}  // namespace vorerudiv::bench
