/*
 * Feeds short part texts to parsePartFile and checks what comes back: the certified flag, the
 * shapes with their winding, the sub-file references, the title and the licence. Each text passes
 * through crlf first, so the literals can be written with plain line feeds. Texts that cannot be
 * read go through errorOf, which hands back the message that was raised.
 */
#include "fitting/part_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/error.h"
#include "support/raised_message.h"
#include "tiny_library.h"

namespace vorerudiv {
namespace {

using testing::crlf;

const std::string kTriangle = "3 16 0 0 0 1 0 0 0 0 1\n";
const std::string kSubFile = "1 16 0 0 0 1 0 0 0 1 0 0 0 1 a.dat\n";

std::string errorOf(const std::string& text) {
  return testing::raisedMessage([&] { parsePartFile(crlf(text)); });
}

// With no statement, or after NOCERTIFY, the winding defaults to counter-clockwise but is not
// known. NOCLIP clears only windingKnown: the file stays certified, the direction stays as set,
// and CLIP makes the winding known again.
TEST(PartFile, BfcStatementsSetTheWindingOfWhatFollows) {
  const struct {
    const char* name;
    std::string text;
    bool certified;
    std::vector<bool> counterClockwise, windingKnown;
  } rows[] = {
      {"certified counter-clockwise", "0 BFC CERTIFY CCW\n" + kTriangle, true, {true}, {true}},
      {"certified clockwise", "0 BFC CERTIFY CW\n" + kTriangle, true, {false}, {true}},
      {"winding switched midway",
       "0 BFC CERTIFY\n0 BFC CW\n" + kTriangle + "0 BFC CCW\n" + kTriangle,
       true,
       {false, true},
       {true, true}},
      {"culling off for a section",
       "0 BFC CERTIFY CCW\n0 BFC NOCLIP\n" + kTriangle + "0 BFC CLIP\n" + kTriangle,
       true,
       {true, true},
       {false, true}},
      {"no statement", kTriangle, false, {true}, {false}},
      {"not certified", "0 BFC NOCERTIFY\n" + kTriangle, false, {true}, {false}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const PartFile file = parsePartFile(crlf(row.text));
    EXPECT_EQ(file.certified, row.certified);
    // The loop indexes the expected lists by shape, so a wrong number of shapes has to stop the
    // test here.
    ASSERT_EQ(file.shapes.size(), row.counterClockwise.size());
    for (size_t k = 0; k < file.shapes.size(); ++k) {
      EXPECT_EQ(file.shapes[k].counterClockwise, row.counterClockwise[k]) << k;
      EXPECT_EQ(file.shapes[k].windingKnown, row.windingKnown[k]) << k;
    }
  }
}

TEST(PartFile, InvertNextTurnsOnlyTheSubFileRightAfterIt) {
  const PartFile file = parsePartFile(crlf("0 BFC CERTIFY CCW\n0 BFC INVERTNEXT\n" + kSubFile + kSubFile +
                                           "0 BFC INVERTNEXT\n" + kTriangle + kSubFile));
  ASSERT_EQ(file.references.size(), 3u);
  EXPECT_TRUE(file.references[0].invertNext);
  EXPECT_FALSE(file.references[1].invertNext);
  // The triangle after the second INVERTNEXT uses it up, so the sub-file behind that triangle is
  // not inverted.
  EXPECT_FALSE(file.references[2].invertNext);
  EXPECT_TRUE(file.references[0].cullable);
}

TEST(PartFile, HeaderTextsAndSubFileLines) {
  const PartFile file = parsePartFile(
      crlf("0 Brick  2 x  4  \n0 Name: 3001.dat\n0 !LICENSE Licensed under CC BY 4.0 : see CAreadme.txt\n"
           "1\t4 10 -24.5 30 0 0 1 0 1 0 -1 0 0\tmy part.dat \n2 24 1 2 3 4 5 6\n5 24 0 0 0 0 1 0 1 0 0 -1 0 0\n"));
  EXPECT_EQ(file.title, "Brick  2 x  4");
  EXPECT_EQ(file.license, "0 !LICENSE Licensed under CC BY 4.0 : see CAreadme.txt");
  ASSERT_EQ(file.references.size(), 1u);
  // The name is all that follows the twelve numbers: its inner space stays, the trailing one goes.
  EXPECT_EQ(file.references[0].name, "my part.dat");
  EXPECT_EQ(file.references[0].colour, "4");
  EXPECT_EQ(file.references[0].placement.v, (std::array<double, 12>{10, -24.5, 30, 0, 0, 1, 0, 1, 0, -1, 0, 0}));
  ASSERT_EQ(file.shapes.size(), 2u);
  EXPECT_EQ(file.shapes[0].type, 2);
  EXPECT_EQ(file.shapes[0].points[1].z, 6);
  EXPECT_EQ(file.shapes[1].type, 5);
  EXPECT_EQ(file.shapes[1].points[3].x, -1);
}

TEST(PartFile, LinesThatDoNotReadNameTheirNumber) {
  // The fourteen fields are the type, the colour and twelve numbers, so only the name is missing.
  EXPECT_EQ(errorOf("0 Part\n1 16 0 0 0 1 0 0 0 1 0 0 0 1\n"), "line 2: too few fields for a sub-file line");
  EXPECT_EQ(errorOf("3 16 0 0 x 1 1 1 2 2 2\n"), "line 1: 'x' is not a valid floating point value");
  // Type 4 needs four points, which is twelve numbers, and this line has nine.
  EXPECT_EQ(errorOf("4 16 0 0 0 1 1 1 2 2 2\n"), "line 1: too few fields for a line of type 4");
}

}  // namespace
}  // namespace vorerudiv
