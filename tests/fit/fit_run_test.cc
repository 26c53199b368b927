/*
 * Runs the box file generator on small libraries in temporary directories and compares its whole
 * report, its exit code and the files it leaves. A run looks up the parts, analyses them, lets an
 * optional check judge the variants and only then writes, so a part can be skipped, fail or keep
 * existing files without stopping the others. Parts are worked on side by side, yet the report
 * follows the order in which they were named. The last test covers the command line parser alone.
 */
#include "fit/fit_run.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <mutex>
#include <new>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "fit/fit_options.h"
#include "fitting/part_analysis.h"
#include "fitting/placed_part.h"
#include "fitting/tiny_library.h"
#include "fitting/variant_check.h"
#include "platform/error.h"
#include "platform/local_file_system.h"
#include "support/raised_message.h"

namespace vorerudiv {
namespace {

using testing::BodyShape;
using testing::brickPart;
using testing::crlf;
using testing::TempDir;

class FitRunTest : public ::testing::Test {
 protected:
  // One part with studs, one without and one too small to analyse, so that a run over the library
  // meets three different outcomes.
  void SetUp() override {
    testing::writePrimitives(dir_);
    dir_.write("lib/parts/3004.dat", brickPart("Brick 1 x 2", {2, 1, 24, true}));
    dir_.write("lib/parts/3069b.dat", brickPart("Tile 1 x 2", {2, 1, 8, false}));
    dir_.write("lib/parts/pin.dat", crlf("0 Pin\n0 BFC CERTIFY CCW\n4 16 -4 0 -4 -4 0 4 -4 8 4 -4 8 -4\n"
                                         "4 16 4 0 -4 4 8 -4 4 8 4 4 0 4\n"));
  }

  // Puts the library option in front and empties both streams, so a test can run several times and
  // compare each report alone. A null check means that variants are not judged.
  int run(std::vector<std::string> arguments, VariantCheck* check = nullptr) {
    arguments.insert(arguments.begin(), {"--ldraw", dir_.path() + "/lib"});
    out_.str("");
    progress_.str("");
    LocalFileSystem fs;
    return runFit(fs, parseFitOptions(arguments), out_, progress_, check);
  }

  TempDir dir_;
  std::ostringstream out_, progress_;
};

TEST_F(FitRunTest, EveryPartOfTheLibraryGetsItsFourFilesOrAReason) {
  EXPECT_EQ(run({}), 0);
  // The tile has no studs that could be covered, so it gets no T file: 4 + 3 = 7 files.
  EXPECT_EQ(out_.str(),
            "3004.dat: wrote 4 files\n"
            "3069b.dat: wrote 3 files\n"
            "pin.dat: skipped, smaller than a stud cell (0 studs, 0 upright, 0 cells, 0 under the resting face)\n"
            "Parts: 3 (2 analysed, 1 skipped)\n"
            "  skipped, smaller than a stud cell: 1\n"
            "Files: 7 written, 0 kept\n");
  EXPECT_EQ(progress_.str(), "");
  for (const char* file : {"3004.nfo", "3004.dat", "T3004.dat", "B3004.dat", "3069b.nfo", "3069b.dat", "B3069b.dat"}) {
    EXPECT_TRUE(dir_.exists(std::string("lib/parts/b/") + file)) << file;
  }
  EXPECT_FALSE(dir_.exists("lib/parts/b/T3069b.dat"));
  // Cells are 20 wide, so a part two cells long has them at x -10 and 10. The top lies at y 0 and
  // the bottom at y 8, the height of the tile.
  EXPECT_EQ(dir_.read("lib/parts/b/3069b.nfo"), "Top -10 0 0\r\nTop 10 0 0\r\nBottom -10 8 0\r\nBottom 10 8 0\r\n");
  EXPECT_FALSE(dir_.exists("lib/parts/b/pin.nfo"));
}

TEST_F(FitRunTest, FilesThatExistAreKeptUnlessForced) {
  // Deliberately wrong content, so that a kept file can be told from one that was written again.
  dir_.write("lib/parts/b/3004.nfo", "Stud 1 2 3\r\n");
  EXPECT_EQ(run({"3004"}), 0);
  EXPECT_EQ(out_.str(),
            "3004.dat: wrote 3 files, kept 1 that exist\n"
            "Parts: 1 (1 analysed, 0 skipped)\n"
            "Files: 3 written, 1 kept\n");
  EXPECT_EQ(dir_.read("lib/parts/b/3004.nfo"), "Stud 1 2 3\r\n");

  // Also shows that a part may be named with or without its extension.
  EXPECT_EQ(run({"--force", "3004.dat"}), 0);
  EXPECT_EQ(out_.str(),
            "3004.dat: wrote 4 files\n"
            "Parts: 1 (1 analysed, 0 skipped)\n"
            "Files: 4 written, 0 kept\n");
  EXPECT_EQ(dir_.read("lib/parts/b/3004.nfo"), "Stud -10 0 0\r\nStud 10 0 0\r\nBottom -10 24 0\r\nBottom 10 24 0\r\n");
}

TEST_F(FitRunTest, APartNamedAgainFindsTheFilesItsFirstNamingWrote) {
  // The parts are fitted side by side; the second naming must still come after the first.
  EXPECT_EQ(run({"3004", "3069b", "pin", "3004"}), 0);
  // The repeated part is counted again, in the parts as well as in the kept files: 4 + 3 written
  // and 4 kept.
  EXPECT_EQ(out_.str(),
            "3004.dat: wrote 4 files\n"
            "3069b.dat: wrote 3 files\n"
            "pin.dat: skipped, smaller than a stud cell (0 studs, 0 upright, 0 cells, 0 under the resting face)\n"
            "3004.dat: wrote 0 files, kept 4 that exist\n"
            "Parts: 4 (3 analysed, 1 skipped)\n"
            "  skipped, smaller than a stud cell: 1\n"
            "Files: 7 written, 4 kept\n");
}

TEST_F(FitRunTest, NamedPartsAreLookedUpIgnoringCaseAndAnUnknownOneIsReported) {
  EXPECT_EQ(run({"3069B", "3001"}), 0);
  EXPECT_EQ(out_.str(),
            "3069B.dat: wrote 3 files\n"
            "3001.dat: skipped, not in parts/ (3001.dat)\n"
            "Parts: 2 (1 analysed, 1 skipped)\n"
            "  skipped, not in parts/: 1\n"
            "Files: 3 written, 0 kept\n");
  // The files take the spelling of the command line, not that of the library's 3069b.dat.
  EXPECT_TRUE(dir_.exists("lib/parts/b/3069B.nfo"));
}

TEST_F(FitRunTest, APartNamedLikeAnotherPartsVariantLeavesBothWithoutBoxFiles) {
  // The plain box of this part would be t3004.dat and the stud variant of 3004 is T3004.dat. They
  // differ only in letter case, so neither part may write.
  dir_.write("lib/parts/t3004.dat", brickPart("Brick 1 x 2", {2, 1, 24, true}));
  EXPECT_EQ(run({"3004", "t3004"}), 0);
  EXPECT_EQ(out_.str(),
            "3004.dat: skipped, box names shared with another part (t3004.dat)\n"
            "t3004.dat: skipped, box names shared with another part (3004.dat)\n"
            "Parts: 2 (0 analysed, 2 skipped)\n"
            "  skipped, box names shared with another part: 2\n"
            "Files: 0 written, 0 kept\n");
}

TEST_F(FitRunTest, APartWhoseNameHoldsABlankIsSkipped) {
  // A type-1 line ends its file name at a space, and a line break would split the variants' lines.
  dir_.write("lib/parts/my brick.dat", brickPart("Brick 1 x 2", {2, 1, 24, true}));
  dir_.write("lib/parts/odd\rbrick.dat", brickPart("Brick 1 x 2", {2, 1, 24, true}));
  EXPECT_EQ(run({"my brick", "odd\rbrick"}), 0);
  EXPECT_EQ(out_.str(),
            "my brick.dat: skipped, name unusable in a model line (my brick.dat)\n"
            "odd\rbrick.dat: skipped, name unusable in a model line (odd\rbrick.dat)\n"
            "Parts: 2 (0 analysed, 2 skipped)\n"
            "  skipped, name unusable in a model line: 2\n"
            "Files: 0 written, 0 kept\n");
  // The box folder is made only when there is something to write, so skipped parts do not leave an
  // empty one.
  EXPECT_FALSE(dir_.exists("lib/parts/b"));
}

TEST_F(FitRunTest, FoldersOfAnyLetterCaseAreFoundAndTheBoxFolderIsMadeBesideThem) {
  TempDir upper;
  testing::writePrimitives(upper, "LIB");
  // The helper creates a lower-case p folder; the rename makes its case differ as well.
  std::rename((upper.path() + "/LIB/p").c_str(), (upper.path() + "/LIB/P").c_str());
  upper.write("LIB/PARTS/3004.DAT", brickPart("Brick 1 x 2", {2, 1, 24, true}));
  LocalFileSystem fs;
  std::ostringstream out, progress;
  EXPECT_EQ(runFit(fs, parseFitOptions({"--ldraw", upper.path() + "/LIB"}), out, progress), 0);
  EXPECT_EQ(out.str().substr(0, out.str().find('\n')), "3004.DAT: wrote 4 files");
  // The new folder is a lower-case b inside the existing PARTS, with no second parts folder beside
  // it.
  EXPECT_TRUE(upper.exists("LIB/PARTS/b/3004.nfo"));
}

TEST_F(FitRunTest, AFileThatCannotBeWrittenFailsThePartAndTheRun) {
  // A plain file takes the place of the box folder, so creating anything below it fails.
  dir_.write("lib/parts/b", "not a folder");
  // A write failure makes the exit code 1, unlike a skipped part, which leaves it 0. The part
  // still counts as analysed, since the failure comes after that step.
  EXPECT_EQ(run({"3004"}), 1);
  EXPECT_EQ(out_.str(), "3004.dat: failed, Cannot create file \"" + dir_.path() +
                            "/lib/parts/b/3004.nfo\". Not a directory\n"
                            "Parts: 1 (1 analysed, 0 skipped, 1 failed)\n"
                            "Files: 0 written, 0 kept\n");
}

/// 26 files, each placing the next one twice: 2^25 placements of the last.
std::string doublingSubFiles(TempDir& dir) {
  // File k places file k + 1 twice for k from 0 to 24, which doubles the count 25 times: 33554432
  // placements from little text, far above the limit of 1000000 lines.
  for (int k = 0; k < 25; ++k) {
    const std::string next = "s\\d" + std::to_string(k + 1) + ".dat";
    dir.write("lib/parts/s/d" + std::to_string(k) + ".dat",
              crlf("0 Level\n1 16 0 0 0 1 0 0 0 1 0 0 0 1 " + next + "\n1 16 0 1 0 1 0 0 0 1 0 0 0 1 " + next + "\n"));
  }
  dir.write("lib/parts/s/d25.dat", crlf("0 Leaf\n2 24 0 0 0 1 0 0\n"));
  return crlf("0 Doubling\n1 16 0 0 0 1 0 0 0 1 0 0 0 1 s\\d0.dat\n");
}

TEST_F(FitRunTest, PartsBeyondTheBoundsAreSkippedAndTheRunGoesOn) {
  // Cells are 20 wide, so 10000 by 1 gives 200000 x 20. In the second row each side is 2000000000,
  // whose product is far beyond 32 bits, so the size must be refused without overflowing on the
  // way.
  const struct {
    const char* name;
    std::string part;
    std::string category;
    std::string detail;
  } rows[] = {
      {"a footprint too large to sample", brickPart("Wide", {10000, 1, 8, false}), "footprint too large",
       "200000 x 20"},
      {"a footprint whose samples no integer counts", brickPart("Huge", {100000000, 100000000, 8, false}),
       "footprint too large", "2000000000 x 2000000000"},
      {"sub-files that expand without end", doublingSubFiles(dir_), "too large to expand",
       "more than 1000000 placed lines"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    dir_.write("lib/parts/wide.dat", row.part);
    // Forced because 3004 is written again in each row; without it the later rows would report
    // kept files.
    EXPECT_EQ(run({"--force", "wide", "3004"}), 0);
    EXPECT_EQ(out_.str(), "wide.dat: skipped, " + row.category + " (" + row.detail +
                              ")\n"
                              "3004.dat: wrote 4 files\n"
                              "Parts: 2 (1 analysed, 1 skipped)\n"
                              "  skipped, " +
                              row.category +
                              ": 1\n"
                              "Files: 4 written, 0 kept\n");
    // A skipped part leaves no fitting file, even with --force.
    EXPECT_FALSE(dir_.exists("lib/parts/b/wide.nfo"));
  }
}

/// The machine's file system, except that reading one file runs out of memory.
class ExhaustingFileSystem : public LocalFileSystem {
 public:
  explicit ExhaustingFileSystem(std::string failing) : failing_(std::move(failing)) {}
  std::string readFile(std::string_view path) override {
    // Only the end of the path is compared, so the test need not know how the folders before it
    // are spelled.
    if (path.ends_with(failing_)) throw std::bad_alloc();
    return LocalFileSystem::readFile(path);
  }

 private:
  std::string failing_;
};

TEST_F(FitRunTest, AnyFailureOfOnePartSkipsItAndTheRunGoesOn) {
  // The leading slash keeps longer names with the same ending, such as B3069b.dat, from matching.
  ExhaustingFileSystem fs("/3069b.dat");
  std::ostringstream out, progress;
  // The failing part is named first, so the second one proves that the run continues. The exit
  // code stays 0, as for other skips.
  EXPECT_EQ(runFit(fs, parseFitOptions({"--ldraw", dir_.path() + "/lib", "3069b", "3004"}), out, progress), 0);
  EXPECT_EQ(out.str(),
            "3069b.dat: skipped, analysis failed (std::bad_alloc)\n"
            "3004.dat: wrote 4 files\n"
            "Parts: 2 (1 analysed, 1 skipped)\n"
            "  skipped, analysis failed: 1\n"
            "Files: 4 written, 0 kept\n");
}

TEST_F(FitRunTest, LongRunsReportProgressEveryHundredParts) {
  for (int k = 0; k < 200; ++k) dir_.write("lib/parts/x" + std::to_string(k) + ".dat", "0 Empty\r\n");
  // The 200 added parts and the three from SetUp make 203. Reports come at 100 and 200, with none
  // for the remaining 3.
  EXPECT_EQ(run({}), 0);
  EXPECT_EQ(progress_.str(), "vorerudiv-fit: 100 of 203 parts\nvorerudiv-fit: 200 of 203 parts\n");
}

/// Refuses the stud variants, and records what it was shown of every variant; parts are checked
/// side by side.
class RefuseStudVariants : public VariantCheck {
 public:
  std::string refusal(PartLibrary& library, const PlacedNode& part, const PartAnalysis& analysis,
                      const BoxVariant& variant) override {
    // Parsed outside the lock, which guards only the shared set and so lets other parts go on
    // meanwhile.
    const PlacedNode tree = placeFileText(library, variant.text);
    const std::lock_guard lock(seenGuard);
    // Each entry holds the file name, the number of children in the part's tree, the number in the
    // variant's tree and the number of fitting points.
    seen.insert(variant.fileName + " " + std::to_string(part.children.size()) + " " +
                std::to_string(tree.children.size()) + " " + std::to_string(analysis.points.size()));
    // An empty string accepts the variant; other text refuses it and ends up in the report.
    return variant.covered == CoveredSide::Studs ? "the studs show" : "";
  }
  std::mutex seenGuard;
  std::set<std::string> seen;
};

TEST_F(FitRunTest, AVariantTheCheckRefusesSkipsItsPartBeforeAnyFileIsWritten) {
  RefuseStudVariants check;
  EXPECT_EQ(run({"3004", "3069b"}, &check), 0);
  // The plain 3004 box passes, T3004 is refused and B3004 is never asked about, since one refusal
  // settles the part. With the tile's two variants that makes 3 verified and 1 refused.
  EXPECT_EQ(out_.str(),
            "3004.dat: skipped, variant differs from its part (T3004.dat: the studs show)\n"
            "3069b.dat: wrote 3 files\n"
            "Parts: 2 (1 analysed, 1 skipped)\n"
            "  skipped, variant differs from its part: 1\n"
            "Variants: 3 verified, 1 refused\n"
            "Files: 3 written, 0 kept\n");
  EXPECT_FALSE(dir_.exists("lib/parts/b/3004.nfo"));
  // This box had already passed the check, so its absence shows that a part's files are written
  // only after its variants are accepted.
  EXPECT_FALSE(dir_.exists("lib/parts/b/3004.dat"));
  // The brick (a hollow and two studs) against its shell and its shell with its hollow; the
  // tile against its shells.
  EXPECT_EQ(check.seen,
            (std::set<std::string>{"3004.dat 3 0 4", "T3004.dat 3 1 4", "3069b.dat 1 0 4", "B3069b.dat 1 0 4"}));
}

TEST_F(FitRunTest, ALibraryWithoutPartsFolderIsAnError) {
  TempDir empty;
  LocalFileSystem fs;
  std::ostringstream out, progress;
  // The error leaves runFit as an exception instead of a report line and an exit code, because
  // without the folder there is no part to report on.
  EXPECT_EQ(testing::raisedMessage([&] {
              runFit(fs, parseFitOptions({"--ldraw", empty.path()}), out, progress);
            }),
            "no parts folder in " + empty.path());
}

TEST(FitOptions, CommandLines) {
  // Words that are not options or an option's value are part names, kept in order and exactly as
  // typed, wherever they stand.
  const FitOptions options = parseFitOptions({"--force", "3001", "--ldraw", "/l", "3002.dat"});
  EXPECT_EQ(options.ldrawDirectory, "/l");
  EXPECT_TRUE(options.force);
  EXPECT_EQ(options.parts, (std::vector<std::string>{"3001", "3002.dat"}));
  // Neither of these two needs a library directory, although other command lines are refused
  // without one.
  EXPECT_TRUE(parseFitOptions({"--help"}).help);
  EXPECT_TRUE(parseFitOptions({"--version"}).version);
  // The second argument is the fallback directory; an explicit --ldraw wins over it, as the next
  // line shows.
  EXPECT_EQ(parseFitOptions({"3001"}, "/env").ldrawDirectory, "/env");
  EXPECT_EQ(parseFitOptions({"--ldraw", "/l"}, "/env").ldrawDirectory, "/l");

  const struct {
    const char* name;
    std::vector<std::string> arguments;
    std::string message;
  } errors[] = {
      {"no library", {"3001"}, "--ldraw DIR is required, or LDRAWDIR set"},
      {"library option last", {"--ldraw"}, "--ldraw needs a directory"},
      {"unknown option", {"--ldraw", "/l", "--fast"}, "unknown option --fast"},
  };
  for (const auto& row : errors) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(testing::raisedMessage([&] { parseFitOptions(row.arguments); }), row.message);
  }
}

}  // namespace
}  // namespace vorerudiv
