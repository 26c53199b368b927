#pragma once

#include <string>

#include "support/temp_dir.h"

namespace vorerudiv::testing {

/// Shapes for tiny LDraw libraries written by the tests. Bodies are centred on the part's
/// origin, top face at y = 0, `columns` along x and `rows` along z in 20-unit cells.
struct BodyShape {
  int columns = 1;
  int rows = 2;
  int height = 24;
  bool studs = true;
};

/// A part file: the outer walls and the top face as quads, the underside as the inverted box
/// primitive with a rim of quads at the bottom, a stud on every cell when asked.
std::string brickPart(const std::string& title, const BodyShape& shape);

/// Writes p/stud.dat (an octagonal stud, radius 6, height 4), p/stud2.dat (the same stud open
/// down to its foot through a hole of radius 4) and p/box5.dat (a unit box open at y = 0, faces
/// outward) below `root` of `dir`.
void writePrimitives(const TempDir& dir, const std::string& root = "lib");

/// The file's lines joined with CR LF, as library files come.
std::string crlf(const std::string& lines);

}  // namespace vorerudiv::testing
