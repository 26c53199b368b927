#include "fitting/raster_variant_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fitting/box_variant.h"
#include "fitting/not_analysable.h"
#include "fitting/part_analysis.h"
#include "fitting/part_library.h"
#include "fitting/placed_part.h"
#include "fitting/variant_seal.h"
#include "platform/local_file_system.h"
#include "tiny_library.h"

namespace vorerudiv {
namespace {

using testing::BodyShape;
using testing::brickPart;
using testing::crlf;
using testing::TempDir;

/// The text without its lines that contain `piece`.
std::string without(const std::string& text, const std::string& piece) {
  std::string out;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find('\n', start);
    const std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end + 1 - start);
    if (line.find(piece) == std::string::npos) out += line;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return out;
}

/// The text with `lines` (LF separated) added at its end.
std::string with(const std::string& text, const std::string& lines) { return text + crlf(lines); }

// The brick 1 x 2 of the tiny library: top at y 0, bottom at y 24, x -20..20, z -10..10.
const std::vector<FittingLine> kPoints{
    {"Stud", {-10, 0, 0}}, {"Stud", {10, 0, 0}}, {"Bottom", {-10, 24, 0}}, {"Bottom", {10, 24, 0}}};
const std::string kBottomFace = "4 16 -20 24 -10 20 24 -10 20 24 10 -20 24 10\n";
const std::string kStud = "stud.dat";

class VariantCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::writePrimitives(dir_);
    dir_.write("lib/parts/test.dat", part_);
  }

  /// The part less its underside: the inverted box and the rim of quads round its opening.
  std::string withoutUnderside() const { return without(without(part_, "box5.dat"), "16 24 "); }

  /// "verified", "refused" with the reason in detail_, or the category of what the check raised.
  std::string outcome(const std::string& variant, CoveredSide side) {
    LocalFileSystem fs;
    PartLibrary library(fs, dir_.path() + "/lib");
    PartAnalysis analysis;
    analysis.points = kPoints;
    try {
      detail_ = check_.refusal(library, placePart(library, "test.dat"), analysis, {"V.dat", side, variant});
    } catch (const NotAnalysable& refusal) {
      detail_ = refusal.what();
      return refusal.category();
    }
    return detail_.empty() ? "verified" : "refused";
  }

  TempDir dir_;
  RasterVariantCheck check_;
  const std::string part_ = brickPart("Brick 1 x 2", {2, 1, 24, true});
  std::string detail_;
};

TEST_F(VariantCheckTest, AVariantIsVerifiedWhenItLosesOnlyWhatTheSealedSideHides) {
  const std::string studless = brickPart("Brick 1 x 2", {2, 1, 24, false});
  const std::string closed = with(withoutUnderside(), kBottomFace);
  struct Row {
    std::string name;
    std::string variant;
    CoveredSide side;
  };
  const std::vector<Row> rows{
      {"the part itself, either side sealed", part_, CoveredSide::Studs},
      {"the part itself, underside sealed", part_, CoveredSide::Underside},
      {"the studs gone, top sealed", studless, CoveredSide::Studs},
      {"the underside gone and closed, bottom sealed", closed, CoveredSide::Underside},
      {"the underside open and gone, bottom sealed", withoutUnderside(), CoveredSide::Underside},
      {"studs and underside gone, both sealed", without(closed, kStud), CoveredSide::Both},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(outcome(row.variant, row.side), "verified") << detail_;
  }
}

TEST_F(VariantCheckTest, AVariantThatDrawsAnythingElseDifferentlyIsRefused) {
  const std::string studless = brickPart("Brick 1 x 2", {2, 1, 24, false});
  const std::string closed = with(withoutUnderside(), kBottomFace);
  // The -x wall, the top face and one stud, as brickPart writes them.
  const std::string wall = "4 16 -20 0 -10 -20 0 10 -20 24 10 -20 24 -10";
  const std::string top = "4 16 -20 0 -10 20 0 -10 20 0 10 -20 0 10";
  const std::string oneStud = "1 16 10 0 0 1 0 0 0 1 0 0 0 1 stud.dat";
  struct Row {
    std::string name;
    std::string variant;
    CoveredSide side;
  };
  const std::vector<Row> rows{
      {"a side wall gone", without(studless, wall), CoveredSide::Studs},
      {"the top face gone beside the studs", without(studless, top), CoveredSide::Studs},
      {"a stud gone with only the underside sealed", without(part_, oneStud), CoveredSide::Underside},
      {"the studs gone with only the underside sealed", without(closed, kStud), CoveredSide::Underside},
      {"the underside gone with only the top sealed", closed, CoveredSide::Studs},
      {"a wall turned inside out", with(without(studless, wall), "4 16 -20 0 -10 -20 24 -10 -20 24 10 -20 0 10\n"),
       CoveredSide::Studs},
      {"a wall in another colour", with(without(studless, wall), "4 4 -20 0 -10 -20 0 10 -20 24 10 -20 24 -10\n"),
       CoveredSide::Studs},
      {"a face added outside the part", with(studless, "4 16 -20 -8 -10 20 -8 -10 20 -8 10 -20 -8 10\n"),
       CoveredSide::Studs},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(outcome(row.variant, row.side), "refused");
  }
}

TEST_F(VariantCheckTest, TheRefusalNamesThePixelsAndTheView) {
  const std::string studless = brickPart("Brick 1 x 2", {2, 1, 24, false});
  ASSERT_EQ(outcome(without(studless, "4 16 -20 0 -10 -20 0 10 -20 24 10 -20 24 -10"), CoveredSide::Studs), "refused");
  // The wall at -x shows best from there; the count is the pixels it covers in that view.
  EXPECT_NE(detail_.find(" pixels seen from -x"), std::string::npos) << detail_;
}

TEST_F(VariantCheckTest, AFaceTooNarrowForTheWholeViewIsLookedAtClosely) {
  // A strip 0.02 wide on the top face, far narrower than a pixel of the whole brick's views:
  // they miss it, a close-up finds it.
  const std::string strip = "4 4 -1 -0.01 -0.01 1 -0.01 -0.01 1 -0.01 0.01 -1 -0.01 0.01\n";
  ASSERT_EQ(outcome(with(part_, strip), CoveredSide::Underside), "refused");
  EXPECT_NE(detail_.find(" close up on faces 0.02 wide near -1 -0.01 -0.01"), std::string::npos) << detail_;
}

TEST(SealBoxes, StudsAreSealedEachOnItsOwnAndBottomCellsAsTheRectanglesTheyMake) {
  // A 2 x 2 plate with a stud in one corner.
  const std::vector<FittingLine> points{{"Stud", {-10, 0, -10}},  {"Bottom", {-10, 8, -10}}, {"Bottom", {10, 8, -10}},
                                        {"Bottom", {-10, 8, 10}}, {"Bottom", {10, 8, 10}},   {"Top", {10, 0, 10}}};
  auto text = [](const std::vector<Box>& boxes) {
    std::string out;
    for (const Box& b : boxes) {
      out += "[" + std::to_string(b.min.x) + " " + std::to_string(b.min.y) + " " + std::to_string(b.min.z) + " .. " +
             std::to_string(b.max.x) + " " + std::to_string(b.max.y) + " " + std::to_string(b.max.z) + "]";
    }
    return out;
  };
  const std::string stud = "[-16.010000 -8.000000 -16.010000 .. -3.990000 0.000000 -3.990000]";
  const std::string cells = "[-20.000000 8.000000 -20.000000 .. 20.000000 16.000000 20.000000]";
  EXPECT_EQ(text(sealBoxes(points, SealedSide::top)), stud);
  EXPECT_EQ(text(sealBoxes(points, SealedSide::bottom)), cells);
  EXPECT_EQ(text(sealBoxes(points, SealedSide::both)), stud + cells);
}

TEST_F(VariantCheckTest, AFaceTooNarrowForTheLargestRasterIsRefused) {
  // A sliver 0.01 wide along the whole brick: it would need thousands of pixels across.
  const std::string sliver = "4 4 -20 -0.01 -10 20 -0.01 -10 20 -0.02 -10 -20 -0.02 -10\n";
  EXPECT_EQ(outcome(with(part_, sliver), CoveredSide::Studs), "too fine to verify");
}

}  // namespace
}  // namespace vorerudiv
