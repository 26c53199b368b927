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
      {"3062b.dat", "side not flat (-x side at y 0 to 4)"},
      {"2357.dat", "side not flat (+x side at y 0 to 4)"},
      {"3700.dat", "side not flat (-z side at y 2 to 2.6088)"},
      {"6091.dat", "sloped side (y 0 to 1.522)"},
      {"3039.dat", "sloped side (y 0 to 4)"},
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
