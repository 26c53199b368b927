/*
 * Pins down the path helpers as plain text functions: nothing here touches a disk, so the paths
 * need not exist. Slash and backslash both end a directory part, while a colon does not. The table
 * tests run each row under SCOPED_TRACE, so a failure names its row.
 */
#include "platform/path_text.h"

#include <gtest/gtest.h>

namespace vorerudiv {
namespace {

TEST(PathText, AccessPathTurnsEveryBackslashIntoSlash) {
  EXPECT_EQ(accessPath("C:\\LDraw\\Parts\\B\\3001.dat"), "C:/LDraw/Parts/B/3001.dat");
  // The literal holds two backslashes, and each gives its own slash: a run is not collapsed.
  EXPECT_EQ(accessPath("/lib\\\\x"), "/lib//x");
}

TEST(PathText, FileNamePartFollowsTheLastSlashOrBackslash) {
  struct Row {
    const char* name;
    const char* path;
    const char* expected;
  };
  const Row rows[] = {
      {"backslash", "C:\\models\\car.ldr", "car.ldr"},
      {"slash", "/home/u/car.ldr", "car.ldr"},
      {"colon in a name", "/home/u/car:v2.ldr", "car:v2.ldr"},
      {"drive colon", "C:car.ldr", "C:car.ldr"},
      {"mixed, last wins", "a/b\\c:d", "c:d"},
      {"no separator", "car.ldr", "car.ldr"},
      {"trailing separator", "dir\\", ""},
      {"empty", "", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(fileNamePart(row.path), row.expected);
  }
}

// The separator stays as it was written, so directoryPart and fileNamePart together give back the
// whole path: "/usr/bin/" plus "vorerudiv".
TEST(PathText, DirectoryPartKeepsItsSeparator) {
  EXPECT_EQ(directoryPart("/usr/bin/vorerudiv"), "/usr/bin/");
  EXPECT_EQ(directoryPart("dir\\x"), "dir\\");
  EXPECT_EQ(directoryPart("x"), "");
}

TEST(PathText, CaseInsensitiveComparisonFoldsAsciiOnly) {
  EXPECT_TRUE(equalsIgnoringCase("A.LDR.MODIFIED.LDR", "a.ldr.modified.ldr"));
  EXPECT_FALSE(equalsIgnoringCase("\xC4", "\xE4"));  // Latin-1 letters are not folded
  EXPECT_FALSE(equalsIgnoringCase("a", "ab"));
  // By raw bytes 'a' (97) would sort after 'B' (66), so a negative result shows that case is
  // folded before ordering.
  EXPECT_LT(compareIgnoringCase("a", "B"), 0);
  EXPECT_GT(compareIgnoringCase("b", "A"), 0);
  EXPECT_EQ(compareIgnoringCase("ABC", "abc"), 0);
}

// A mask has to cover the whole name, which is why "car.ldrx" fails "*.ldr". For "a.ldr.ldr" the
// star must give up the first ".ldr" and take "a.ldr".
TEST(PathText, MaskMatching) {
  struct Row {
    const char* name;
    const char* file;
    const char* mask;
    bool matches;
  };
  const Row rows[] = {
      {"star extension", "car.ldr", "*.ldr", true},
      {"case ignored", "CAR.LDR", "*.ldr", true},
      {"other extension", "car.mpd", "*.ldr", false},
      {"longer extension", "car.ldrx", "*.ldr", false},
      {"output of a model", "a.mpd.modified.ldr", "*.ldr", true},
      {"extension only", ".ldr", "*.ldr", true},
      {"question mark", "m1.ldr", "m?.ldr", true},
      {"question mark needs a byte", "m.ldr", "m?.ldr", false},
      {"star matches all", "anything", "*", true},
      {"backtracking", "a.ldr.ldr", "*.ldr", true},
      {"no star", "car.ldr", "car.ldr", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(matchesMask(row.file, row.mask), row.matches);
  }
}

}  // namespace
}  // namespace vorerudiv
