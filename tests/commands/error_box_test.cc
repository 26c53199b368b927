/*
 * Checks the two text helpers of the error box: one adds a full stop depending on a message's last
 * character, the other derives a title from the executable's path.
 */
#include "commands/error_box.h"

#include <gtest/gtest.h>

namespace vorerudiv {
namespace {

TEST(ErrorBox, AppendsAFullStopAfterCharactersAboveIt) {
  struct Row {
    const char* name;
    const char* message;
    const char* shown;
  };
  // The order is by unsigned byte value: '/' (47) and \xE9 (233) lie above '.' (46) and get a
  // stop, while '-' (45) and the quotation mark (34) do not.
  const Row rows[] = {
      {"letter", "Stream write error", "Stream write error."},
      {"digit", "code 7", "code 7."},
      {"slash", "path/", "path/."},
      {"colon", "reason:", "reason:."},
      {"quotation mark", "'abc' is not \"x\"", "'abc' is not \"x\""},
      {"full stop", "Done.", "Done."},
      {"closing parenthesis", "(x)", "(x)"},
      {"exclamation mark", "Missing!", "Missing!"},
      {"comma", "a,", "a,"},
      {"blank", "a ", "a "},
      {"hyphen", "a-", "a-"},
      {"byte above 127", "caf\xE9", "caf\xE9."},
      {"empty", "", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(errorBoxText(row.message), row.shown);
  }
}

TEST(ErrorBox, ProgramTitleComesFromTheExecutableName) {
  EXPECT_EQ(programTitle("/usr/local/bin/vorerudiv"), "vorerudiv");
  EXPECT_EQ(programTitle("/opt/VORERUDIV.EXE"), "Vorerudiv");
  EXPECT_EQ(programTitle("C:\\Tools\\vorERUdiv.v2.exe"), "vorerudiv");
  EXPECT_EQ(programTitle("x"), "x");
}

}  // namespace
}  // namespace vorerudiv
