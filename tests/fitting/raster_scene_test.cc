#include "fitting/raster_scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fitting/part_library.h"
#include "fitting/placed_part.h"
#include "platform/local_file_system.h"
#include "tiny_library.h"

namespace vorerudiv {
namespace {

TEST(RasterScene, AStudWhoseFileDrawsNothingAddsNoTriangles) {
  // A stud kept whole is expanded when the scene is drawn; an empty one stays empty, so it must
  // not be taken for one still to expand.
  testing::TempDir dir;
  dir.write("lib/p/stud.dat", testing::crlf("0 Stud drawing nothing\n"));
  dir.write("lib/parts/test.dat", testing::crlf("0 Test\n1 16 0 0 0 1 0 0 0 1 0 0 0 1 stud.dat\n"));
  LocalFileSystem fs;
  PartLibrary library(fs, dir.path() + "/lib");
  const PlacedNode root = placePart(library, "test.dat");
  ASSERT_EQ(root.children.size(), 1u);
  ASSERT_TRUE(root.children[0].stud);
  EXPECT_TRUE(sceneTriangles(library, root).empty());
}

TEST(RasterScene, ColourCodesGetTheirOwnNumbersWhateverWasSeenBefore) {
  struct Row {
    std::string code;
    int number;
  };
  const std::vector<Row> rows{{"16", 16}, {"4", 4}, {"0", 0}, {"0x2FF0000", 0x2FF0000}, {"0X2ff0000", 0x2FF0000}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.code);
    EXPECT_EQ(colourNumber(row.code), row.number);
  }
  // Texts that are no number get numbers above every colour code, the same each time.
  EXPECT_GE(colourNumber("red"), 1 << 30);
  EXPECT_EQ(colourNumber("red"), colourNumber("red"));
  EXPECT_NE(colourNumber("red"), colourNumber("blue"));
}

}  // namespace
}  // namespace vorerudiv
