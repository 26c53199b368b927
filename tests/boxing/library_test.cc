/*
 * Checks the text and number rules that boxing rests on: cleaning a base directory, building paths
 * into the box folder, deciding whether a placement may be boxed, and turning fitting points into
 * comparable keys. A placement line is split into fields, its parameters are read from these and
 * combined with a fitting point into a key, and a PointSet answers whether such a key was added
 * for a given file of the document. Texts are compared exactly, because spelling decides in
 * several of these rules.
 */
#include <gtest/gtest.h>

#include "boxing/base_dir.h"
#include "boxing/library_paths.h"
#include "boxing/placement.h"
#include "boxing/point_key.h"
#include "boxing/point_set.h"
#include "boxing/transparency.h"
#include "document/document.h"
#include "platform/error.h"
#include "support/raised_message.h"

namespace vorerudiv {
namespace {

TEST(BaseDir, DropsTrailingSpacesAndBackslashes) {
  struct Row {
    const char* name;
    const char* text;
    const char* baseDir;
  };
  const Row rows[] = {
      {"plain", "C:\\LDraw", "C:\\LDraw\\"},
      {"mixed tail", "C:\\LDraw\\ \\\\ ", "C:\\LDraw\\"},
      {"empty", "", ".\\"},
      {"drive root", "C:\\", "C:\\"},
      {"forward slash kept", "/home/u/ldraw/", "/home/u/ldraw/\\"},
      {"tab and leading blank kept", " lib\t", " lib\t\\"},
      {"nothing left", "\\ \\", "\\"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(baseDirOf(row.text), row.baseDir);
  }
}

TEST(LibraryPaths, DropTheLastFourCharactersWhateverTheyAre) {
  EXPECT_EQ(fittingFilePath("C:\\LDraw\\", "3001.DAT"), "C:\\LDraw\\Parts\\B\\3001.nfo");
  EXPECT_EQ(fittingFilePath("C:\\LDraw\\", "3001.ldr"), "C:\\LDraw\\Parts\\B\\3001.nfo");
  EXPECT_EQ(boxPartProbePath("C:\\LDraw\\", "3001.dat"), "C:\\LDraw\\Parts\\B\\3001.dat");
  EXPECT_EQ(boxVariantPath("C:\\LDraw\\", "B\\T3001.dat"), "C:\\LDraw\\Parts\\B\\T3001.dat");
}

// A component counts as a parent step when it is exactly two dots, with either slash as separator.
// In s\..x.dat the dots merely begin a longer name, while B\../x.dat has them alone between a
// backslash and a slash.
TEST(LibraryPaths, NamesWithAParentComponentLeaveTheLibrary) {
  EXPECT_TRUE(staysInLibrary("3001.dat"));
  EXPECT_TRUE(staysInLibrary("s\\..x.dat"));
  EXPECT_TRUE(staysInLibrary("..dat"));
  EXPECT_FALSE(staysInLibrary("..\\..\\secret.dat"));
  EXPECT_FALSE(staysInLibrary("B\\../x.dat"));
  EXPECT_FALSE(staysInLibrary(".."));
}

TEST(Placement, EligibilityComparesMatrixTextsAndTheColourRange) {
  struct Row {
    const char* name;
    const char* line;
    bool eligible;
  };
  const Row rows[] = {
      {"plain brick", "1 16 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat", true},
      {"colour 31", "1 31 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat", true},
      {"colour 32", "1 32 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat", false},
      {"colour 47", "1 47 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat", false},
      {"colour 48", "1 48 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat", true},
      {"hexadecimal colour", "1 0x2FF0000 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat", true},
      {"quarter turn", "1 4 0 0 0 0 0 1 0 1 0 -1 0 0 3001.dat", true},
      {"e written 1.0", "1 4 0 0 0 1 0 0 0 1.0 0 0 0 1 3001.dat", false},
      {"b written -0", "1 4 0 0 0 1 -0 0 0 1 0 0 0 1 3001.dat", false},
      {"tilted", "1 4 0 0 0 1 0 0 0 0 -1 0 1 0 3001.dat", false},
      {"five-character name", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 a.dat", true},
      {"four-character name", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 .dat", false},
      {"line type 2", "2 24 0 0 0 1 1 1", false},
  };
  const Document none;
  // With an empty colour table and an empty document, the refusal of colours 32 and 47 comes from
  // what Transparency holds by itself; 31 and 48 mark the neighbours on either side.
  const Transparency standard(ColourTable(), none);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(isEligiblePlacement(row.line, splitFields(row.line), standard, 0), row.eligible);
  }
}

TEST(Placement, TheColourIsReadBeforeAnythingElse) {
  const std::string line = "1 abc 0 0 0 1 0 0 0 0 -1 0 1 0 3001.dat";
  const Document none;
  // This line is also tilted, which alone would make it ineligible. Getting the error and not a
  // plain false shows that the colour is converted first, so a caller has to be ready for an
  // exception even from a line it would pass over.
  const Transparency standard(ColourTable(), none);
  EXPECT_EQ(testing::raisedMessage([&] { isEligiblePlacement(line, splitFields(line), standard, 0); }),
            "'abc' is not a valid integer value");
}

TEST(PointKey, QuarterTurnAndTheZeroBand) {
  const std::string line = "1 4 100 0 50 0 0 1 0 1 0 -1 0 0 3001.dat";
  const PlacementParameters turned = readPlacementParameters(splitFields(line));
  // Traced with matrix entries a=0, c=1, g=-1, i=0: X = 20*0 + 100 + 10*1 = 110 and Z = 20*-1 + 50
  // + 10*0 = 30, while Y stays -4. The label goes directly before X, so the blank in the first key
  // belongs to the label.
  const FittingPoint stud{"Stud", FittingKind::Stud, 20, -4, 10};
  EXPECT_EQ(pointKeyText(pointKey("T ", turned, stud)), "T 110 -4 30");
  EXPECT_EQ(pointKeyText(pointKey("top", turned, stud)), "top110 -4 30");

  // After the position come the matrix entries a, c, g and i, so this placement is unturned at the
  // origin and the key shows the point's own coordinates. Both tiny values round to 0 at four
  // decimals, and the negative one must not leave a minus sign.
  const PlacementParameters origin{0, 0, 0, 1, 0, 0, 1};
  const FittingPoint tiny{"Bottom", FittingKind::Bottom, 0.00004, -0.00004, 0};
  EXPECT_EQ(pointKeyText(pointKey("B ", origin, tiny)), "B 0 0 0");
}

TEST(PointSet, AnswersExactlyWhatTheKeyTextsAnswer) {
  const PlacementParameters origin{0, 0, 0, 1, 0, 0, 1};
  const auto key = [&](const char* label, double x) {
    return pointKey(label, origin, FittingPoint{label, FittingKind::Other, x, 0, 0});
  };
  PointSet points;
  points.add(0, key("T ", 20));
  points.add(0, key("top", 20));
  EXPECT_TRUE(points.contains(0, key("T ", 20.00004)));  // same coordinate text
  EXPECT_FALSE(points.contains(0, key("B ", 20)));
  // The fourth decimal still counts: 20.00004 rounds to 20, but 20.0001 keeps its own text and so
  // its own key.
  EXPECT_FALSE(points.contains(0, key("T ", 20.0001)));
  // «top» followed by 20 reads as «top2» followed by 0: equal texts, so the same key.
  EXPECT_TRUE(points.contains(0, key("top2", 0)));
  EXPECT_FALSE(points.contains(0, key("Top", 20)));
  // Keys added after a question are found by the next one, old keys still too.
  for (int i = 0; i < 100; ++i) points.add(0, key("B ", i));
  EXPECT_TRUE(points.contains(0, key("B ", 99)));
  EXPECT_TRUE(points.contains(0, key("B ", 20)));
  EXPECT_TRUE(points.contains(0, key("T ", 20)));
  EXPECT_FALSE(points.contains(0, key("B ", 100)));
  // Keys of another file of the document never match.
  EXPECT_FALSE(points.contains(1, key("T ", 20)));
  EXPECT_FALSE(points.contains(1, key("top", 20)));
  points.add(1, key("T ", 20));
  EXPECT_TRUE(points.contains(1, key("T ", 20)));
}

}  // namespace
}  // namespace vorerudiv
