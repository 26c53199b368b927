/*
 * Runs AutoCheck through its button's command on documents loaded as text, then compares the
 * rewritten lines, the log, the marks and the session. Fitting files and boxed parts are written
 * into the test's own library, so a test decides which variants exist. AutoCheck first collects
 * the fitting points and then makes three passes, for full boxes, covered studs and covered
 * undersides. They work on the same document, so a name changed by one pass is the name the next
 * one sees.
 */
#include "boxing/auto_check.h"

#include <filesystem>

#include "commands/command_boundary.h"
#include "commands/progress.h"
#include "support/session_fixture.h"

namespace vorerudiv {
namespace {

using Lines = std::vector<std::string>;

// A one-stud brick: its stud on top at the origin, its underside 24 below.
constexpr const char* kBrickFitting = "Stud 0 0 0\r\nBottom 0 24 0\r\n";

class AutoCheck : public testing::SessionTest {
 protected:
  // Offers all three variants of the brick: the plain name for the full pass, T for a covered
  // stud, B for a covered underside. Without the matching file in the box folder a part would keep
  // its name.
  void brickLibrary() {
    box("3001.nfo", kBrickFitting);
    box("3001.dat");
    box("T3001.dat");
    box("B3001.dat");
  }
  bool autoCheck() { return runCommand(session, cmdFittingsClick); }
  // Fitting files and boxed parts lie in the same folder, so one prefix serves the log lines of
  // both.
  std::string searching(const std::string& file) const { return "Searching for " + base() + "Parts\\B\\" + file; }
  std::string found(const std::string& file) const { return "Found " + base() + "Parts\\B\\" + file; }
};

TEST_F(AutoCheck, AStackOfThreeGetsAllThreeVariants) {
  brickLibrary();
  // With y pointing down, the undersides of the second and third brick are at -24 + 24 = 0 and -48
  // + 24 = -24, on the studs of the brick below. The first brick has only its stud covered, the
  // middle one both points, the third only its underside.
  load(
      "0 stack\r\n"
      "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat\r\n"
      "1 1 0 -24 0 1 0 0 0 1 0 0 0 1 3001.dat\r\n"
      "1 2 0 -48.0 0 1 0 0 0 1 0 0 0 1 3001.dat\r\n");
  ASSERT_TRUE(autoCheck());
  // Boxing writes the coordinates anew, so -48.0 comes back as -48.
  EXPECT_EQ(lines(), (Lines{"0 stack", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 B\\T3001.dat",
                            "1 1 0 -24 0 1 0 0 0 1 0 0 0 1 B\\3001.dat", "1 2 0 -48 0 1 0 0 0 1 0 0 0 1 B\\B3001.dat",
                            "0 // Boxed 1 parts (B\\).", "0 // Boxed 1 parts (B\\T).", "0 // Boxed 1 parts (B\\B).",
                            "0 // Boxed Total 3 parts by VORerudiv v2010a.", "0"}));
  const std::string probe = searching("3001.dat");
  // Within a pass the three placements are all searched for before a replacement is made, which is
  // why the Found line comes last even when the first brick is the one replaced. The search names
  // the plain part, the Found line the variant taken.
  EXPECT_EQ(logLines(), (Lines{"Check Line 0", "Check Line 1", searching("3001.nfo"), "Check Line 2",
                               searching("3001.nfo"), "Check Line 3", searching("3001.nfo"),
                               // full pass
                               probe, probe, probe, found("3001.dat"), "Boxed 1 parts (B\\).",
                               // stud pass: the boxed middle brick probes the box folder's own box folder
                               probe, searching("B\\3001.dat"), probe, found("T3001.dat"), "Boxed 1 parts (B\\T).",
                               // bottom pass
                               searching("B\\T3001.dat"), searching("B\\3001.dat"), probe, found("B3001.dat"),
                               "Boxed 1 parts (B\\B).", "Finished task."}));
  // Nine marks: the four lines loaded plus the five report lines AutoCheck appended.
  EXPECT_EQ(marks(), std::vector<bool>(9, false));
  EXPECT_EQ(session.BoxedTotal, 3);
  // The prefix is left as the last of the three passes set it.
  EXPECT_EQ(session.BoxPrefix, "B\\B");
  EXPECT_TRUE(session.saveEnabled);
  EXPECT_EQ(host.cursorChanges, (std::vector<Cursor>{Cursor::Busy, Cursor::Normal}));

  // Run again on its own result: the boxed names still cover their neighbours, nothing changes.
  const Lines before = lines();
  // Switched off by hand, so that the check below can tell whether a run without replacements
  // turns it on.
  session.saveEnabled = false;
  ASSERT_TRUE(autoCheck());
  EXPECT_EQ(lines(), before);
  EXPECT_EQ(session.BoxedTotal, 0);
  EXPECT_FALSE(session.saveEnabled);
}

TEST_F(AutoCheck, TheFilesOfAMultiPartDocumentAreCheckedEachInItsOwnFrame) {
  brickLibrary();
  // The two bricks would stack if they were in one file; in two files they say nothing about
  // each other. After «0 NOFILE» the same holds for what follows.
  load(
      "0 FILE main.ldr\r\n"
      "1 4 0 -24 0 1 0 0 0 1 0 0 0 1 3001.dat\r\n"
      "1 4 0 0 0 1 0 0 0 1 0 0 0 1 sub.ldr\r\n"
      "0 FILE sub.ldr\r\n"
      "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat\r\n"
      "0 NOFILE\r\n"
      "1 4 0 24 0 1 0 0 0 1 0 0 0 1 3001.dat\r\n"
      "0 FILE wall.ldr\r\n"
      "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat\r\n"
      "1 4 0 -24 0 1 0 0 0 1 0 0 0 1 3001.dat\r\n");
  ASSERT_TRUE(autoCheck());
  // In one common frame the brick at -24 in main.ldr would cover the stud of the one in sub.ldr,
  // whose underside at 24 would in turn cover the brick after `0 NOFILE`. Only wall.ldr holds a
  // stack of its own, so only its names change. The report lines go to the end of the whole
  // document.
  EXPECT_EQ(lines(), (Lines{"0 FILE main.ldr", "1 4 0 -24 0 1 0 0 0 1 0 0 0 1 3001.dat",
                            "1 4 0 0 0 1 0 0 0 1 0 0 0 1 sub.ldr", "0 FILE sub.ldr",
                            "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat", "0 NOFILE", "1 4 0 24 0 1 0 0 0 1 0 0 0 1 3001.dat",
                            "0 FILE wall.ldr", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 B\\T3001.dat",
                            "1 4 0 -24 0 1 0 0 0 1 0 0 0 1 B\\B3001.dat", "0 // Boxed 1 parts (B\\T).",
                            "0 // Boxed 1 parts (B\\B).", "0 // Boxed Total 2 parts by VORerudiv v2010a.", "0"}));
}

// Studs under a transparent part show through it, and so does its own underside through its
// walls: such a part is neither collected nor boxed, and the brick under it keeps its studs.
TEST_F(AutoCheck, TransparentPartsAreNeitherCollectedNorBoxed) {
  brickLibrary();
  // Colour 40 is listed without an ALPHA and 300 with the full 255, so that being listed, or
  // having an ALPHA, is not enough to count as transparent.
  const std::string ldConfig =
      "0 LDraw.org Configuration File\r\n"
      "0 !COLOUR Red                 CODE   4  VALUE #C91A09  EDGE #333333\r\n"
      "0 !COLOUR Trans_Dark_Blue     CODE  40  VALUE #0020A0  EDGE #000B38\r\n"
      "0 !COLOUR Trans_Clear         CODE  47  VALUE #FCFCFC  EDGE #C9C9C9  ALPHA 128\r\n"
      "0 !COLOUR Trans_Orange        CODE  57  VALUE #F08F1C  EDGE #A45C28  ALPHA 128\r\n"
      "0 !COLOUR Glitter_Trans_Clear CODE 117  VALUE #EEEEEE  EDGE #BABABA  ALPHA 128"
      "  MATERIAL GLITTER VALUE #FFFFFF FRACTION 0.08 VFRACTION 0.1 SIZE 1\r\n"
      "0 !COLOUR Opaque_Glow         CODE 300  VALUE #FFFFFF  EDGE #BABABA  ALPHA 255\r\n";
  const std::string below = "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat\r\n";
  const auto onTop = [](const std::string& colour) {
    return "1 " + colour + " 0 -24 0 1 0 0 0 1 0 0 0 1 3001.dat\r\n";
  };
  // Places a whole file of the document at the origin. The colour given here is what colours 16
  // and 24 inside that file stand for.
  const auto place = [](const std::string& colour, const std::string& file) {
    return "1 " + colour + " 0 0 0 1 0 0 0 1 0 0 0 1 " + file + "\r\n";
  };
  // `boxed` is 2 when the upper brick is opaque, one for each brick of the pair, and 0 when it is
  // transparent. With LDConfig.ldr present its ALPHA decides; without it the codes 32 to 47 count
  // as transparent. Direct colours starting 0x3 are transparent and those starting 0x2 opaque. A
  // file placed several times counts as transparent as soon as one placement is, also through a
  // file in between, and `Sub.ldr` finds `sub.ldr`.
  const struct {
    const char* name;
    bool withLdConfig;
    std::string model;
    int boxed;
  } rows[] = {
      {"a colour LDConfig.ldr gives an ALPHA", true, below + onTop("57"), 0},
      {"one with an ALPHA and a material", true, below + onTop("117"), 0},
      {"an ALPHA of 255 is opaque", true, below + onTop("300"), 2},
      {"32 to 47 as LDConfig.ldr has them", true, below + onTop("47"), 0},
      {"a colour of 32 to 47 LDConfig.ldr gives no ALPHA", true, below + onTop("40"), 2},
      {"57 without LDConfig.ldr", false, below + onTop("57"), 2},
      {"47 without LDConfig.ldr", false, below + onTop("47"), 0},
      {"a direct transparent colour", false, below + onTop("0x3FF8000"), 0},
      {"a direct transparent colour beside LDConfig.ldr", true, below + onTop("0x3000000"), 0},
      {"a direct opaque colour", true, below + onTop("0x2FF8000"), 2},
      {"colour 16 of a file placed in a transparent colour", true,
       "0 FILE main.ldr\r\n" + place("57", "Sub.ldr") + "0 FILE sub.ldr\r\n" + below + onTop("16"), 0},
      {"colour 24 of a file placed in a transparent colour", true,
       "0 FILE main.ldr\r\n" + place("57", "sub.ldr") + "0 FILE sub.ldr\r\n" + below + onTop("24"), 0},
      {"a file placed opaque and, later, transparent", true,
       "0 FILE main.ldr\r\n" + place("4", "sub.ldr") + "0 FILE sub.ldr\r\n" + below + onTop("16") +
           "0 FILE other.ldr\r\n" + place("47", "sub.ldr"),
       0},
      {"a file placed in 16 by a file placed transparent", true,
       "0 FILE main.ldr\r\n" + place("57", "mid.ldr") + "0 FILE sub.ldr\r\n" + below + onTop("16") +
           "0 FILE mid.ldr\r\n" + place("16", "sub.ldr"),
       0},
      {"colour 16 of a file placed opaque", true,
       "0 FILE main.ldr\r\n" + place("4", "sub.ldr") + "0 FILE sub.ldr\r\n" + below + onTop("16"), 2},
      {"a colour of its own in a file placed transparent", true,
       "0 FILE main.ldr\r\n" + place("57", "sub.ldr") + "0 FILE sub.ldr\r\n" + below + onTop("1"), 2},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    if (row.withLdConfig) {
      dir.write("ldraw/LDConfig.ldr", ldConfig);
    } else {
      // The rows share one directory, so the file of an earlier row has to go; removing one that
      // is not there returns false and does not throw. As one session runs all rows, the colours
      // have to be read again at each run for the results to fit.
      std::filesystem::remove(dir.file("ldraw/LDConfig.ldr"));
    }
    load(row.model);
    ASSERT_TRUE(autoCheck());
    EXPECT_EQ(session.BoxedTotal, row.boxed);
  }
}

TEST_F(AutoCheck, LabelRulesOfTheKinds) {
  box("tile.nfo", "Top 0 0 0\r\n");  // a tile: covers, needs no cover
  box("tile.dat");
  box("odd.nfo", "marker 5 5 5\r\nStud 0 0 0\r\n");  // an unknown kind covers itself
  box("odd.dat");
  box("Bodd.dat");
  // On offer but not taken: the full pass comes first, finds both points of this part covered and
  // uses B\self.dat.
  box("Tself.dat");
  box("self.dat");
  box("self.nfo", "Stud 0 0 0\r\nBottom 0 0 0\r\n");  // covers its own stud and underside
  // The stud of `odd` ends up at y -24 with nothing over it, so the full pass and the stud pass
  // leave that part alone.
  load(
      "1 4 0 0 0 1 0 0 0 1 0 0 0 1 tile.dat\r\n"
      "1 4 0 -24 0 1 0 0 0 1 0 0 0 1 odd.dat\r\n"
      "1 4 100 0 0 1 0 0 0 1 0 0 0 1 self.dat\r\n");
  ASSERT_TRUE(autoCheck());
  // The tile is covered in the full pass; «odd» has no Bottom point, and its marker never
  // uncovers it, so the bottom pass boxes it; «self» covers its own stud, its own top its
  // underside.
  EXPECT_EQ(lines(), (Lines{"1 4 0 0 0 1 0 0 0 1 0 0 0 1 B\\tile.dat", "1 4 0 -24 0 1 0 0 0 1 0 0 0 1 B\\Bodd.dat",
                            "1 4 100 0 0 1 0 0 0 1 0 0 0 1 B\\self.dat", "0 // Boxed 2 parts (B\\).",
                            "0 // Boxed 1 parts (B\\B).", "0 // Boxed Total 3 parts by VORerudiv v2010a.", "0"}));
}

TEST_F(AutoCheck, OnlyAPartWithAClosedUndersideCoversTheStudsBeneathIt) {
  // A 1 x 4 and a 2 x 4 brick; the studs of the 1 x 4 stay in sight inside the cavity of a
  // 2 x 4 that overhangs it, unless another part closes the rest of that cavity.
  box("3010.nfo",
      "Stud -30 0 0\r\nStud -10 0 0\r\nStud 10 0 0\r\nStud 30 0 0\r\n"
      "Bottom -30 24 0\r\nBottom -10 24 0\r\nBottom 10 24 0\r\nBottom 30 24 0\r\n");
  std::string brick2x4;
  // Writes eight Stud points at y 0, then eight Bottom points at y 24; the first line is `Stud -30
  // 0 -10`.
  for (const char* kind : {"Stud", "Bottom"}) {
    for (const char* z : {"-10", "10"}) {
      for (const char* x : {"-30", "-10", "10", "30"}) {
        // Making one side a std::string compares the text; two char pointers would be compared by
        // address.
        brick2x4 += std::string(kind) + " " + x + (kind == std::string("Stud") ? " 0 " : " 24 ") + z + "\r\n";
      }
    }
  }
  box("3001.nfo", brick2x4);
  for (const char* part : {"3010.dat", "T3010.dat", "B3010.dat", "3001.dat", "T3001.dat", "B3001.dat"}) box(part);

  struct Row {
    const char* name;
    const char* model;
    Lines placements;  // the type-1 lines after AutoCheck
  };
  // At y -24 the 2 x 4 has its undersides at y 0, in the rows z -10 and z 10. A 1 x 4 at z 10
  // meets four of these eight points, so the cavity stays open and nothing is boxed. A second one
  // at z -10 meets the other four, and then all three parts are boxed.
  const Row rows[] = {
      {"overhang",
       "1 4 0 0 10 1 0 0 0 1 0 0 0 1 3010.dat\r\n"
       "1 1 0 -24 0 1 0 0 0 1 0 0 0 1 3001.dat\r\n",
       {"1 4 0 0 10 1 0 0 0 1 0 0 0 1 3010.dat", "1 1 0 -24 0 1 0 0 0 1 0 0 0 1 3001.dat"}},
      {"seated on two parts",
       "1 4 0 0 10 1 0 0 0 1 0 0 0 1 3010.dat\r\n"
       "1 1 0 -24 0 1 0 0 0 1 0 0 0 1 3001.dat\r\n"
       "1 4 0 0 -10 1 0 0 0 1 0 0 0 1 3010.dat\r\n",
       {"1 4 0 0 10 1 0 0 0 1 0 0 0 1 B\\T3010.dat", "1 1 0 -24 0 1 0 0 0 1 0 0 0 1 B\\B3001.dat",
        "1 4 0 0 -10 1 0 0 0 1 0 0 0 1 B\\T3010.dat"}},
      {"the other half in another file",
       "0 FILE a.ldr\r\n"
       "1 4 0 0 10 1 0 0 0 1 0 0 0 1 3010.dat\r\n"
       "1 1 0 -24 0 1 0 0 0 1 0 0 0 1 3001.dat\r\n"
       "0 FILE b.ldr\r\n"
       "1 4 0 0 -10 1 0 0 0 1 0 0 0 1 3010.dat\r\n",
       {"1 4 0 0 10 1 0 0 0 1 0 0 0 1 3010.dat", "1 1 0 -24 0 1 0 0 0 1 0 0 0 1 3001.dat",
        "1 4 0 0 -10 1 0 0 0 1 0 0 0 1 3010.dat"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    load(row.model);
    ASSERT_TRUE(autoCheck());
    Lines placements;
    for (const std::string& line : lines()) {
      // Report lines start with `0 `, so rows with and without replacements can be compared in the
      // same way.
      if (line.starts_with("1 ")) placements.push_back(line);
    }
    EXPECT_EQ(placements, row.placements);
  }
}

TEST_F(AutoCheck, BoxedNamesContributeThePointsOfThePartTheyStandFor) {
  // Only fitting files are written and no boxed parts, so the log has to show which points were
  // looked up.
  box("3001.nfo", "Stud 0 0 0\r\n");
  box("123.nfo", "Stud 0 0 0\r\n");
  load(
      "1 4 0 0 0 1 0 0 0 1 0 0 0 1 B\\T3001.dat\r\n"
      "1 4 0 0 0 1 0 0 0 1 0 0 0 1 b\\b3001.dat\r\n"
      "1 4 0 0 0 1 0 0 0 1 0 0 0 1 B\\t123.dat\r\n"
      "1 4 0 0 0 1 0 0 0 1 0 0 0 1 B\\Bx\r\n");
  ASSERT_TRUE(autoCheck());
  // Collecting logs a Check Line and then a search, so entries 1, 3 and 5 are the searches of the
  // first three placements. The box folder and the T or B after it are dropped in either case of
  // letters: both `B\T3001.dat` and `b\b3001.dat` lead to 3001.nfo.
  const Lines log = logLines();
  EXPECT_EQ(log[1], searching("3001.nfo"));
  EXPECT_EQ(log[3], searching("3001.nfo"));
  EXPECT_EQ(log[5], searching("123.nfo"));
  EXPECT_EQ(log[6], "Check Line 3");  // «B\Bx» leaves «x»: too short to have a fitting file
  // Collecting is over here: the full pass begins and searches for the name as it stands in the
  // line, prefix included.
  EXPECT_EQ(log[7], searching("B\\T3001.dat"));
}

TEST_F(AutoCheck, HandSetMarksAreBoxedWithTheFullVariantAndClearedAtTheEnd) {
  box("3001.dat");
  // Without LDConfig.ldr colour 36 lies in the transparent range 32 to 47, and the part has no
  // fitting file; the mark alone gets it boxed.
  load("1 36 0 0 0 1 0 0 0 0 -1 0 1 0 3001.dat\r\n0 comment\r\n");
  session.document.setChecked(0, true);
  // A mark on a line that places no part boxes nothing, but it is cleared like the other.
  session.document.setChecked(1, true);
  ASSERT_TRUE(autoCheck());
  EXPECT_EQ(lines(), (Lines{"1 36 0 0 0 1 0 0 0 0 -1 0 1 0 B\\3001.dat", "0 comment", "0 // Boxed 1 parts (B\\).",
                            "0 // Boxed Total 1 parts by VORerudiv v2010a.", "0"}));
  EXPECT_EQ(marks(), std::vector<bool>(5, false));
}

TEST_F(AutoCheck, NothingHappensWithoutAnLdrawDirectory) {
  load("1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat\r\n");
  session.document.setChecked(0, true);
  session.txtBaseDir = dir.path() + "/missing";
  // A recognisable value: it survives because the command gives up before it takes over the
  // directory from the text field.
  session.BaseDir = "kept";
  // A missing directory is not an error: the command returns as if done, with no message to the
  // host.
  ASSERT_TRUE(autoCheck());
  EXPECT_TRUE(logLines().empty());
  EXPECT_TRUE(host.cursorChanges.empty());
  EXPECT_TRUE(session.document.checked(0));
  EXPECT_EQ(session.BaseDir, "kept");
}

TEST_F(AutoCheck, AnEmptyDocumentOnlyFinishes) {
  brickLibrary();
  ASSERT_TRUE(autoCheck());
  // Without a replacement no report lines are appended either, so the document stays at zero
  // lines.
  EXPECT_EQ(logLines(), Lines{"Finished task."});
  EXPECT_EQ(session.document.count(), 0u);
  EXPECT_FALSE(session.saveEnabled);
}

TEST_F(AutoCheck, ErrorsEndItAfterTheEndStep) {
  struct Row {
    const char* name;
    const char* fitting;
    const char* model;
    const char* error;
  };
  // In the fourth row the stud's 1e308 is added to the placement's 1e308, and 2e308 is beyond the
  // largest double, about 1.8e308. The 1e20 of the last row is an ordinary double and fails only
  // when it is to become coordinate text.
  const Row rows[] = {
      {"bad colour", kBrickFitting, "1 abc 0 0 0 1 0 0 0 0 -1 0 1 0 x.dat\r\n", "'abc' is not a valid integer value."},
      {"blank fitting line", "Stud 0 0 0\r\n\r\nBottom 0 24 0\r\n", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat\r\n",
       "'' is not a valid floating point value."},
      {"bad placement number", kBrickFitting, "1 4 0 zero 0 1 0 0 0 1 0 0 0 1 3001.dat\r\n",
       "'zero' is not a valid floating point value."},
      {"position beyond the double range", "Stud 1e308 0 0\r\n", "1 4 1e308 0 0 1 0 0 0 1 0 0 0 1 3001.dat\r\n",
       "Floating point overflow."},
      {"position beyond coordinate text", kBrickFitting, "1 4 1e20 0 0 1 0 0 0 1 0 0 0 1 3001.dat\r\n",
       "Invalid floating point operation."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Replaces the fitting file of the row before, so a bad one does not reach the next row.
    box("3001.nfo", row.fitting);
    box("3001.dat");
    load(row.model);
    session.log = ActivityLog();
    host.errors.clear();
    EXPECT_FALSE(autoCheck());
    EXPECT_EQ(host.errors, Lines{row.error});
    EXPECT_EQ(logLines().back(), "Finished task.");
    // This constructor takes a pointer and a length; size - 2 drops the closing line break. The
    // single line has to come back unchanged, with no report lines after it.
    EXPECT_EQ(lines(), Lines{std::string(row.model, std::string(row.model).size() - 2)});
    EXPECT_EQ(host.cursor(), Cursor::Normal);
  }
}

TEST_F(AutoCheck, ANameLeadingOutOfTheLibraryNeverReadsAFile) {
  brickLibrary();
  // Creates the folder `s`, so that a path going through `s\..` can be resolved on disk.
  box("s/x.dat");
  load(
      "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat\r\n"
      "1 4 0 -24 0 1 0 0 0 1 0 0 0 1 3001.dat\r\n"
      "1 4 0 0 0 1 0 0 0 1 0 0 0 1 s\\..\\..\\..\\..\\evil.dat\r\n");
  // From Parts\B\s four steps up lead through B, Parts and ldraw to the test directory, where this
  // file lies. If it were read, its words would fail as numbers and the run would end in an error.
  dir.write("evil.nfo", "not numbers at all\r\n");
  ASSERT_TRUE(autoCheck());  // the fitting file outside the library is never read
  EXPECT_EQ(session.BoxedTotal, 2);
  // The search is logged all the same; entry 5 belongs to the third placement, after two pairs of
  // Check Line and search.
  EXPECT_EQ(logLines()[5], searching("s\\..\\..\\..\\..\\evil.nfo"));
}

struct Report {
  std::string pass;
  size_t done, total;
  bool operator==(const Report&) const = default;
};

// GoogleTest finds this through the argument's namespace and uses it to show a report readably
// when a comparison fails.
void PrintTo(const Report& report, std::ostream* os) {
  *os << report.pass << " " << report.done << "/" << report.total;
}

class RecordingProgress : public ProgressSink {
 public:
  void progressed(std::string_view pass, size_t done, size_t total) override {
    // The pass name is copied, since a view need not stay valid after the call.
    reports.push_back({std::string(pass), done, total});
  }
  std::vector<Report> reports;
};

// Each pass is reported at its start, every 4096 lines and at its end; the log stays as it was.
TEST_F(AutoCheck, ProgressOfEveryPassFromStartToEnd) {
  std::string model;
  brickLibrary();
  // 5000 lies between 4096 and 8192, so a pass gives exactly one report between its start and its
  // end.
  for (int i = 0; i < 5000; ++i) model += "0 comment\r\n";
  load(model);
  RecordingProgress progress;
  // The session holds a plain pointer, so the recorder has to outlive the run.
  session.progress = &progress;
  ASSERT_TRUE(runCommand(session, cmdFittingsClick));
  std::vector<Report> expected;
  for (const char* pass : {"collecting fitting points", "checking for full boxes", "checking for covered studs",
                           "checking for covered undersides"}) {
    expected.push_back({pass, 0, 5000});
    expected.push_back({pass, 4096, 5000});
    expected.push_back({pass, 5000, 5000});
  }
  EXPECT_EQ(progress.reports, expected);
  // One Check Line for each of the 5000 lines and the closing `Finished task.`; the progress
  // reports add nothing.
  EXPECT_EQ(session.log.count(), 5001u);
}

}  // namespace
}  // namespace vorerudiv
