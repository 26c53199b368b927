/*
 * Turns parts given as text into fitting texts and compares them with answers known beforehand.
 * Each case gets a temporary library of its own, in which the part is placed, analysed and handed
 * to boxFiles; an Error raised on the way becomes the result, so a reason for skipping a part is
 * checked like any other answer. The last two tests swap one face of a brickPart for a frame round
 * an opening, to see whether what lies behind it shows.
 */
#include "fitting/part_analysis.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "fitting/box_files.h"
#include "fitting/part_library.h"
#include "fitting/placed_part.h"
#include "platform/error.h"
#include "platform/local_file_system.h"
#include "tiny_library.h"

namespace vorerudiv {
namespace {

using testing::BodyShape;
using testing::brickPart;
using testing::crlf;
using testing::TempDir;

/// The fitting file generated for parts/test.dat, or the message of what stopped it.
std::string fittingOf(const std::map<std::string, std::string>& files) {
  // A new directory for each call keeps the files of one row out of the next, which matters
  // because the rows reuse the name test.dat.
  TempDir dir;
  testing::writePrimitives(dir);
  for (const auto& [path, text] : files) dir.write("lib/" + path, text);
  LocalFileSystem fs;
  PartLibrary library(fs, dir.path() + "/lib");
  try {
    const PlacedNode root = placePart(library, "test.dat");
    return boxFiles("test.dat", library.file("test.dat"), root, analysePart(root)).fitting;
  } catch (const Error& error) {
    return error.what();
  }
}

// Ends its lines in LF, so text built from it goes through crlf. brickPart already returns CR LF,
// and just what is appended to it is converted.
const std::string kHeader = "0 Test\n0 BFC CERTIFY CCW\n";

/// A box-shaped body with no underside, given by its corners.
std::string solid(double x0, double y0, double z0, double x1, double y1, double z1) {
  // Puts a space before each number, so corners can be strung together. std::to_string writes no
  // exponents: 1e20 comes out in full digits.
  auto p = [](double x, double y, double z) {
    std::string text;
    for (const double v : {x, y, z}) text.append(" ").append(std::to_string(v));
    return text;
  };
  // The corners wind so that each face looks outward, as the CCW header promises. This holds for
  // x0 < x1, y0 < y1 and z0 < z1. The first quad's edges run along +z and then +y, whose cross
  // product points to -x, away from the body.
  return "4 16" + p(x0, y0, z0) + p(x0, y0, z1) + p(x0, y1, z1) + p(x0, y1, z0) + "\n" +  //
         "4 16" + p(x1, y0, z0) + p(x1, y1, z0) + p(x1, y1, z1) + p(x1, y0, z1) + "\n" +  //
         "4 16" + p(x0, y0, z0) + p(x0, y1, z0) + p(x1, y1, z0) + p(x1, y0, z0) + "\n" +  //
         "4 16" + p(x0, y0, z1) + p(x1, y0, z1) + p(x1, y1, z1) + p(x0, y1, z1) + "\n" +  //
         "4 16" + p(x0, y0, z0) + p(x1, y0, z0) + p(x1, y0, z1) + p(x0, y0, z1) + "\n" +  //
         "4 16" + p(x0, y1, z0) + p(x0, y1, z1) + p(x1, y1, z1) + p(x1, y1, z0) + "\n";
}

// `files` maps paths below lib/ to their text and must hold parts/test.dat. `expected` is the
// complete fitting text or the complete error message.
struct Row {
  const char* name;
  std::map<std::string, std::string> files;
  std::string expected;
};

TEST(PartAnalysis, FittingFilesOfPartsWithKnownAnswers) {
  // Sits at the origin, midway between the cell centres -10 and 10 of a 1 x 2 part.
  const std::string stud = "1 16 0 0 0 1 0 0 0 1 0 0 0 1 stud.dat\n";
  // Some rows worked through: the quarter turn's matrix gives x' = z and z' = -x, so the studs of
  // the 1 x 2 body at z -10 and 10 land at x -10 and 10. The plate moved by 30 -8 10 has its stud
  // at y -8 and its foot at -8 + 8 = 0. The body 2e20 wide also lies far from the origin, but the
  // message expected is that of the footprint, so that check has to come first.
  const Row rows[] = {
      {"brick 1 x 2",
       {{"parts/test.dat", brickPart("Brick 1 x 2", {2, 1, 24, true})}},
       "Stud -10 0 0\r\nStud 10 0 0\r\nBottom -10 24 0\r\nBottom 10 24 0\r\n"},
      {"plate 2 x 2, points row by row",
       {{"parts/test.dat", brickPart("Plate 2 x 2", {2, 2, 8, true})}},
       "Stud -10 0 -10\r\nStud 10 0 -10\r\nStud -10 0 10\r\nStud 10 0 10\r\n"
       "Bottom -10 8 -10\r\nBottom 10 8 -10\r\nBottom -10 8 10\r\nBottom 10 8 10\r\n"},
      {"solid tile 1 x 2 with a groove round its foot: flat top cells, no room for a stud beneath",
       {{"parts/test.dat", crlf(kHeader + solid(-20, 0, -10, 20, 7, 10) + solid(-19, 7, -9, 19, 8, 9) +
                                "4 16 -20 7 -10 20 7 -10 19 7 -9 -19 7 -9\n4 16 20 7 -10 20 7 10 19 7 9 19 7 -9\n"
                                "4 16 20 7 10 -20 7 10 -19 7 9 19 7 9\n4 16 -20 7 10 -20 7 -10 -19 7 -9 -19 7 9\n")}},
       "Top -10 0 0\r\nTop 10 0 0\r\n"},
      {"brick drawn by a sub-file turned a quarter about y",
       {{"parts/test.dat", crlf(kHeader + "1 16 0 0 0 0 0 1 0 1 0 -1 0 0 s\\body.dat\n")},
        {"parts/s/body.dat", brickPart("~Body", {1, 2, 24, true})}},
       "Stud -10 0 0\r\nStud 10 0 0\r\nBottom -10 24 0\r\nBottom 10 24 0\r\n"},
      {"plate 1 x 1 away from the origin",
       {{"parts/test.dat", crlf(kHeader + "1 16 30 -8 10 1 0 0 0 1 0 0 0 1 s\\body.dat\n")},
        {"parts/s/body.dat", brickPart("~Body", {1, 1, 8, true})}},
       "Stud 30 -8 10\r\nBottom 30 0 10\r\n"},
      {"jumper: one stud between two cells, so no flat cell on top",
       {{"parts/test.dat", brickPart("Jumper", {2, 1, 8, false}) + crlf(stud)}},
       "Stud 0 0 0\r\nBottom -10 8 0\r\nBottom 10 8 0\r\n"},
      {"no stud cell: a pin 8 units thick",
       {{"parts/test.dat", crlf(kHeader + solid(-4, 0, -4, 4, 8, 4))}},
       "smaller than a stud cell (0 studs, 0 upright, 0 cells, 0 under the resting face)"},
      {"solid wedge: no flat top, a stud beneath is shut in",
       {{"parts/test.dat", crlf(kHeader + "4 16 -10 0 -10 10 0 -10 10 24 -10 -10 24 -10\n"
                                          "4 16 -10 0 -10 -10 24 10 10 24 10 10 0 -10\n"
                                          "3 16 -10 0 -10 -10 24 -10 -10 24 10\n3 16 10 0 -10 10 24 10 10 24 -10\n"
                                          "4 16 -10 24 -10 10 24 -10 10 24 10 -10 24 10\n")}},
       "Bottom 0 24 0\r\n"},
      {"plate open below with a hole in its top: no flat cell, a stud beneath shows",
       {{"parts/test.dat",
         crlf(kHeader + "4 16 -20 0 -20 -20 0 20 -20 8 20 -20 8 -20\n4 16 20 0 -20 20 8 -20 20 8 20 20 0 20\n"
                        "4 16 -20 0 -20 -20 8 -20 20 8 -20 20 0 -20\n4 16 -20 0 20 20 0 20 20 8 20 -20 8 20\n"
                        "4 16 -20 0 -20 20 0 -20 20 0 -4 -20 0 -4\n4 16 -20 0 4 20 0 4 20 0 20 -20 0 20\n"
                        "4 16 -20 0 -4 -4 0 -4 -4 0 4 -20 0 4\n4 16 4 0 -4 20 0 -4 20 0 4 4 0 4\n"
                        "4 16 -4 0 -4 -4 8 -4 4 8 -4 4 0 -4\n4 16 -4 0 4 4 0 4 4 8 4 -4 8 4\n")}},
       "no covered stud, flat top cell or closed underside (0 studs, 0 upright, 4 cells, 4 under the resting face)"},
      {"printed side: the print stays in every variant",
       {{"parts/test.dat",
         brickPart("Brick 1 x 2", {2, 1, 24, true}) + crlf("4 4 -5 5 -10.01 5 5 -10.01 5 10 -10.01 -5 10 -10.01\n")}},
       "Stud -10 0 0\r\nStud 10 0 0\r\nBottom -10 24 0\r\nBottom 10 24 0\r\n"},
      {"stud on a side: no Stud line, it stays",
       {{"parts/test.dat",
         brickPart("Brick 1 x 2", {2, 1, 24, true}) + crlf("1 16 20 12 0 0 1 0 -1 0 0 0 0 1 stud.dat\n")}},
       "Stud -10 0 0\r\nStud 10 0 0\r\nBottom -10 24 0\r\nBottom 10 24 0\r\n"},
      {"stud beside the body: no Stud line, the top cells are flat",
       {{"parts/test.dat",
         brickPart("Brick 1 x 2", {2, 1, 24, false}) + crlf("1 16 0 0 30 1 0 0 0 1 0 0 0 1 stud.dat\n")}},
       "Top -10 0 0\r\nTop 10 0 0\r\nBottom -10 24 0\r\nBottom 10 24 0\r\n"},
      {"stud off the lattice on a flat cell",
       {{"parts/test.dat",
         brickPart("Brick 1 x 2", {2, 1, 24, false}) + crlf("1 16 3 0 0 1 0 0 0 1 0 0 0 1 stud.dat\n")}},
       "Stud 3 0 0\r\nBottom -10 24 0\r\nBottom 10 24 0\r\n"},
      {"studs alone", {{"parts/test.dat", crlf(kHeader + stud)}}, "no body (no polygon outside the studs)"},
      // Cut to a cell, a twisted quad gains more corners than a convex one.
      {"twisted quad",
       {{"parts/test.dat", crlf(kHeader + "1 16 0 8 0 6 0 0 0 4 0 0 0 6 s\\b.dat\n")},
        {"parts/s/b.dat", crlf("4 16 6 8 6 4 1 1 6 6 4 1 1 1\n")}},
       "no covered stud, flat top cell or closed underside (0 studs, 0 upright, 1 cells, 0 under the resting face)"},
      // Far-off points: the generated files could not write them, and the reason still can.
      {"footprint wider than any coordinate text",
       {{"parts/test.dat", crlf(kHeader + solid(-1e20, 0, -10, 1e20, 24, 10))}},
       "footprint too large (2e+20 x 20)"},
      {"body taller than any coordinate text",
       {{"parts/test.dat", crlf(kHeader + solid(-10, -1e20, -10, 10, 24, 10))}},
       "too far from the origin (-10 -1e+20 -10)"},
      {"body of a normal size far from the origin",
       {{"parts/test.dat", crlf(kHeader + solid(1e6, 0, -10, 1e6 + 20, 24, 10))}},
       "too far from the origin (1000000 0 -10)"},
      {"just within reach",
       {{"parts/test.dat", crlf(kHeader + solid(2540, 0, -10, 2560, 24, 10))}},
       "Top 2550 0 0\r\nBottom 2550 24 0\r\n"},
      {"edge line far off the body",
       {{"parts/test.dat", brickPart("Brick 1 x 2", {2, 1, 24, true}) + crlf("2 24 0 0 0 1e57 0 0\n")}},
       "too far from the origin (1e+57 0 0)"},
      {"optional line with a control point far off",
       {{"parts/test.dat", brickPart("Brick 1 x 2", {2, 1, 24, true}) + crlf("5 24 0 0 0 0 24 0 1e20 0 0 -1 0 0\n")}},
       "too far from the origin (1e+20 0 0)"},
      {"stud far off the body",
       {{"parts/test.dat",
         brickPart("Brick 1 x 2", {2, 1, 24, false}) + crlf("1 16 1e16 0 0 1 0 0 0 1 0 0 0 1 stud.dat\n")}},
       "too far from the origin (1e+16 0 0)"},
      {"missing sub-file",
       {{"parts/test.dat", crlf(kHeader + "1 16 0 0 0 1 0 0 0 1 0 0 0 1 s\\gone.dat\n")}},
       "missing file s\\gone.dat"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Compares the whole text, so an extra line or another order fails as well. Stud lines come
    // before Top lines and those before Bottom lines, and points run along x within a row of equal
    // z.
    EXPECT_EQ(fittingOf(row.files), row.expected);
  }
}

TEST(PartAnalysis, ARecessInASideStaysAndTheUndersideBehindItIsClosed) {
  // The +z wall of a 1 x 2 brick drawn round a window from x -4 to 4 and y 8 to 16, which ends
  // at the inner wall.
  std::string part = brickPart("Brick 1 x 2", {2, 1, 24, true});
  // Has to match brickPart's output to the byte. If it were not found, replace would throw
  // std::out_of_range, so the test cannot pass on an unchanged wall.
  const std::string fullWall = "4 16 -20 0 10 20 0 10 20 24 10 -20 24 10\r\n";
  // Two full-width strips cover y 0 to 8 and 16 to 24, and two pieces fill x -20 to -4 and 4 to 20
  // beside the window, so 8 x 8 stays open.
  part.replace(part.find(fullWall), fullWall.size(),
               crlf("4 16 -20 0 10 20 0 10 20 8 10 -20 8 10\n4 16 -20 16 10 20 16 10 20 24 10 -20 24 10\n"
                    "4 16 -20 8 10 -4 8 10 -4 16 10 -20 16 10\n4 16 4 8 10 20 8 10 20 16 10 4 16 10\n"));
  // These are the lines of the brick with an unbroken wall: the inner wall behind the window still
  // hides a stud beneath.
  EXPECT_EQ(fittingOf({{"parts/test.dat", part}}),
            "Stud -10 0 0\r\nStud 10 0 0\r\nBottom -10 24 0\r\nBottom 10 24 0\r\n");
}

TEST(PartAnalysis, AHoleInTheTopShowsThroughAnOpenStudOnly) {
  // A plate 1 x 1 whose top leaves a 6 x 6 hole at the stud's foot, above the solid top's inside;
  // an open stud there is no Stud line, as its removal would open the hole.
  std::string part = brickPart("Plate 1 x 1", {1, 1, 8, false});
  const std::string fullTop = "4 16 -10 0 -10 10 0 -10 10 0 10 -10 0 10\r\n";
  // The strips end at z -3 and start again at z 3, and the side pieces do the same along x, which
  // leaves the 6 x 6 hole round the stud's centre.
  part.replace(part.find(fullTop), fullTop.size(),
               crlf("4 16 -10 0 -10 10 0 -10 10 0 -3 -10 0 -3\n4 16 -10 0 3 10 0 3 10 0 10 -10 0 10\n"
                    "4 16 -10 0 -3 -3 0 -3 -3 0 3 -10 0 3\n4 16 3 0 -3 10 0 -3 10 0 3 3 0 3\n"));
  const std::string closed = "1 16 0 0 0 1 0 0 0 1 0 0 0 1 stud.dat\n";
  const std::string open = "1 16 0 0 0 1 0 0 0 1 0 0 0 1 stud2.dat\n";
  // Both parts keep the Bottom line, since the hole stops short of the hollow and a stud beneath
  // stays hidden. The closed stud keeps its Stud line over the same hole.
  EXPECT_EQ(fittingOf({{"parts/test.dat", part + crlf(closed)}}), "Stud 0 0 0\r\nBottom 0 8 0\r\n");
  // No Top line takes the place of the missing Stud line, because a cell with a hole and a stud on
  // it is not flat.
  EXPECT_EQ(fittingOf({{"parts/test.dat", part + crlf(open)}}), "Bottom 0 8 0\r\n");
}

}  // namespace
}  // namespace vorerudiv
