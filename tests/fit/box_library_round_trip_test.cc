/*
 * Runs the box file generator on a tiny library and then AutoCheck on a model that uses the
 * generated part, with both working on the same directory through the same file system object.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "boxing/auto_check.h"
#include "commands/command_boundary.h"
#include "fit/fit_options.h"
#include "fit/fit_run.h"
#include "fitting/tiny_library.h"
#include "support/session_fixture.h"

namespace vorerudiv {
namespace {

using Lines = std::vector<std::string>;

// The generator writes the box folder, AutoCheck reads it: a folder, prefix letter, stem or
// fitting line that the two spell differently leaves a part unboxed.
class BoxLibraryRoundTrip : public testing::SessionTest {
 protected:
  // Must run before the model is checked. A failed assertion leaves only this function, not the
  // calling test.
  void generate(const std::string& partName, const testing::BodyShape& shape) {
    testing::writePrimitives(dir, "ldraw");
    dir.write("ldraw/parts/" + partName, testing::brickPart("Brick", shape));
    std::ostringstream out, progress;
    ASSERT_EQ(runFit(fs, parseFitOptions({"--ldraw", dir.path() + "/ldraw"}), out, progress), 0) << out.str();
    // Directory listings are kept for the length of a command, so a new one is begun to make the
    // files just written visible.
    fs.beginCommand();
  }
};

TEST_F(BoxLibraryRoundTrip, AStackOfGeneratedBricksGetsAllThreeVariants) {
  generate("3004.dat", {2, 1, 24, true});
  load(
      "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3004.dat\r\n"
      "1 1 0 -24 0 1 0 0 0 1 0 0 0 1 3004.dat\r\n"
      "1 2 0 -48 0 1 0 0 0 1 0 0 0 1 3004.dat\r\n");
  ASSERT_TRUE(runCommand(session, cmdFittingsClick));
  // Negative y is up. The brick at y 0 has its studs covered and becomes T; the one at -24 is
  // covered on both sides and gets the plain box; the top one at -48 has only its bottom covered
  // and becomes B.
  EXPECT_EQ(lines(), (Lines{"1 4 0 0 0 1 0 0 0 1 0 0 0 1 B\\T3004.dat", "1 1 0 -24 0 1 0 0 0 1 0 0 0 1 B\\3004.dat",
                            "1 2 0 -48 0 1 0 0 0 1 0 0 0 1 B\\B3004.dat", "0 // Boxed 1 parts (B\\).",
                            "0 // Boxed 1 parts (B\\T).", "0 // Boxed 1 parts (B\\B).",
                            "0 // Boxed Total 3 parts by VORerudiv v2010a.", "0"}));
  for (const std::string& line : logLines()) EXPECT_EQ(line.find("Missing!!"), std::string::npos) << line;
}

}  // namespace
}  // namespace vorerudiv
