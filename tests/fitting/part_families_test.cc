#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fitting/box_files.h"
#include "fitting/part_analysis.h"
#include "fitting/part_library.h"
#include "fitting/placed_part.h"
#include "platform/error.h"
#include "platform/local_file_system.h"
#include "shape_builder.h"
#include "tiny_library.h"

namespace vorerudiv {
namespace {

using testing::rectOutline;
using testing::roundOutline;
using testing::ShapeBuilder;
using testing::TempDir;

/// One family of parts: a small member of it, what its fitting file must say, which variants
/// it gets, a line each of them keeps (what stays visible) and a line of the hollow, which the
/// variants leave out where they stand for a covered underside.
struct Family {
  const char* name;
  std::string part;
  std::string fitting;
  std::vector<std::string> variants;
  std::string kept;
  std::string hidden;
};

/// A hollow brick or plate of `columns` x `rows` cells, its walls 4 thick, studs on every cell.
ShapeBuilder brick(int columns, int rows, double height, bool studs) {
  const double x = 10.0 * columns, z = 10.0 * rows;
  ShapeBuilder b;
  b.hollow(rectOutline(-x, -z, x, z), rectOutline(-x + 4, -z + 4, x - 4, z - 4), height);
  for (int c = 0; c < columns && studs; ++c) {
    for (int r = 0; r < rows; ++r) b.stud(-x + 10 + 20 * c, 0, -z + 10 + 20 * r);
  }
  return b;
}

/// A Technic brick 1 x 2 made of boxes: a hole along z at x = 0 through its front and back
/// walls, lined by a square tube across the hollow when `lined`.
std::string technicBrick(bool lined) {
  ShapeBuilder b;
  b.box(-20, 0, -10, 20, 4, 10);                            // the top, the hollow's ceiling below it
  b.box(-20, 4, -6, -16, 24, 6).box(16, 4, -6, 20, 24, 6);  // the ends
  for (const double z0 : {-10.0, 6.0}) {                    // front and back round the hole
    b.box(-20, 4, z0, -4, 24, z0 + 4).box(4, 4, z0, 20, 24, z0 + 4);
    b.box(-4, 4, z0, 4, 10, z0 + 4).box(-4, 18, z0, 4, 24, z0 + 4);
  }
  if (lined) {
    b.box(-5, 9, -10, 5, 10, 10).box(-5, 18, -10, 5, 19, 10);
    b.box(-5, 10, -10, -4, 18, 10).box(4, 10, -10, 5, 18, 10);
  }
  return b.stud(-10, 0, 0).stud(10, 0, 0).part("Technic Brick 1 x 2");
}

/// A tile 1 x 2 made of boxes whose top is four bars with slots 4 wide between them.
std::string grilleTile() {
  ShapeBuilder b;
  b.box(-20, 0, -10, -16, 8, 10).box(16, 0, -10, 20, 8, 10);
  b.box(-16, 0, -10, 16, 8, -6).box(-16, 0, 6, 16, 8, 10);
  for (const double x : {-16.0, -8.0, 0.0, 8.0}) b.box(x, 0, -6, x + 4, 2, 6);
  return b.part("Tile 1 x 2 Grille");
}

/// A plate 1 x 1 made of boxes whose open stud stands over a hole through its top.
std::string hollowStudPlate() {
  ShapeBuilder b;
  b.box(-10, 0, -10, -4, 4, 10).box(4, 0, -10, 10, 4, 10);
  b.box(-4, 0, -10, 4, 4, -4).box(-4, 0, 4, 4, 4, 10);
  b.box(-10, 4, -10, -6, 8, 10).box(6, 4, -10, 10, 8, 10);
  b.box(-6, 4, -10, 6, 8, -6).box(-6, 4, 6, 6, 8, 10);
  return b.stud(0, 0, 0, "stud2.dat").part("Plate 1 x 1 with Hollow Stud");
}

const std::string kBrickBottoms = "Bottom -10 24 0\r\nBottom 10 24 0\r\n";

std::vector<Family> families() {
  return {
      {"off-grid footprint: plate 1 x 2 with a clip beyond its side",
       brick(2, 1, 8, true).box(-4, 2, 10, 4, 6, 16).part("Plate 1 x 2 with Clip"),
       "Stud -10 0 0\r\nStud 10 0 0\r\nBottom -10 8 0\r\nBottom 10 8 0\r\n",
       {"fam.dat", "Tfam.dat", "Bfam.dat"},
       "4 16 -4 2 16 4 2 16 4 6 16 -4 6 16",
       "4 16 -16 4 -6 -16 4 6 16 4 6 16 4 -6"},
      {"wing: plate 2 x 2 with a corner cut, whose hollow opens below the cut cell",
       ShapeBuilder()
           .hollow({{-20, -20}, {-20, 20}, {0, 20}, {20, 0}, {20, -20}},
                   {{-16, -16}, {-16, 16}, {-1.6569, 16}, {16, -1.6569}, {16, -16}}, 8)
           .stud(-10, 0, -10)
           .stud(10, 0, -10)
           .stud(-10, 0, 10)
           .part("Wedge Plate 2 x 2"),
       "Stud -10 0 -10\r\nStud 10 0 -10\r\nStud -10 0 10\r\n",
       {"fam.dat", "Tfam.dat"},
       "4 16 0 0 20 20 0 0 20 8 0 0 8 20",
       "4 16 -16 4 -16 -16 4 16 -1.6569 4 16 16 4 -1.6569"},
      {"slope: the stud on the high cell, the sloped face kept",
       ShapeBuilder()
           .hollow(rectOutline(-10, -20, 10, 0), rectOutline(-6, -16, 6, -4), 24)
           .solidAlongX({{0, 0}, {20, 20}, {24, 20}, {24, 0}}, -10, 10)
           .stud(0, 0, -10)
           .part("Slope Brick 45 1 x 2"),
       "Stud 0 0 -10\r\nBottom 0 24 -10\r\nBottom 0 24 10\r\n",
       {"fam.dat", "Tfam.dat", "Bfam.dat"},
       "4 16 -10 0 0 -10 20 20 10 20 20 10 0 0",
       "4 16 -6 4 -16 -6 4 -4 6 4 -4 6 4 -16"},
      {"inverted slope: no Bottom line under the slope, a Top line on its flat top",
       ShapeBuilder()
           .hollow(rectOutline(-10, -20, 10, 0), rectOutline(-6, -16, 6, -4), 24)
           .solidAlongX({{0, 0}, {0, 20}, {4, 20}, {24, 0}}, -10, 10)
           .stud(0, 0, -10)
           .part("Slope Brick 45 1 x 2 Inverted"),
       "Stud 0 0 -10\r\nTop 0 0 10\r\nBottom 0 24 -10\r\n",
       {"fam.dat", "Tfam.dat", "Bfam.dat"},
       "4 16 -10 4 20 -10 24 0 10 24 0 10 4 20",
       "4 16 -6 4 -16 -6 4 -4 6 4 -4 6 4 -16"},
      {"Technic brick: the lined hole stays, the hollow behind it goes",
       technicBrick(true),
       "Stud -10 0 0\r\nStud 10 0 0\r\n" + kBrickBottoms,
       {"fam.dat", "Tfam.dat", "Bfam.dat"},
       "4 16 -5 10 -10 5 10 -10 5 10 10 -5 10 10",
       "4 16 -20 4 -10 20 4 -10 20 4 10 -20 4 10"},
      {"Technic brick with an unlined hole: a stud beneath shows through it",
       technicBrick(false),
       "Stud -10 0 0\r\nStud 10 0 0\r\n",
       {"fam.dat", "Tfam.dat"},
       "4 16 -20 4 -10 20 4 -10 20 4 10 -20 4 10",
       ""},
      {"round plate 1 x 1: its cell is no flat square, its hollow holds a stud",
       ShapeBuilder()
           .hollow(roundOutline(0, 0, 10, 16), roundOutline(0, 0, 6, 16), 8)
           .stud(0, 0, 0)
           .part("Plate 1 x 1 Round"),
       "Bottom 0 8 0\r\n",
       {"fam.dat", "Bfam.dat"},
       "1 16 0 0 0 1 0 0 0 1 0 0 0 1 stud.dat",
       "4 16 6 4 0 5.5433 4 -2.2961 5.5433 8 -2.2961 6 8 0"},
      {"round plate 2 x 2: a stud beneath a corner cell reaches into the wall",
       ShapeBuilder()
           .hollow(roundOutline(0, 0, 20, 16), roundOutline(0, 0, 16, 16), 8)
           .stud(-10, 0, -10)
           .stud(10, 0, -10)
           .stud(-10, 0, 10)
           .stud(10, 0, 10)
           .part("Plate 2 x 2 Round"),
       "no covered stud, flat top cell or closed underside (4 studs, 4 upright, 4 cells, 4 under the resting face)",
       {},
       "",
       ""},
      {"grille: a stud beneath shows through the slots",
       grilleTile(),
       "no covered stud, flat top cell or closed underside (0 studs, 0 upright, 2 cells, 2 under the resting face)",
       {},
       "",
       ""},
      {"hollow stud: it opens into the hollow, so neither its stud nor a stud beneath is covered",
       hollowStudPlate(),
       "no covered stud, flat top cell or closed underside (1 studs, 1 upright, 1 cells, 1 under the resting face)",
       {},
       "",
       ""},
      {"tile with a clip: a Top line, the clip kept",
       brick(1, 1, 8, false).box(-3, 2, 10, 3, 6, 15).part("Tile 1 x 1 with Clip"),
       "Top 0 0 0\r\nBottom 0 8 0\r\n",
       {"fam.dat", "Bfam.dat"},
       "4 16 -3 2 15 3 2 15 3 6 15 -3 6 15",
       "4 16 -6 4 -6 -6 4 6 6 4 6 6 4 -6"},
      {"tile 2 x 2 whose foot is drawn a little inside its cells: the cells still follow the studs' lattice",
       ShapeBuilder()
           .hollow(rectOutline(-20, -20, 20, 20), rectOutline(-16, -16, 16, 16), 7)
           .box(-19, 7, -19, 19, 8, -16)
           .box(-19, 7, 16, 19, 8, 19)
           .box(-19, 7, -16, -16, 8, 16)
           .box(16, 7, -16, 19, 8, 16)
           .part("Tile 2 x 2 with Groove"),
       "Top -10 0 -10\r\nTop 10 0 -10\r\nTop -10 0 10\r\nTop 10 0 10\r\n"
       "Bottom -10 8 -10\r\nBottom 10 8 -10\r\nBottom -10 8 10\r\nBottom 10 8 10\r\n",
       {"fam.dat", "Bfam.dat"},
       "4 16 -20 0 -20 -20 0 20 20 0 20 20 0 -20",
       "4 16 -16 4 -16 -16 4 16 16 4 16 16 4 -16"},
      {"printed tile: the print kept, the top cells flat",
       brick(2, 1, 8, false).line("4 4 -15 -0 -5 15 -0 -5 15 -0 5 -15 -0 5").part("Tile 1 x 2 with Print"),
       "Top -10 0 0\r\nTop 10 0 0\r\nBottom -10 8 0\r\nBottom 10 8 0\r\n",
       {"fam.dat", "Bfam.dat"},
       "4 4 -15 0 -5 15 0 -5 15 0 5 -15 0 5",
       "4 16 -16 4 -6 -16 4 6 16 4 6 16 4 -6"},
  };
}

/// The files of the part `text`, or its skip reason as the fitting text; `subFiles` are written
/// below parts/ as well.
BoxFiles filesOf(const std::string& text, const std::vector<std::pair<std::string, std::string>>& subFiles = {}) {
  TempDir dir;
  testing::writePrimitives(dir);
  dir.write("lib/parts/fam.dat", text);
  for (const auto& [name, bytes] : subFiles) dir.write("lib/parts/" + name, bytes);
  LocalFileSystem fs;
  PartLibrary library(fs, dir.path() + "/lib");
  BoxFiles files;
  try {
    const PlacedNode root = placePart(library, "fam.dat");
    files = boxFiles("fam.dat", library.file("fam.dat"), root, analysePart(root));
  } catch (const Error& error) {
    files.fitting = error.what();
  }
  return files;
}

TEST(PartFamilies, EachFamilyGetsTheLinesAndVariantsItsShapeAllows) {
  for (const Family& family : families()) {
    SCOPED_TRACE(family.name);
    const BoxFiles files = filesOf(family.part);
    EXPECT_EQ(files.fitting, family.fitting);
    std::vector<std::string> names;
    for (const BoxVariant& variant : files.variants) names.push_back(variant.fileName);
    EXPECT_EQ(names, family.variants);
    for (const BoxVariant& variant : files.variants) {
      SCOPED_TRACE(variant.fileName);
      EXPECT_NE(variant.text.find(family.kept + "\r\n"), std::string::npos) << "the part's look kept";
      const bool underside = variant.covered != CoveredSide::Studs && files.fitting.find("Bottom") != std::string::npos;
      EXPECT_EQ(variant.text.find(family.hidden + "\r\n") != std::string::npos, !underside)
          << "the hollow kept only where the underside shows";
    }
  }
}

TEST(PartFamilies, AFaceOfTheHollowThatReachesOutsideStaysWhole) {
  // A plate 1 x 2 whose hollow's ceiling runs on, in one plane and corner to corner, through the
  // wall into the underside of a ledge beyond its +z side, which a viewer below sees.
  const std::string ceiling = "4 16 -16 4 -6 -16 4 6 16 4 6 16 4 -6";
  const std::string throughWall = "4 16 -16 4 6 -16 4 10 16 4 10 16 4 6";
  const std::string ledge = "4 16 -16 4 10 -16 4 16 16 4 16 16 4 10";
  ShapeBuilder plate = brick(2, 1, 8, true);
  plate.box(-16, 0, 10, 16, 4, 16).line(throughWall).line(ledge);
  const BoxFiles files = filesOf(plate.part("Plate 1 x 2 with Ledge"));
  EXPECT_EQ(files.fitting, "Stud -10 0 0\r\nStud 10 0 0\r\nBottom -10 8 0\r\nBottom 10 8 0\r\n");
  const BoxVariant* underside = files.variant(CoveredSide::Underside);
  ASSERT_NE(underside, nullptr);
  for (const std::string& line : {ceiling, throughWall, ledge}) {
    EXPECT_NE(underside->text.find(line + "\r\n"), std::string::npos) << line;
  }
  EXPECT_EQ(underside->text.find("4 16 -16 4 -6 -16 4 6 -16 8 6 -16 8 -6"), std::string::npos)
      << "the hollow's walls go";
}

TEST(PartFamilies, ASubFileWhoseCornersWouldMoveInTextStaysWhole) {
  // A plate 1 x 2 with a sub-file squeezed to a third along x and z: a box shut inside the
  // plate's top (hidden) and a clip beyond its +z side (seen). Written out shape by shape the
  // clip's corners (9.999999 and the like) would be rounded; the sub-file stays one line.
  ShapeBuilder knob;
  knob.box(-30, 1, -12, 30, 3, 12).box(-12, 2, 30, 12, 6, 48);
  const std::string squeezed = "1 16 0 0 0 0.3333333 0 0 0 1 0 0 0 0.3333333 s\\knob.dat";
  ShapeBuilder plate = brick(2, 1, 8, true);
  plate.line(squeezed);
  const BoxFiles files = filesOf(plate.part("Plate 1 x 2 with Clip"), {{"s/knob.dat", knob.part("~Knob")}});
  EXPECT_EQ(files.fitting, "Stud -10 0 0\r\nStud 10 0 0\r\nBottom -10 8 0\r\nBottom 10 8 0\r\n");
  const BoxVariant* underside = files.variant(CoveredSide::Underside);
  ASSERT_NE(underside, nullptr);
  EXPECT_NE(underside->text.find("1 16 0 0 0 0.3333 0 0 0 1 0 0 0 0.3333 s\\knob.dat\r\n"), std::string::npos);
  EXPECT_EQ(underside->text.find("4 16 -16 4 -6 -16 4 6 -16 8 6 -16 8 -6\r\n"), std::string::npos)
      << "the plate's own hollow still goes";
}

TEST(PartFamilies, ACoveredStudLeavesASubFileThatWouldMoveInText) {
  // A plate 1 x 2 whose second stud comes with a small mark at its foot in a sub-file turned by
  // 45 degrees: the mark's corners round when written out, yet the stud must go.
  ShapeBuilder mark;
  mark.line("3 16 -3 0 -3 3 0 -3 0 0 3").stud(0, 0, 0);
  ShapeBuilder plate;
  plate.hollow(rectOutline(-20, -10, 20, 10), rectOutline(-16, -6, 16, 6), 8)
      .stud(-10, 0, 0)
      .line("1 16 10 0 0 0.7071068 0 0.7071068 0 1 0 -0.7071068 0 0.7071068 s\\mark.dat");
  const BoxFiles files = filesOf(plate.part("Plate 1 x 2"), {{"s/mark.dat", mark.part("~Mark")}});
  EXPECT_TRUE(files.fitting.starts_with("Stud -10 0 0\r\nStud 10 0 0\r\n")) << files.fitting;
  const BoxVariant* studs = files.variant(CoveredSide::Studs);
  ASSERT_NE(studs, nullptr);
  EXPECT_EQ(studs->text.find("stud.dat"), std::string::npos);
  EXPECT_EQ(studs->text.find("mark.dat"), std::string::npos) << "written out, the mark without its stud";
  EXPECT_NE(studs->text.find("\r\n3 16 "), std::string::npos);
}

}  // namespace
}  // namespace vorerudiv
