/*
 * Generates the box files of small parts written to a temporary library and compares them with
 * known answers. The fixture places and analyses a part and hands it to boxFiles; free helpers
 * then read the variant texts back into lines, corners, volumes and normals, so that the geometry
 * itself is measured. Variants can also be written into the same library and analysed as parts in
 * their turn. Here y grows downwards: a brick's top lies at y 0 and its foot at y 24.
 */
#include "fitting/box_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "document/text_file.h"
#include "fitting/part_analysis.h"
#include "fitting/part_library.h"
#include "fitting/placed_part.h"
#include "fitting/shell.h"
#include "fitting/stack_analysis.h"
#include "platform/local_file_system.h"
#include "tiny_library.h"

namespace vorerudiv {
namespace {

using testing::BodyShape;
using testing::brickPart;
using testing::crlf;
using testing::TempDir;

// Copies each line into a string of its own, because callers pass temporaries such as the result
// of textOf, and views into those would dangle once the call is over.
std::vector<std::string> linesOf(const std::string& bytes) {
  std::vector<std::string> lines;
  for (const std::string_view line : splitTextLines(bytes)) lines.emplace_back(line);
  return lines;
}

std::vector<double> numbersOf(const std::string& line) {
  std::istringstream in(line);
  std::string word;
  std::vector<double> numbers;
  in >> word >> word;  // type and colour
  while (in >> word) numbers.push_back(std::stod(word));
  return numbers;
}

std::vector<Vec3> cornersOf(const std::string& line) {
  const std::vector<double> n = numbersOf(line);
  std::vector<Vec3> corners;
  // A quad's 12 numbers give four corners, from k = 0, 3, 6 and 9. Adding to k instead of
  // subtracting from the size keeps a short line from wrapping below zero.
  for (size_t k = 0; k + 2 < n.size(); k += 3) corners.push_back({n[k], n[k + 1], n[k + 2]});
  return corners;
}

/// The volume the polygons enclose, positive when they all face outward.
double signedVolume(const std::vector<std::string>& lines) {
  double volume = 0;
  for (const std::string& line : lines) {
    if (line[0] != '3' && line[0] != '4') continue;
    const std::vector<Vec3> c = cornersOf(line);
    // Adds the signed tetrahedra between the origin and a fan of triangles from the first corner.
    // In a box 40 x 24 x 20 with its top at y 0, the face at z = 10 gives 40 * 24 * 10 / 3 = 3200;
    // turned inward it would give -3200.
    for (size_t k = 1; k + 1 < c.size(); ++k) volume += dot(c[0], cross(c[k], c[k + 1])) / 6;
  }
  return volume;
}

Vec3 normalOf(const std::string& line) {
  const std::vector<Vec3> c = cornersOf(line);
  return cross(c[1] - c[0], c[2] - c[1]);
}

std::vector<std::string> ofType(const std::vector<std::string>& lines, char type) {
  std::vector<std::string> out;
  for (const std::string& line : lines) {
    if (line[0] == type) out.push_back(line);
  }
  return out;
}

/// The text of the variant that leaves out `side`, which must have been made.
std::string textOf(const BoxFiles& files, CoveredSide side) {
  const BoxVariant* variant = files.variant(side);
  if (variant == nullptr) {
    ADD_FAILURE() << "no variant";
    return "";
  }
  return variant->text;
}

/// The shapes a renderer draws for a file, sub-files expanded.
size_t drawnShapes(PartLibrary& library, const std::string& name) {
  const PartFile& file = library.file(name);
  size_t count = file.shapes.size();
  for (const Reference& reference : file.references) count += drawnShapes(library, reference.name);
  return count;
}

// Members are built in the order of their declaration, so dir_ and fs_ must stay above library_,
// which is made from both. The library exists before SetUp writes the first file, so a test must
// write a file before asking for it.
class BoxFilesTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::writePrimitives(dir_); }

  /// The files of parts/NAME, the part being `text`; sub-files given as well.
  BoxFiles filesOf(const std::string& name, const std::string& text,
                   const std::vector<std::pair<std::string, std::string>>& subFiles = {}) {
    dir_.write("lib/parts/" + name, text);
    for (const auto& [path, bytes] : subFiles) dir_.write("lib/parts/" + path, bytes);
    const PlacedNode root = placePart(library_, name);
    return boxFiles(name, library_.file(name), root, analysePart(root));
  }

  std::string fittingOf(const std::string& name) {
    const PlacedNode root = placePart(library_, name);
    return boxFiles(name, library_.file(name), root, analysePart(root)).fitting;
  }

  TempDir dir_;
  LocalFileSystem fs_;
  PartLibrary library_{fs_, dir_.path() + "/lib"};
};

TEST_F(BoxFilesTest, TheThreeVariantsOfABrick) {
  const BoxFiles files = filesOf("3004.dat", brickPart("Brick 1 x 2", {2, 1, 24, true}));
  // The variables are named after the covered side, which the variant leaves out: `bottom` still
  // has its studs, and `studs` still has its open underside.
  const std::vector<std::string> full = linesOf(textOf(files, CoveredSide::Both)),
                                 bottom = linesOf(textOf(files, CoveredSide::Underside)),
                                 studs = linesOf(textOf(files, CoveredSide::Studs));

  const std::vector<std::string> header{
      "0 ~Brick 1 x 2 - Box",
      "0 Name: B\\3004.dat",
      "0 Author: vorerudiv-fit",
      "0 !LDRAW_ORG Unofficial_Part",
      "0 !LICENSE Licensed under CC BY 4.0 : see CAreadme.txt",
      "0 // Made from 3004.dat by vorerudiv-fit; stands for it where its studs and its underside are covered.",
      "",
      "0 BFC CERTIFY CCW",
  };
  EXPECT_EQ(std::vector<std::string>(full.begin(), full.begin() + 8), header);
  EXPECT_EQ(bottom[0], "0 ~Brick 1 x 2 - Box with Studs");
  // The file name carries the covered side: no letter for both, B for the underside, T for the
  // studs.
  EXPECT_EQ(bottom[1], "0 Name: B\\B3004.dat");
  EXPECT_EQ(bottom[5], "0 // Made from 3004.dat by vorerudiv-fit; stands for it where its underside is covered.");
  EXPECT_EQ(studs[0], "0 ~Brick 1 x 2 - Box with Underside");
  EXPECT_EQ(studs[1], "0 Name: B\\T3004.dat");
  EXPECT_EQ(studs[5], "0 // Made from 3004.dat by vorerudiv-fit; stands for it where its studs are covered.");

  // The closed box: six faces, all outward, twelve edges, nothing else.
  EXPECT_EQ(ofType(full, '4').size(), 6u);
  EXPECT_EQ(ofType(full, '2').size(), 12u);
  EXPECT_TRUE(ofType(full, '1').empty());
  EXPECT_NEAR(signedVolume(full), 40.0 * 24 * 20, 1e-9);

  // Studs are reference lines, which signedVolume passes over, so this shows that the box under
  // them is closed too.
  EXPECT_NEAR(signedVolume(bottom), 40.0 * 24 * 20, 1e-9);
  EXPECT_EQ(ofType(bottom, '1'), (std::vector<std::string>{"1 16 -10 0 0 1 0 0 0 1 0 0 0 1 stud.dat",
                                                           "1 16 10 0 0 1 0 0 0 1 0 0 0 1 stud.dat"}));

  // Open below, showing the underside as the part draws it: the rim facing down and the
  // inverted hollow.
  const auto inverted = std::find(studs.begin(), studs.end(), "0 BFC INVERTNEXT");
  ASSERT_NE(inverted, studs.end());
  // INVERTNEXT acts on the one line after it, so the hollow must follow at once. It reaches from y
  // 24 up by 20 to y 4, with half sizes 16 and 6, which leaves walls and a top 4 thick.
  EXPECT_EQ(inverted[1], "1 16 0 24 0 16 0 0 0 -20 0 0 0 6 box5.dat");
  EXPECT_EQ(ofType(studs, '1').size(), 1u);
  int rim = 0;
  for (const std::string& quad : ofType(studs, '4')) {
    const std::vector<Vec3> c = cornersOf(quad);
    const bool atFoot = std::all_of(c.begin(), c.end(), [](Vec3 p) { return p.y == 24; });
    if (!atFoot) continue;
    ++rim;
    EXPECT_GT(normalOf(quad).y, 0) << quad;
  }
  EXPECT_EQ(rim, 4);
}

TEST_F(BoxFilesTest, EveryVariantIsAPartOnTheSameGridAndDrawsLess) {
  const BoxFiles files = filesOf("3004.dat", brickPart("Brick 1 x 2", {2, 1, 24, true}));
  for (const BoxVariant& variant : files.variants) dir_.write("lib/parts/b/" + variant.fileName, variant.text);

  // The variants must be on disk by now. With its studs left in place, the B variant has to give
  // the same lines as the brick.
  EXPECT_EQ(fittingOf("b\\B3004.dat"), files.fitting);
  const std::string flat = "Top -10 0 0\r\nTop 10 0 0\r\nBottom -10 24 0\r\nBottom 10 24 0\r\n";
  // Without studs the same two cells are flat, so Top lines take the place of the Stud lines while
  // the Bottom lines stay.
  EXPECT_EQ(fittingOf("b\\3004.dat"), flat);
  EXPECT_EQ(fittingOf("b\\T3004.dat"), flat);

  const size_t part = drawnShapes(library_, "3004.dat");
  for (const char* variant : {"b\\3004.dat", "b\\T3004.dat", "b\\B3004.dat"}) {
    SCOPED_TRACE(variant);
    EXPECT_LT(drawnShapes(library_, variant), part);
  }
}

TEST_F(BoxFilesTest, AStackOfBoxesIsClosedWithItsStepsFacingOut) {
  // A tile with a groove: 40 x 20 x 7 on top of 38 x 18 x 1, each layer an open box, the step
  // between them drawn as a ring.
  std::string part = "0 Stepped\n0 BFC CERTIFY CCW\n";
  // box5.dat spans y 0 to 1 and is open at 0, so it is placed at the lower end y1 and stretched
  // upwards by the negative y0 - y1. The second layer gets position 0 8 0 and scales 19, -1 and 9.
  auto box = [&](double x0, double y0, double z0, double x1, double y1, double z1) {
    part += "1 16 " + std::to_string((x0 + x1) / 2) + " " + std::to_string(y1) + " " + std::to_string((z0 + z1) / 2) +
            " " + std::to_string((x1 - x0) / 2) + " 0 0 0 " + std::to_string(y0 - y1) + " 0 0 0 " +
            std::to_string((z1 - z0) / 2) + " box5.dat\n";
  };
  box(-20, 0, -10, 20, 7, 10);
  box(-19, 7, -9, 19, 8, 9);
  part +=
      "4 16 -20 7 -10 20 7 -10 19 7 -9 -19 7 -9\n4 16 20 7 -10 20 7 10 19 7 9 19 7 -9\n"
      "4 16 20 7 10 -20 7 10 -19 7 9 19 7 9\n4 16 -20 7 10 -20 7 -10 -19 7 -9 -19 7 9\n";
  const BoxFiles files = filesOf("groove.dat", crlf(part));
  double volume = 0;
  for (const Quad& q : shellQuads(shellFaces(analyseStack(placePart(library_, "groove.dat")).slabs, true))) {
    for (size_t k = 1; k + 1 < q.size(); ++k) volume += dot(q[0], cross(q[k], q[k + 1])) / 6;
  }
  // The sum is 5600 + 684 = 6284. The step has an area of 800 - 684 = 116 at y 7, so facing up
  // instead of down it would take away 2 * 116 * 7 / 3, about 541.
  EXPECT_NEAR(volume, 40.0 * 20 * 7 + 38.0 * 18 * 1, 1e-9);
  // Solid, it has no room for a stud beneath, and without studs nothing to leave out.
  EXPECT_EQ(files.fitting, "Top -10 0 0\r\nTop 10 0 0\r\n");
  EXPECT_TRUE(files.variants.empty());
}

TEST_F(BoxFilesTest, AMirroredSubFileKeepsItsFacesTurnedTheWayTheyLooked) {
  const BoxFiles files =
      filesOf("m.dat", crlf("0 Mirrored\n0 BFC CERTIFY CCW\n1 16 0 0 0 -1 0 0 0 1 0 0 0 1 s\\b.dat\n"),
              {{"s/b.dat", brickPart("~Body", {2, 1, 24, true})}});
  const std::vector<std::string> studs = linesOf(textOf(files, CoveredSide::Studs));
  const auto inverted = std::find(studs.begin(), studs.end(), "0 BFC INVERTNEXT");
  ASSERT_NE(inverted, studs.end());
  // The mirror's -1 turns the hollow's 16 into -16. INVERTNEXT stays as it was, since the matrix
  // itself carries the mirroring.
  EXPECT_EQ(inverted[1], "1 16 0 24 0 -16 0 0 0 -20 0 0 0 6 box5.dat");
  int rim = 0;
  for (const std::string& quad : ofType(studs, '4')) {
    const std::vector<Vec3> c = cornersOf(quad);
    if (!std::all_of(c.begin(), c.end(), [](Vec3 p) { return p.y == 24; })) continue;
    ++rim;
    // Mirroring corners reverses their winding, so the rim quads, written out as polygons, need
    // their corner order turned back to face down.
    EXPECT_GT(normalOf(quad).y, 0) << quad;
  }
  EXPECT_EQ(rim, 4);
}

TEST_F(BoxFilesTest, AnUncertifiedUndersideIsDrawnWithCullingOff) {
  std::string part = brickPart("Brick 1 x 2", {2, 1, 24, true});
  const std::string certify = "0 BFC CERTIFY CCW\r\n";
  // If the line were not found, erase would throw std::out_of_range, so the test cannot pass on a
  // part that is still certified.
  part.erase(part.find(certify), certify.size());
  const std::vector<std::string> studs = linesOf(textOf(filesOf("u.dat", part), CoveredSide::Studs));
  // Without a certified winding the corner order does not tell the outer side of a face, so the
  // underside stands between NOCLIP and CLIP and is drawn from both sides.
  const auto noclip = std::find(studs.begin(), studs.end(), "0 BFC NOCLIP");
  ASSERT_NE(noclip, studs.end());
  EXPECT_EQ(studs.back(), "0 BFC CLIP");
  const std::vector<std::string> unculled(noclip + 1, studs.end() - 1);
  EXPECT_EQ(ofType(unculled, '4').size(), 9u);  // the walls, the top and the rim, as the part draws them
  EXPECT_EQ(ofType(unculled, '1'), std::vector<std::string>{"1 16 0 24 0 16 0 0 0 -20 0 0 0 6 box5.dat"});
  EXPECT_EQ(std::count(studs.begin(), studs.end(), "0 BFC INVERTNEXT"), 0);
}

}  // namespace
}  // namespace vorerudiv
