#include <gtest/gtest.h>

#include <string>

#include "fitting/box_files.h"
#include "fitting/part_analysis.h"
#include "fitting/part_library.h"
#include "fitting/placed_part.h"
#include "platform/error.h"
#include "platform/local_file_system.h"
#include "support/temp_dir.h"

namespace vorerudiv {
namespace {

/// Known answers on parts of the real LDraw library, read where it lies and never written.
TEST(SharedLibrary, RealPartsGetTheirFittingFilesOrAReason) {
  const std::string shared = testing::sharedDataDir();
  if (shared.empty()) GTEST_SKIP() << "no shared LDraw data beside this checkout";
  LocalFileSystem fs;
  PartLibrary library(fs, shared + "/library");
  const struct {
    const char* part;
    std::string expected;
  } rows[] = {
      {"3001.dat",
       "Stud -30 0 -10\r\nStud -10 0 -10\r\nStud 10 0 -10\r\nStud 30 0 -10\r\n"
       "Stud -30 0 10\r\nStud -10 0 10\r\nStud 10 0 10\r\nStud 30 0 10\r\n"
       "Bottom -30 24 -10\r\nBottom -10 24 -10\r\nBottom 10 24 -10\r\nBottom 30 24 -10\r\n"
       "Bottom -30 24 10\r\nBottom -10 24 10\r\nBottom 10 24 10\r\nBottom 30 24 10\r\n"},
      {"3024.dat", "Stud 0 0 0\r\nBottom 0 8 0\r\n"},
      {"3023.dat", "Stud -10 0 0\r\nStud 10 0 0\r\nBottom -10 8 0\r\nBottom 10 8 0\r\n"},
      {"3069b.dat", "Top -10 0 0\r\nTop 10 0 0\r\nBottom -10 8 0\r\nBottom 10 8 0\r\n"},
      {"3794b.dat", "Stud 0 0 0\r\nBottom -10 8 0\r\nBottom 10 8 0\r\n"},
      // Round brick 1 x 1: its top cell is no flat square, and its open stud shows a stud beneath.
      {"3062b.dat",
       "no covered stud, flat top cell or closed underside (1 studs, 1 upright, 1 cells, 1 under the resting face)"},
      // Corner brick 2 x 2: three cells.
      {"2357.dat", "Stud 0 0 0\r\nStud 20 0 0\r\nStud 0 0 20\r\nBottom 0 24 0\r\nBottom 20 24 0\r\nBottom 0 24 20\r\n"},
      // Technic brick 1 x 2: the hole is lined, the underside closed.
      {"3700.dat", "Stud -10 0 0\r\nStud 10 0 0\r\nBottom -10 24 0\r\nBottom 10 24 0\r\n"},
      // Curved slope 2 x 1 x 1 1/3: one stud, and the cell under the curve closed.
      {"6091.dat", "Stud 0 8 0\r\nBottom 0 32 -20\r\n"},
      // Slope 45 2 x 2: the stud row, all four cells below.
      {"3039.dat",
       "Stud -10 0 0\r\nStud 10 0 0\r\nBottom -10 24 -20\r\nBottom 10 24 -20\r\nBottom -10 24 0\r\nBottom 10 24 0\r\n"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.part);
    std::string actual;
    try {
      const PlacedNode root = placePart(library, row.part);
      actual = boxFiles(row.part, library.file(row.part), root, analysePart(root)).fitting;
    } catch (const Error& error) {
      actual = error.what();
    }
    EXPECT_EQ(actual, row.expected);
  }
}

}  // namespace
}  // namespace vorerudiv
