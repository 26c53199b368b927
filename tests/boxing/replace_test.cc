/*
 * Drives the Replace command over marked lines and checks the lines, log, marks, running total and
 * save flag it leaves behind. For a marked placement the command puts BoxPrefix before the part
 * name, looks for that file in the library and rewrites the line if it is there. A run that boxed
 * something ends with a summary in both the log and the document. BaseDir, BoxPrefix and the marks
 * have to be set before the command runs.
 */
#include "boxing/replace.h"

#include "commands/command_boundary.h"
#include "support/session_fixture.h"

namespace vorerudiv {
namespace {

using Lines = std::vector<std::string>;

class Replace : public testing::SessionTest {
 protected:
  void SetUp() override { session.BaseDir = base(); }
  // Indices count document lines from 0, so the model has to be loaded before its lines are
  // marked.
  void mark(std::initializer_list<size_t> indices) {
    for (size_t i : indices) session.document.setChecked(i, true);
  }
};

TEST_F(Replace, BoxesMarkedLinesWhoseVariantExists) {
  box("T3001.dat");
  load("0 Untitled\n1 4 10.0 -24 30 1 0 0 0 1 0 0 0 1 3001.dat\n1 1 10 -48 30 1 0 0 0 1 0 0 0 1 3003.dat\n");
  mark({1, 2});
  session.BoxPrefix = "B\\T";
  // The total runs on across commands and is not reset: 5 plus the one part boxed here gives 6.
  session.BoxedTotal = 5;
  cmdReplaceClick(session);
  EXPECT_EQ(logLines(), (Lines{"Found " + base() + "Parts\\B\\T3001.dat", "Missing!! " + base() + "Parts\\B\\T3003.dat",
                               "Boxed 1 parts (B\\T)."}));
  // Rewriting a line also normalises its numbers, so 10.0 becomes 10. The line whose variant is
  // missing stays as it was, and the summary is appended as an unmarked line.
  EXPECT_EQ(lines(), (Lines{"0 Untitled", "1 4 10 -24 30 1 0 0 0 1 0 0 0 1 B\\T3001.dat",
                            "1 1 10 -48 30 1 0 0 0 1 0 0 0 1 3003.dat", "0 // Boxed 1 parts (B\\T)."}));
  EXPECT_EQ(marks(), (std::vector<bool>{false, true, true, false}));
  EXPECT_EQ(session.BoxedTotal, 6);
  EXPECT_TRUE(session.saveEnabled);
}

TEST_F(Replace, PassesOverUnmarkedAndOtherLineTypes) {
  box("T3001.dat");
  load("0 1 2 3\n2 24 0 0 0 1 1 1\n1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat\n");
  // The third line could be boxed but is not marked; the two marked lines are not placements. With
  // nothing boxed there is no summary and nothing to save.
  mark({0, 1});
  session.BoxPrefix = "B\\T";
  cmdReplaceClick(session);
  EXPECT_TRUE(logLines().empty());
  EXPECT_EQ(session.document.count(), 3u);
  EXPECT_FALSE(session.saveEnabled);
}

TEST_F(Replace, NamesInTheBoxFolderKeepTheirPrefixAndAreCountedAgain) {
  dir.write("ldraw/parts/b/3001.dat", "");
  load("1 4 0 0 0 1 0 0 0 1 0 0 0 1 b\\3001.dat\n");
  mark({0});
  session.BoxPrefix = "B\\T";
  // The name already lies in the box folder, so B\T is not put before it. It still counts as found
  // on both runs, which gives two summaries and a total of 2.
  cmdReplaceClick(session);
  cmdReplaceClick(session);
  EXPECT_EQ(lines(), (Lines{"1 4 0 0 0 1 0 0 0 1 0 0 0 1 b\\3001.dat", "0 // Boxed 1 parts (B\\T).",
                            "0 // Boxed 1 parts (B\\T)."}));
  EXPECT_EQ(logLines().front(), "Found " + base() + "Parts\\b\\3001.dat");
  EXPECT_EQ(session.BoxedTotal, 2);
}

TEST_F(Replace, AnEmptyNameGetsThePrefixAloneAndTheFolderIsNoFile) {
  load("1 4 0 0 0 1 0 0 0 1 0 0 0 1\n");
  dir.write("ldraw/parts/b/x.dat", "");
  mark({0});
  session.BoxPrefix = "B\\";
  cmdReplaceClick(session);
  EXPECT_EQ(logLines(), Lines{"Missing!! " + base() + "Parts\\B\\"});
}

TEST_F(Replace, ABadNumberEndsTheRunAfterItsFoundLine) {
  box("3001.dat");
  load(
      "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat\n1 4 0 0 0 1 abc 0 0 1 0 0 0 1 3001.dat\n"
      "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat\n");
  mark({0, 1, 2});
  session.BoxPrefix = "B\\";
  // The file is looked up and logged before the matrix is converted, hence two Found lines but one
  // boxed part. The error leaves the first line rewritten and counted, the third untouched, and
  // the steps after the loop undone: no summary, no save flag.
  EXPECT_FALSE(runCommand(session, cmdReplaceClick));
  EXPECT_EQ(host.errors, Lines{"'abc' is not a valid floating point value."});
  const std::string found = "Found " + base() + "Parts\\B\\3001.dat";
  EXPECT_EQ(logLines(), (Lines{found, found}));
  EXPECT_EQ(lines(), (Lines{"1 4 0 0 0 1 0 0 0 1 0 0 0 1 B\\3001.dat", "1 4 0 0 0 1 abc 0 0 1 0 0 0 1 3001.dat",
                            "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat"}));
  EXPECT_EQ(session.BoxedTotal, 1);
  EXPECT_FALSE(session.saveEnabled);
}

TEST_F(Replace, AVariantOutsideTheLibraryCountsAsMissing) {
  // Two steps up from parts/b lead to this very file, so Missing comes from the rule on names and
  // not from the disk.
  dir.write("ldraw/secret.dat", "");
  load("1 4 0 0 0 1 0 0 0 1 0 0 0 1 ..\\..\\secret.dat\n");
  mark({0});
  session.BoxPrefix = "B\\";
  cmdReplaceClick(session);
  EXPECT_EQ(logLines(), Lines{"Missing!! " + base() + "Parts\\B\\..\\..\\secret.dat"});
  EXPECT_EQ(session.BoxedTotal, 0);
}

}  // namespace
}  // namespace vorerudiv
